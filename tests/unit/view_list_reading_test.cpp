#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "view/list_reading.h"

namespace placegen::view {
namespace {

struct GoodLine {
  std::string_view line;
  std::string_view typeName;
  std::array<float, 5> numbers;
};

TEST(ViewListLine, ReadsNamesAndEveryNumberForm) {
  const GoodLine cases[] = {
      {"Derelict      Junk0_fin2, 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0",
       "Junk0_fin2",
       {103.4f, -2.5f, -61.9f, 47.3f, -120.8f}},
      {"Derelict      x, 1.234568E+07 ,-1.234568E+07 , 1E+07 ,-180 , 180 ,0",
       "x",
       {1.234568e7f, -1.234568e7f, 1e7f, -180, 180}},
      {"Derelict      x, .0000001 ,-.5 , 0 , .1 , 3.402823E+38 ,0",
       "x",
       {1e-7f, -0.5f, 0, 0.1f, 3.402823e38f}},
      // The name is everything up to the sixth comma from the end.
      {"Derelict      , 1 , 2 , 3 , 4 , 5 ,0", "", {1, 2, 3, 4, 5}},
      {"Derelict      a, b,c , 1 , 2 , 3 , 4 , 5 ,0", "a, b,c ", {1, 2, 3, 4, 5}},
      {"Derelict        two  blanks , 1 , 2 , 3 , 4 , 5 ,0", "  two  blanks ", {1, 2, 3, 4, 5}},
      {"Derelict      <&\"'>, 1 , 2 , 3 , 4 , 5 ,0", "<&\"'>", {1, 2, 3, 4, 5}},
      {"Derelict      1,2,3,4,5,6, 1 , 2 , 3 , 4 , 5 ,0", "1,2,3,4,5,6", {1, 2, 3, 4, 5}},
      // Blanks and tabs around a number are its business, not the name's.
      {"Derelict      x,1,2,\t3\t,  4,5 , 0 ", "x", {1, 2, 3, 4, 5}},
  };
  for (const GoodLine& good : cases) {
    SCOPED_TRACE(good.line);
    const ListLineReading reading = readListLine(good.line);
    ASSERT_TRUE(std::holds_alternative<ListLine>(reading)) << std::get<std::string>(reading);
    const ListLine& line = std::get<ListLine>(reading);
    EXPECT_EQ(line.typeName, good.typeName);
    EXPECT_EQ(line.numbers, good.numbers);
  }
}

TEST(ViewListLine, KeepsEachNumberAsTheFileWritesIt) {
  const ListLineReading reading =
      readListLine("Derelict      x, 103.4 ,-.5 ,\t1.234568E+07\t,-3.402823E+38 , 0 ,0");
  ASSERT_TRUE(std::holds_alternative<ListLine>(reading));
  const std::array<std::string_view, 5> texts = {"103.4", "-.5", "1.234568E+07", "-3.402823E+38",
                                                 "0"};
  EXPECT_EQ(std::get<ListLine>(reading).numberTexts, texts);
}

TEST(ViewListLine, NamesWhatABadLineLacks) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "expected the line to begin with \"Derelict\" and six blanks, found \"\""},
      {"Derelict     x, 1 , 2 , 3 , 4 , 5 ,0",
       "expected the line to begin with \"Derelict\" and six blanks, found \"Derelict     x, 1 , "
       "2 , 3 , 4 , 5 ,0\""},
      {"Derelict      x, 1 , 2 , 3 , 4 ,0",
       "expected six comma-separated fields after the type name (X, Y, Z, two angles, 0), found 5"},
      {"Derelict      x",
       "expected six comma-separated fields after the type name (X, Y, Z, two angles, 0), found 0"},
      {"Derelict      x, abc , 2 , 3 , 4 , 5 ,0", "expected a number for X, found \" abc \""},
      {"Derelict      x, 1 , , 3 , 4 , 5 ,0", "expected a number for Y, found \" \""},
      {"Derelict      x, 1 , 2 , inf , 4 , 5 ,0", "expected a number for Z, found \" inf \""},
      {"Derelict      x, 1 , 2 , 3 , nan , 5 ,0",
       "expected a number for the first angle, found \" nan \""},
      {"Derelict      x, 1 , 2 , 3 , 4 , +5 ,0",
       "expected a number for the second angle, found \" +5 \""},
      {"Derelict      x, 1.2.3 , 2 , 3 , 4 , 5 ,0", "expected a number for X, found \" 1.2.3 \""},
      {"Derelict      x, - 1 , 2 , 3 , 4 , 5 ,0", "expected a number for X, found \" - 1 \""},
      {"Derelict      x, 1E39 , 2 , 3 , 4 , 5 ,0", "expected a number for X, found \" 1E39 \""},
      {"Derelict      x, 1 , 2 , 3 , 4 , 5 ,1", "expected 0 as the last field, found \"1\""},
      // Bytes that are not printable ASCII are shown by their value.
      {"Derelict      x, \x1b[2J , 2 , 3 , 4 , 5 ,0",
       "expected a number for X, found \" \\x1B[2J \""},
      {"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0123456789012345678901234567890123456789X",
       "expected 0 as the last field, found \"0123456789012345678901234567890123456789...\""},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    const ListLineReading reading = readListLine(line);
    ASSERT_TRUE(std::holds_alternative<std::string>(reading));
    EXPECT_EQ(std::get<std::string>(reading), expected);
  }
}

constexpr std::string_view kLineA = "Derelict      A, 1 , 2 , 3 , 4 , 5 ,0";
constexpr std::string_view kLineB = "Derelict      B, 6 , 7 , 8 , 9 , 10 ,0";

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

TEST(ViewList, AnyLineEndAndTypesInOrderOfFirstAppearance) {
  const std::string content =
      joined({kLineB, "\r\n", kLineA, "\n", kLineB, "\r", kLineA, "\r\n", kLineA});
  const ListReading reading = readDerelictList(content);
  ASSERT_FALSE(reading.failure);
  const DerelictList& list = reading.list;
  EXPECT_EQ(list.typeNames, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(list.typeCounts, (std::vector<std::size_t>{2, 3}));
  ASSERT_EQ(list.derelicts.size(), 5u);
  const ListedDerelict& last = list.derelicts.back();
  EXPECT_EQ(last.typeIndex, 1u);
  EXPECT_EQ((std::array{last.x, last.y, last.z, last.firstAngle, last.secondAngle}),
            (std::array<float, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list.derelicts[0].secondAngle, 10);
}

TEST(ViewList, EmptyContentHasNoDerelicts) {
  const ListReading reading = readDerelictList("");
  EXPECT_FALSE(reading.failure);
  EXPECT_TRUE(reading.list.derelicts.empty());
}

TEST(ViewList, TheFirstBadLineIsCountedOverEveryLineEnd) {
  const std::pair<std::string, std::size_t> cases[] = {
      {joined({kLineA, "\r\n", kLineA, "\r\nDerelict      x"}), 3},
      {joined({kLineA, "\n\n", kLineA}), 2},  // an empty line is no derelict
      {joined({kLineA, "\r\r\n", kLineA}), 2},
      {joined({kLineA, "\r", kLineA, "\n", kLineB, ",\r\n", kLineA}), 3},
  };
  for (const auto& [content, lineNumber] : cases) {
    SCOPED_TRACE(content);
    const ListReading reading = readDerelictList(content);
    ASSERT_TRUE(reading.failure);
    EXPECT_EQ(reading.failure->lineNumber, lineNumber);
  }
}

}  // namespace
}  // namespace placegen::view
