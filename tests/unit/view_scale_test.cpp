#include "view/picture/view_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "values/derelict_type_names.h"
#include "view/picture/picture_axes.h"
#include "view/picture/picture_metrics.h"
#include "view/picture/type_legend.h"
#include "view/style/view_style.h"

namespace placegen::view {
namespace {

TEST(ViewScale, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<double, double> cases[] = {
      {0.7, 1},      {1, 1},     {1.01, 2},         {2, 2},       {2.1, 5},     {5.5, 10}, {37, 50},
      {0.013, 0.02}, {0.1, 0.1}, {0.30000001, 0.5}, {1.3e7, 2e7}, {4e-7, 5e-7},
  };
  for (const auto& [minimum, step] : cases) {
    EXPECT_DOUBLE_EQ(roundStep(minimum), step) << minimum;
  }
  EXPECT_DOUBLE_EQ(nextRoundStep(1), 2);
  EXPECT_DOUBLE_EQ(nextRoundStep(2), 5);
  EXPECT_DOUBLE_EQ(nextRoundStep(5), 10);
  EXPECT_DOUBLE_EQ(nextRoundStep(0.05), 0.1);
}

std::vector<std::string> labelsOf(AxisRange range, double step) {
  return labelsFor(range, step).texts;
}

TEST(ViewScale, TicksAreTheRoundNumbersWithinTheRangeEndsIncluded) {
  using Labels = std::vector<std::string>;
  EXPECT_EQ(labelsOf({-6.6, 6.5}, 5), (Labels{"-5", "0", "5"}));
  EXPECT_EQ(labelsOf({80.1, 119.9}, 10), (Labels{"90", "100", "110"}));
  EXPECT_EQ(labelsOf({0, 10}, 5), (Labels{"0", "5", "10"}));
  // 0.3 and 0.7 are no exact multiples of 0.1 in a double, yet ticks.
  EXPECT_EQ(labelsOf({0.3, 0.7}, 0.1), (Labels{"0.3", "0.4", "0.5", "0.6", "0.7"}));
  EXPECT_EQ(labelsOf({-0.26, 0.26}, 0.2), (Labels{"-0.2", "0", "0.2"}));
  EXPECT_EQ(labelsOf({-0.3, -0.1}, 0.5), (Labels{}));
  // No digit more than the label needs.
  EXPECT_EQ(labelsOf({-0.1, 1.6}, 0.5), (Labels{"0", "0.5", "1", "1.5"}));
  EXPECT_EQ(labelsOf({-1e8, 1e8}, 1e8), (Labels{"-1E+08", "0", "1E+08"}));
  EXPECT_EQ(labelsOf({0, 2e8}, 5e7), (Labels{"0", "5E+07", "1E+08", "1.5E+08", "2E+08"}));
  EXPECT_EQ(labelsOf({100000, 100100}, 50), (Labels{"100000", "100050", "100100"}));
}

TEST(ViewScale, FarAxesAreLabelledRelativeToOneOffset) {
  using Labels = std::vector<std::string>;
  // Six digits would be needed: the labels count from an offset.
  const AxisLabels million = labelsFor({1000001, 1000041}, 20);
  EXPECT_DOUBLE_EQ(million.offset, 1000000);
  EXPECT_EQ(million.texts, (Labels{"20", "40"}));
  const AxisLabels far = labelsFor({999999946, 1000000054}, 20);
  EXPECT_DOUBLE_EQ(far.offset, 1e9);
  EXPECT_EQ(far.texts, (Labels{"-40", "-20", "0", "20", "40"}));
  EXPECT_EQ(offsetText(far.offset), "1E+09");
  const AxisLabels below = labelsFor({-300000108, -299999892}, 50);
  EXPECT_DOUBLE_EQ(below.offset, -3e8);
  EXPECT_EQ(below.texts, (Labels{"-100", "-50", "0", "50", "100"}));
  EXPECT_EQ(offsetText(-3e8), "-3E+08");
  EXPECT_EQ(offsetText(1234600), "1234600");
  EXPECT_EQ(offsetText(3.4e38), "3.4E+38");
  // The ticks stay whole multiples of the step.
  for (std::size_t i = 0; i < far.ticks.count; ++i) {
    EXPECT_DOUBLE_EQ(std::fmod(tickValue(far.ticks, i) - far.offset, 20), 0);
  }
}

TEST(ViewScale, TickStepLeavesRoomForItsLabels) {
  const auto width = [](const std::string& label) {
    return static_cast<double>(label.size()) * 7.5 + 12;
  };
  // 5 units are 30 pixels, too few for "100" (22.5 pixels and a 12 pixel gap).
  EXPECT_DOUBLE_EQ(axisTickStep({0, 100}, 6, 30, width), 10);
  // 0.05 would be 30 pixels apart, but "0.05" and its gap take 42.
  EXPECT_DOUBLE_EQ(axisTickStep({0, 1}, 600, 30, width), 0.1);
  // One above the other, labels need their height alone.
  EXPECT_DOUBLE_EQ(axisTickStep({0, 1}, 600, 30, [](const std::string&) { return 18.0; }), 0.05);
}

SpaceBox boxOf(std::initializer_list<std::array<float, 3>> points) {
  DerelictList list;
  for (const auto& [x, y, z] : points) list.derelicts.push_back({x, y, z, 0, 0, 0});
  return boxAround(list);
}

void expectRange(AxisRange range, double low, double high) {
  EXPECT_DOUBLE_EQ(range.low, low);
  EXPECT_DOUBLE_EQ(range.high, high);
}

TEST(ViewScale, FramesPadTheBoxAndKeepFlatAxesVisible) {
  const SpaceBox box = boxOf({{0, 5, 50}, {100, 5, 0}, {20, 5, 10}});
  expectRange(box.x, 0, 100);
  expectRange(box.y, 5, 5);
  expectRange(box.z, 0, 50);
  const SpaceBox frame = frameAround(box);
  expectRange(frame.x, -4, 104);     // 4 % of the longest extent on each side
  expectRange(frame.y, -2.5, 12.5);  // at least 15 % of it
  expectRange(frame.z, -4, 54);
  // One point: a unit around it, or a share of its size.
  const SpaceBox point = frameAround(boxOf({{90.5f, -4.5f, 0}}));
  expectRange(point.x, 90, 91);
  expectRange(point.z, -0.5, 0.5);
  expectRange(frameAround(boxOf({{1e7f, 0, 0}})).x, 1e7 - 5e3, 1e7 + 5e3);
  // A far field is padded by its own extent, not by its distance from 0.
  const SpaceBox far = frameAround(boxOf({{1e9f, 0, 0}, {1e9f + 128, 100, 100}}));
  expectRange(far.x, 1e9 - 0.04 * 128, 1e9 + 128 + 0.04 * 128);
}

// The picture's one scale: the three frames side by side (top X by Z,
// front X by Y, side Z by Y) fill the width or the height of the budgets,
// and overrun neither.
TEST(ViewScale, OneScaleFitsTheThreeViewsSideBySide) {
  const struct {
    std::string_view name;
    SpaceBox data;
    bool widthDecides;
  } cases[] = {
      {"wide", {{0, 400}, {0, 100}, {0, 400}}, true},
      {"tall Y", {{0, 100}, {0, 1000}, {0, 100}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AxesPlan plan = planAxes(c.data);
    const auto pixels = [&](Axis axis) {
      return extentOf(plan.axes[indexOf(axis)].frame) * plan.scale;
    };
    const double across = 2 * pixels(Axis::X) + pixels(Axis::Z);
    const double down = std::max(pixels(Axis::Y), pixels(Axis::Z));
    EXPECT_LE(across, kFramesWidthBudget + 1e-6);
    EXPECT_LE(down, kFramesHeightBudget + 1e-6);
    EXPECT_NEAR(c.widthDecides ? across : down,
                c.widthDecides ? kFramesWidthBudget : kFramesHeightBudget, 0.5);
  }
}

TEST(ViewStyle, DotsShrinkAndFadeAsTheyGrowMany) {
  DotStyle previous = dotStyleFor(1);
  EXPECT_TRUE(previous.headings);
  for (const std::size_t count : {150u, 300u, 1000u, 2000u, 2001u, 10000u, 32767u}) {
    SCOPED_TRACE(count);
    const DotStyle style = dotStyleFor(count);
    EXPECT_LE(style.radius, previous.radius);
    EXPECT_LE(style.opacity, previous.opacity);
    EXPECT_GT(style.radius, 0.5);
    EXPECT_GT(style.opacity, 0.2);
    EXPECT_EQ(style.headings, count <= 2000);
    previous = style;
  }
  EXPECT_LT(dotStyleFor(32767).radius, dotStyleFor(150).radius / 2);
  EXPECT_LT(dotStyleFor(32767).opacity, dotStyleFor(150).opacity / 2);
}

// CIE76: the distance of two colours in CIE L*a*b* (D65 white).
std::array<double, 3> labOf(std::string_view colour) {
  const auto channels = colourChannels(colour);
  std::array<double, 3> linear{};
  for (std::size_t i = 0; i < 3; ++i) {
    const double c = channels[i] / 255.0;
    linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  const double x =
      (0.4124564 * linear[0] + 0.3575761 * linear[1] + 0.1804375 * linear[2]) / 0.95047;
  const double y = 0.2126729 * linear[0] + 0.7151522 * linear[1] + 0.0721750 * linear[2];
  const double z =
      (0.0193339 * linear[0] + 0.1191920 * linear[1] + 0.9503041 * linear[2]) / 1.08883;
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double colourDifference(std::string_view a, std::string_view b) {
  const auto p = labOf(a);
  const auto q = labOf(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

TEST(ViewStyle, NoTwoPaletteColoursAndTheGreyCloserThanTwenty) {
  EXPECT_NEAR(colourDifference("#e377c2", "#ce6dbd"), 7.2, 0.1);  // the formula itself
  std::vector<std::string_view> colours(kTypePalette.begin(), kTypePalette.end());
  colours.push_back(kNeutralColour);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GE(colourDifference(colours[i], colours[j]), 20) << colours[i] << " " << colours[j];
    }
  }
}

TEST(ViewScale, AThinAxisIsDrawnAtARoundMultipleOfTheOneScale) {
  struct Case {
    SpaceBox box;
    std::array<double, 3> stretch;
  };
  const Case cases[] = {
      // Y 280 against 3000: five times, which gives it 1400.
      {{{-1500, 1500}, {-140, 140}, {-1500, 1500}}, {1, 5, 1}},
      // Just under a tenth: five times; a tenth or more, or none at all: one.
      {{{0, 1000}, {0, 99}, {0, 1000}}, {1, 5, 1}},
      {{{0, 1000}, {0, 100}, {0, 1000}}, {1, 1, 1}},
      {{{0, 1000}, {5, 5}, {0, 1000}}, {1, 1, 1}},
      // Two thin axes, each by its own extent: X 10 (25 times rounds to 50),
      // Z 1 (250 times rounds to 500).
      {{{0, 10}, {0, 1000}, {0, 1}}, {50, 1, 500}},
  };
  for (const Case& c : cases) {
    const AxesPlan plan = planAxes(c.box);
    EXPECT_EQ(plan.stretch, c.stretch) << c.box.y.high;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(plan.scaleOf(kAxes[i]), plan.scale * c.stretch[i]);
      // A stretched axis's frame holds its data.
      const AxisPlan& axis = plan.axes[i];
      EXPECT_LE(axis.frame.low, axis.data.low);
      EXPECT_GE(axis.frame.high, axis.data.high);
    }
  }
}

TEST(ViewStyle, EachNameKeepsItsColourWhateverElseTheListHolds) {
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) names.emplace_back(kRandomTypeNames[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 11; ++i)
    names.insert(names.begin() + 2 * i, "hull part " + std::to_string(i));
  names.emplace_back("");
  const std::vector<std::string_view> colours = coloursForTypes(names);
  ASSERT_EQ(colours.size(), names.size());
  // RANDOM's names one colour each, by their place in the table.
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t k = 0; k < kRandomTypeNames.size(); ++k) {
      if (names[i] == kRandomTypeNames[k]) {
        EXPECT_EQ(colours[i], kTypePalette[k]) << names[i];
      }
    }
  }
  // A typed name by its bytes (FNV-1a 32 over the palette), alone or with
  // any others, in any order.
  const std::pair<std::string, std::size_t> typed[] = {
      {"hull part 0", 11}, {"", 1}, {"Hull", 6}, {"a      b", 6}};
  for (const auto& [name, index] : typed) {
    const std::vector<std::string> alone = {name};
    EXPECT_EQ(coloursForTypes(alone).front(), kTypePalette[index]) << name;
  }
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  const std::vector<std::string_view> reversedColours = coloursForTypes(reversed);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(reversedColours[names.size() - 1 - i], colours[i]) << names[i];
    EXPECT_NE(colours[i], kNeutralColour);
  }
  const std::vector<std::string_view> views(names.begin(), names.end());
  EXPECT_EQ(coloursForTypes(views), colours);
}

TEST(ViewLegend, ByCountTiesInOrderOfAppearanceTheRestSummedUp) {
  DerelictList list;
  for (std::size_t i = 0; i < 30; ++i) {
    list.typeNames.push_back("t" + std::to_string(i));
    list.typeCounts.push_back(i == 7 ? 50 : i % 3 + 1);
  }
  std::vector<std::string_view> colours(30, "#000000");
  std::vector<LegendRow> rows = legendRows(list, colours);
  ASSERT_EQ(rows.size(), kMostLegendRows);
  EXPECT_EQ(rows[0].typeIndex, 7u);
  EXPECT_EQ(rows[1].typeIndex, 2u);  // count 3, the first of them
  EXPECT_EQ(rows[2].typeIndex, 5u);
  const LegendRow& rest = rows.back();
  EXPECT_EQ(rest.summedTypes, 30 - (kMostLegendRows - 1));
  std::size_t shown = 0;
  for (const LegendRow& row : rows) shown += row.count;
  EXPECT_EQ(shown, std::accumulate(list.typeCounts.begin(), list.typeCounts.end(), std::size_t{0}));
  list.typeNames.resize(3);
  list.typeCounts.resize(3);
  colours.resize(3);
  rows = legendRows(list, colours);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.back().summedTypes, 0u);
  // Grey names come after the coloured ones, whatever their counts.
  colours[0] = kNeutralColour;
  list.typeCounts = {9, 1, 2};
  rows = legendRows(list, colours);
  EXPECT_EQ((std::array{rows[0].typeIndex, rows[1].typeIndex, rows[2].typeIndex}),
            (std::array<std::size_t, 3>{2, 1, 0}));
}

}  // namespace
}  // namespace placegen::view
