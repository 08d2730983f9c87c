// The screen's size as taken from the terminal's report: capped to what a real
// terminal shows, and drawn at whatever real size the terminal has; the lines
// laid out anew at every size, as a screen of that size would have drawn them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"
#include "memory_platform.h"

namespace placegen {
namespace {

std::string scrollRegionTo(int bottom) {
  return "\x1b[1;" + std::to_string(bottom) + "r";
}

class ScreenSizeTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  Screen screen;
  // A clear and a question, as each batch starts; what reached the terminal.
  std::string drawQuestion() {
    platform.terminal.clear();
    clearScreen(screen);
    putText(screen, "Center X: ? 12");
    flushScreen(screen);
    return platform.terminal;
  }
  void expectSize(int rows, int columns) {
    EXPECT_EQ(screen.rows, rows);
    EXPECT_EQ(screen.columns, columns);
  }
};

TEST_F(ScreenSizeTest, HugeReportIsCappedAtStartAndOnResize) {
  const struct {
    ScreenSize reported;
    int rows;
    int columns;
  } cases[] = {
      {{65535, 65535}, kShownRowsMax, kShownColumnsMax},
      {{kShownRowsMax + 1, 100}, kShownRowsMax, 100},
      {{50, kShownColumnsMax + 1}, 50, kShownColumnsMax},
      {{kShownRowsMax, kShownColumnsMax}, kShownRowsMax, kShownColumnsMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reported.rows << "x" << c.reported.columns);
    platform.size = c.reported;
    screen = Screen{};
    startScreen(screen, platform);
    expectSize(c.rows, c.columns);
    // Reported once the run is under way, from a real size.
    platform.size = {25, 80};
    refreshScreenSize(screen);
    platform.size = c.reported;
    refreshScreenSize(screen);
    expectSize(c.rows, c.columns);
    EXPECT_NE(drawQuestion().find(scrollRegionTo(c.rows - 1)), std::string::npos);
    EXPECT_EQ(rowText(screen, 0), "Center X: ? 12");
  }
}

TEST_F(ScreenSizeTest, RealSizeAfterAHugeReportDrawsAsFromTheStart) {
  platform.size = {25, 80};
  startScreen(screen, platform);
  drawQuestion();
  const std::string atRealSize = drawQuestion();
  platform.size = {65535, 65535};
  refreshScreenSize(screen);
  drawQuestion();
  platform.size = {25, 80};
  EXPECT_TRUE(refreshScreenSize(screen));
  expectSize(25, 80);
  // The repaint after the resize sets the scrolling region for 25 rows again.
  repaintScreen(screen);
  flushScreen(screen);
  EXPECT_NE(platform.terminal.find(scrollRegionTo(24)), std::string::npos);
  EXPECT_EQ(drawQuestion(), atRealSize);
  EXPECT_EQ(rowText(screen, 0), "Center X: ? 12");
}

// Lines as a batch leaves them, one longer than most windows are wide, and an
// answer being typed.
void writeLines(Screen& screen) {
  clearScreen(screen);
  const char* lines[] = {"Center X: ? 1", "", "Redo from start", "Center X: ? 2", "Center Y: ? 0"};
  for (const char* line : lines) {
    putText(screen, line);
    putLineEnd(screen);
  }
  putText(screen, "Derelict Type: ? " + std::string(70, 'W'));
  putLineEnd(screen);
  putText(screen, "Derelict Number: ? 12345");
}

// What a repaint sends, and every row.
std::string drawnScreen(Screen& screen, MemoryPlatform& platform) {
  flushScreen(screen);
  platform.terminal.clear();
  repaintScreen(screen);
  flushScreen(screen);
  std::string rows = platform.terminal;
  for (int row = 0; row < screen.rows; ++row) rows += "\n" + rowText(screen, row);
  return rows;
}

// The screen written by write at the first of sizes, then taken through
// the rest, draws what a screen written at the last from the start draws,
// its cursor in the same place.
void expectDrawnAsAtTheLast(MemoryPlatform& platform, Screen& screen,
                            const std::vector<ScreenSize>& sizes, void (*write)(Screen&)) {
  MemoryPlatform fresh;
  fresh.size = sizes.back();
  Screen atLast;
  startScreen(atLast, fresh);
  write(atLast);
  platform.size = sizes.front();
  screen = Screen{};
  startScreen(screen, platform);
  write(screen);
  for (const ScreenSize& size : sizes) {
    platform.size = size;
    refreshScreenSize(screen);
    repaintScreen(screen);
  }
  EXPECT_EQ(drawnScreen(screen, platform), drawnScreen(atLast, fresh));
  EXPECT_EQ(screen.cursorRow, atLast.cursorRow);
  EXPECT_EQ(screen.cursorColumn, atLast.cursorColumn);
}

TEST_F(ScreenSizeTest, AfterAnySizesTheScreenIsDrawnAsAtTheLastFromTheStart) {
  const std::vector<std::vector<ScreenSize>> runs = {
      {{25, 80}, {4, 12}, {25, 80}},
      {{24, 80}, {4, 40}, {24, 80}},
      {{10, 40}, {50, 132}},
      {{25, 80}, {25, 12}, {25, 80}},
      {{25, 80}, {2, 40}, {1, 40}, {2, 2}, {25, 80}},
      {{3, 5}, {40, 129}, {6, 9}},
  };
  for (const auto& sizes : runs) {
    const ScreenSize last = sizes.back();
    SCOPED_TRACE(testing::Message()
                 << sizes.size() << " sizes, the last " << last.rows << "x" << last.columns);
    expectDrawnAsAtTheLast(platform, screen, sizes, writeLines);
  }
}

// Enter with the cursor on the first row of a wrapped answer: the line end
// goes below that row, the next prompt over what the answer holds there.
// Laid out at another width, the rows are those a run at that width would
// have drawn: the answer whole on its rows, and the next line over what is
// left of it below its line end, whatever widths came between.
void writeSplitAnswer(Screen& screen) {
  clearScreen(screen);
  putText(screen, "Derelict Type: ? " + std::string(63, 'a') + std::string(30, 'b'));
  moveInLine(screen, 17);
  putLineEnd(screen);
  putText(screen, "Derelict Number: ? 1");
}

TEST_F(ScreenSizeTest, EnterInsideAWrappedAnswerIsLaidOutAsAtEveryWidth) {
  const std::vector<std::vector<ScreenSize>> runs = {
      {{25, 80}, {25, 100}}, {{25, 100}, {25, 80}},           {{25, 80}, {25, 100}, {25, 80}},
      {{25, 80}, {25, 40}},  {{25, 40}, {25, 132}, {25, 80}},
  };
  for (const auto& sizes : runs) {
    const ScreenSize last = sizes.back();
    SCOPED_TRACE(testing::Message() << sizes.size() << " sizes, from " << sizes.front().columns
                                    << " to " << last.columns);
    expectDrawnAsAtTheLast(platform, screen, sizes, writeSplitAnswer);
  }
  // At 100 columns the answer takes one row, the next prompt the row below.
  platform.size = {25, 100};
  refreshScreenSize(screen);
  EXPECT_EQ(rowText(screen, 0), "Derelict Type: ? " + std::string(63, 'a') + std::string(20, 'b'));
  EXPECT_EQ(rowText(screen, 1), "Derelict Number: ? 1");
  platform.size = {25, 80};
  refreshScreenSize(screen);
  EXPECT_EQ(rowText(screen, 0), "Derelict Type: ? " + std::string(63, 'a'));
  EXPECT_EQ(rowText(screen, 1), "Derelict Number: ? 1" + std::string(10, 'b'));
}

// More than the store holds went through a window of 1000 rows, the last
// line just after the oldest gave way: the rows it shows stay when it is
// made smaller and then as large again.
TEST_F(ScreenSizeTest, RowsShownInATallWindowOutliveTheStoreGivingWay) {
  platform.size = {1000, 132};
  startScreen(screen, platform);
  clearScreen(screen);
  for (int line = 0; line < 1460; ++line) {
    std::string text = std::to_string(line);
    text.resize(90, 'x');
    putText(screen, text);
    putLineEnd(screen);
  }
  putText(screen, "Center X: ? ");
  std::vector<std::string> shown;
  for (int row = 0; row < screen.rows; ++row) shown.push_back(rowText(screen, row));
  EXPECT_EQ(shown[0].substr(0, 4), "462x");
  EXPECT_EQ(shown[998], "Center X: ?");
  for (const ScreenSize size : {ScreenSize{25, 132}, ScreenSize{1000, 132}}) {
    platform.size = size;
    refreshScreenSize(screen);
    repaintScreen(screen);
  }
  for (int row = 0; row < screen.rows; ++row)
    EXPECT_EQ(rowText(screen, row), shown.at(static_cast<std::size_t>(row))) << row;
}

}  // namespace
}  // namespace placegen
