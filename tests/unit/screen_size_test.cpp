// The grid's size as taken from the terminal's report: capped to what a real
// terminal shows, and drawn at whatever real size the terminal has.
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(screen.cells.size(),
              static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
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

}  // namespace
}  // namespace placegen
