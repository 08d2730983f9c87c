#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "values/list_line.h"
#include "view/list/list_reading.h"

namespace placegen::view {
namespace {

using namespace std::literals;

struct GoodLine {
  std::string_view line;
  std::string_view typeName;
  std::array<double, 5> numbers;
};

TEST(ViewListLine, ReadsNamesAndEveryNumberForm) {
  const GoodLine cases[] = {
      {"Derelict      Junk0_fin2, 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0",
       "Junk0_fin2",
       {103.4, -2.5, -61.9, 47.3, -120.8}},
      {"Derelict      x, 1.234568E+07 ,-1.234568E+07 , 1E+07 ,-180 , 180 ,0",
       "x",
       {1.234568e7, -1.234568e7, 1e7, -180, 180}},
      // Read as doubles: a single would put 1000000050 at 1000000064.
      {"Derelict      x, 1.000000E+09 , 1.0000001E+09 ,-9.999999E+08 , 0 , 0 ,0",
       "x",
       {1e9, 1.0000001e9, -9.999999e8, 0, 0}},
      {"Derelict      x, .0000001 ,-.5 , 0 , .1 , 3.402823E+38 ,0",
       "x",
       {1e-7, -0.5, 0, 0.1, 3.402823e38}},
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
    const Outcome<ListLine> reading = readListLine(good.line);
    ASSERT_TRUE(reading) << reading.failure();
    const ListLine& line = *reading;
    EXPECT_EQ(line.typeName, good.typeName);
    EXPECT_EQ(line.numbers, good.numbers);
  }
}

TEST(ViewListLine, KeepsEachNumberAsTheFileWritesIt) {
  const Outcome<ListLine> reading =
      readListLine("Derelict      x, 103.4 ,-.5 ,\t1.234568E+07\t,-3.402823E+38 , 0 ,0");
  ASSERT_TRUE(reading);
  const std::array<std::string_view, 5> texts = {"103.4", "-.5", "1.234568E+07", "-3.402823E+38",
                                                 "0"};
  EXPECT_EQ(reading->numberTexts, texts);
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
      // Beyond the largest single by more than half its last step.
      {"Derelict      x, 3.4028236E+38 , 2 , 3 , 4 , 5 ,0",
       "expected a number for X, found \" 3.4028236E+38 \""},
      {"Derelict      x, 1 , 2 , 3 , 4 , 5 ,1", "expected 0 as the last field, found \"1\""},
      // Bytes that are not printable ASCII are shown by their value.
      {"Derelict      x, \x1b[2J , 2 , 3 , 4 , 5 ,0",
       "expected a number for X, found \" \\x1B[2J \""},
      {"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0123456789012345678901234567890123456789X",
       "expected 0 as the last field, found \"0123456789012345678901234567890123456789...\""},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    const Outcome<ListLine> reading = readListLine(line);
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.failure(), expected);
  }
}

constexpr std::string_view kLineA = "Derelict      A, 1 , 2 , 3 , 4 , 5 ,0";
constexpr std::string_view kLineB = "Derelict      B, 6 , 7 , 8 , 9 , 10 ,0";

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// A whole content fed at once, as placegen-view feeds a file's blocks.
Outcome<> feedWhole(std::string_view content, const ListLineTaker& take) {
  ListLineFeed feed(take);
  const Outcome<> added = feed.add(content);
  return added ? feed.finish() : added;
}

struct BuiltList {
  DerelictList list;
  Outcome<> read = Done{};
};

// The list of a content, built as placegen-view builds a picture's.
BuiltList builtList(std::string_view content) {
  DerelictListBuilder builder;
  BuiltList reading;
  reading.read = feedWhole(content, [&](std::size_t, const ListLine& line) { builder.add(line); });
  reading.list = std::move(builder.list());
  return reading;
}

TEST(ViewList, AnyLineEndAndTypesInOrderOfFirstAppearance) {
  const std::string content =
      joined({kLineB, "\r\n", kLineA, "\n", kLineB, "\r", kLineA, "\r\n", kLineA});
  const BuiltList reading = builtList(content);
  ASSERT_TRUE(reading.read) << reading.read.failure();
  const DerelictList& list = reading.list;
  EXPECT_EQ(list.typeNames, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(list.typeCounts, (std::vector<std::size_t>{2, 3}));
  ASSERT_EQ(list.derelicts.size(), 5u);
  const ListedDerelict& last = list.derelicts.back();
  EXPECT_EQ(last.typeIndex, 1u);
  EXPECT_EQ((std::array<double, 5>{last.x, last.y, last.z, last.firstAngle, last.secondAngle}),
            (std::array<double, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list.derelicts[0].secondAngle, 10);
}

TEST(ViewList, EmptyContentHasNoDerelicts) {
  const BuiltList reading = builtList("");
  EXPECT_TRUE(reading.read);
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
    const BuiltList reading = builtList(content);
    ASSERT_FALSE(reading.read);
    EXPECT_TRUE(reading.read.failure().starts_with(std::to_string(lineNumber) + ": expected "))
        << reading.read.failure();
  }
}

// The lines of a content handed over in two pieces, split anywhere (inside
// a CR LF too), are those of the whole content.
TEST(ViewList, PiecesSplitAnywhereGiveTheSameLines) {
  const std::string content =
      joined({kLineB, "\r\n", kLineA, "\n", kLineB, "\r", kLineA, "\r\n", kLineA});
  std::vector<std::string> whole;
  ASSERT_TRUE(feedWhole(content, [&](std::size_t number, const ListLine& line) {
    whole.push_back(std::to_string(number) + std::string(line.typeName) +
                    std::string(line.numberTexts[4]));
  }));
  ASSERT_EQ(whole.size(), 5u);
  for (std::size_t split = 0; split <= content.size(); ++split) {
    SCOPED_TRACE(split);
    std::vector<std::string> pieces;
    ListLineFeed feed([&](std::size_t number, const ListLine& line) {
      pieces.push_back(std::to_string(number) + std::string(line.typeName) +
                       std::string(line.numberTexts[4]));
    });
    EXPECT_TRUE(feed.add(std::string_view(content).substr(0, split)));
    EXPECT_TRUE(feed.add(std::string_view(content).substr(split)));
    EXPECT_TRUE(feed.finish());
    EXPECT_EQ(pieces, whole);
  }
}

// A line without an end is refused once it is longer than any list line can
// reasonably be, by what its start lacks where it lacks something.
TEST(ViewList, AnEndlessLineIsRefusedWithoutWaitingForItsEnd) {
  const std::string zeros(ListLineFeed::kLongestListLine / 4, '\0');
  const std::string letters(ListLineFeed::kLongestListLine / 4, 'x');
  const std::pair<std::string, std::string_view> cases[] = {
      {zeros, "expected the line to begin with \"Derelict\" and six blanks, found \"\\x00"},
      {"Derelict      " + letters, "expected a line end within 65536 bytes"},
  };
  for (const auto& [block, expected] : cases) {
    ListLineFeed feed([](std::size_t, const ListLine&) {});
    ASSERT_TRUE(feed.add(joined({kLineA, "\r\n"})));
    Outcome<> added = Done{};
    for (int i = 0; i < 8 && added; ++i) added = feed.add(block);
    ASSERT_FALSE(added);
    EXPECT_TRUE(added.failure().starts_with("2: " + std::string(expected))) << added.failure();
  }
}

TEST(ViewList, ALongLineIsJudgedTheSameWhereverItFalls) {
  // A list line of the longest length taken, and one a byte longer, first
  // in the content or after another line, in one piece or split anywhere.
  const auto lineOf = [](std::size_t length) {
    const std::string_view rest = ", 1 , 2 , 3 , 4 , 5 ,0";
    const std::size_t name = length - kListLineStart.size() - rest.size();
    return std::string(kListLineStart) + std::string(name, 'n') + std::string(rest);
  };
  const std::size_t longest = ListLineFeed::kLongestListLine;
  for (const std::size_t length : {longest, longest + 1}) {
    const std::string line = lineOf(length);
    for (const std::string_view before : {""sv, kLineA}) {
      const std::string content = before.empty() ? line + "\r\n" + std::string(kLineA)
                                                 : joined({before, "\n", line, "\r\n", kLineA});
      for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{5000},
                                    content.size() - kLineA.size() - 2, content.size()}) {
        SCOPED_TRACE(testing::Message() << length << " after " << before.size() << ", cut " << cut);
        std::size_t taken = 0;
        ListLineFeed feed([&](std::size_t, const ListLine&) { ++taken; });
        Outcome<> read = feed.add(std::string_view(content).substr(0, cut));
        if (read) read = feed.add(std::string_view(content).substr(cut));
        if (read) read = feed.finish();
        if (length == longest) {
          EXPECT_TRUE(read);
          EXPECT_EQ(taken, before.empty() ? 2u : 3u);
        } else {
          ASSERT_FALSE(read);
          EXPECT_EQ(read.failure(), std::string(before.empty() ? "1" : "2") +
                                        ": expected a line end within 65536 bytes");
        }
      }
    }
  }
}

}  // namespace
}  // namespace placegen::view
