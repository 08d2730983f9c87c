#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "view/scene/scene_field.h"

namespace placegen::view {
namespace {

TEST(ViewSceneField, MidpointsAreExactDecimals) {
  struct Case {
    std::string_view low;
    std::string_view high;
    std::string_view midpoint;
  };
  const Case cases[] = {
      {"-5E+07", "1E+09", "475000000"},
      {"-61.9", "103.4", "20.75"},
      {"1.234568E+07", "1.234568E+07", "12345680"},
      {"-.5", ".5", "0"},
      {"-3.402823E+38", "3.402823E+38", "0"},
      {"-1", "-2", "-1.5"},
      {"007.50", "5.", "6.25"},
      {"0", "1e-5", "0.000005"},
      {"-4.6", "-4.6", "-4.6"},
      {".0000001", ".0000002", "0.00000015"},
      {"1.401298E-45", "3.402823E+38",
       "170141150000000000000000000000000000000.0000000000000000000000000000000000000000000007006"
       "49"},
      {"-1.401298E-45", "0", "-7.00649E-46"},
      // Many zeros before the point: an exponent.
      {"9.999999E+37", "9.999999E+37", "9.999999E+37"},
      {"-1E+20", "-1E+20", "-100000000000000000000"},
      {"1E+21", "1E+21", "1E+21"},
      {"99", "1", "50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exactMidpoint(c.low, 0, c.high, 0), c.midpoint) << c.low << " " << c.high;
    EXPECT_EQ(exactMidpoint(c.high, 0, c.low, 0), c.midpoint) << c.high << " " << c.low;
  }
  // A text of another form counts as its value.
  EXPECT_EQ(exactMidpoint("0x10", 16, "2", 2), "9");
}

ListLine lineAt(std::string_view x, std::string_view y, std::string_view z) {
  ListLine line;
  line.numberTexts = {x, y, z, "0", "0"};
  for (std::size_t i = 0; i < 3; ++i) line.numbers[i] = std::stod(std::string(line.numberTexts[i]));
  return line;
}

TEST(ViewSceneField, AFarFieldIsPlacedRelativeToItsCentre) {
  FieldBox box;
  box.add(lineAt("-5E+07", "-3E+08", "1E+09"));
  box.add(lineAt("-4.9999E+07", "-2.99999E+08", "1.000001E+09"));
  box.add(lineAt("-5.0001E+07", "-3E+08", "9.99999E+08"));
  const FieldCentre centre = fieldCentre(box);
  EXPECT_EQ(centre.json, (std::array<std::string, 3>{"-50000000", "-299999500", "1000000000"}));
  EXPECT_EQ(centre.value, (std::array<double, 3>{-5e7, -299999500, 1e9}));
  EXPECT_EQ(positionInField({-4.9999e7, -2.99999e8, 1.000001e9}, centre),
            (std::array<float, 3>{1000, 500, 1000}));
  EXPECT_EQ(positionInField({-5.0001e7, -3e8, 9.99999e8}, centre),
            (std::array<float, 3>{-1000, -500, -1000}));
  // Minus zero is written as zero.
  EXPECT_FALSE(std::signbit(positionInField({-5e7, 0, 0}, centre)[0]));
  EXPECT_EQ(fieldCentre(FieldBox()).json, (std::array<std::string, 3>{"0", "0", "0"}));
}

TEST(ViewSceneField, SpacingFollowsTheFieldsShape) {
  // A cube of edge 1000 holding 1000 objects: cells of about 100, the
  // padding of each face taken in; a square of 1000 holding 10,000 (the
  // root of the area over the count); a line of 1000 holding 11.
  EXPECT_NEAR(meanSpacing({1000, 1000, 1000}, 1000), 1000 / (std::cbrt(1000.0) - 1), 1e-9);
  EXPECT_NEAR(meanSpacing({1000, 0, 1000}, 10000), 1000 / (std::sqrt(10000.0) - 1), 1e-9);
  EXPECT_NEAR(meanSpacing({0, 0, 1000}, 11), 100, 1e-9);
  EXPECT_EQ(meanSpacing({0, 0, 0}, 50), 0);
  EXPECT_EQ(meanSpacing({10, 10, 10}, 1), 0);
}

TEST(ViewSceneField, PlaceholdersAreAThirdOfTheSpacingWithinLimits) {
  struct Case {
    std::array<double, 3> extents;
    std::size_t count;
    double length;
  };
  const Case cases[] = {
      {{1000, 1000, 1000}, 1000, 1000 / (std::cbrt(1000.0) - 1) / 3},
      {{3000, 280, 3000}, 32767, meanSpacing({3000, 280, 3000}, 32767) / 3},
      // Few objects: at most a tenth of the longest extent.
      {{1000, 1000, 1000}, 2, 100},
      // Very many along a line: at least 1/2000 of it.
      {{1000, 0, 0}, 10000000, 0.5},
      // One point, or one object: one unit.
      {{0, 0, 0}, 50, 1},
      {{0, 0, 0}, 1, 1},
      // The largest single at most.
      {{1e300, 0, 0}, 2, static_cast<double>(std::numeric_limits<float>::max())},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(placeholderLength(c.extents, c.count), c.length, c.length * 1e-12) << c.count;
  }
}

}  // namespace
}  // namespace placegen::view
