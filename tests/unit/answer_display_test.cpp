// The answer line as the screen shows it while keys edit it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompted_input.h"
#include "console/run_ending.h"
#include "console_places.h"
#include "memory_platform.h"

namespace placegen {
namespace {

class AnswerDisplayTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  Console console;

  int cursorRow = -1, cursorColumn = -1;  // where the keys left the cursor
  std::vector<std::string> shownRows;     // and the screen's rows then

  // Starts an answer at the given cell of a cleared 80x25 screen, applies the
  // keys (Enter is not sent), and leaves the screen as they left it.
  void edit(int row, int column, const std::vector<KeyCode>& keys) {
    platform.whenKeysRunOut = [this] {
      cursorRow = console.screen.cursorRow;
      cursorColumn = console.screen.cursorColumn;
      shownRows.clear();
      for (int r = 0; r < console.screen.rows; ++r) shownRows.push_back(rowText(console.screen, r));
    };
    startConsole(console, platform);
    clearConsoleScreen(console);
    moveConsoleCursor(console, row, column);
    for (const KeyCode k : keys) platform.keys.push_back(k);
    try {
      enterAnswerLine(console);
      FAIL() << "entry ended with Enter";
    } catch (const FatalErrorRaised&) {
    }
  }
  std::string row(int r) const { return rowText(console.screen, r); }
  std::vector<KeyCode> typed(const std::string& text) const {
    return std::vector<KeyCode>(text.begin(), text.end());
  }
  void expectCursor(int r, int c) const {
    EXPECT_EQ(cursorRow, r);
    EXPECT_EQ(cursorColumn, c);
  }
};

TEST_F(AnswerDisplayTest, InsertInsideAWrappedLineRedrawsBothRows) {
  std::vector<KeyCode> keys = typed(std::string(10, 'a') + std::string(10, 'b'));
  keys.push_back(key::kHome);
  keys.push_back(key::kInsert);
  keys.push_back('X');
  edit(0, 70, keys);
  EXPECT_EQ(row(0), std::string(70, ' ') + "X" + std::string(9, 'a'));
  EXPECT_EQ(row(1), "a" + std::string(10, 'b'));
}

TEST_F(AnswerDisplayTest, DeletingBlanksWhatTheLongerLineLeft) {
  std::vector<KeyCode> keys = typed(std::string(15, 'a'));
  keys.push_back(key::kHome);
  for (int i = 0; i < 8; ++i) keys.push_back(key::kDelete);
  edit(0, 75, keys);
  EXPECT_EQ(row(0), std::string(75, ' ') + "aaaaa");
  EXPECT_EQ(row(1), "aa");
}

TEST_F(AnswerDisplayTest, CursorFollowsTheTextAcrossTheRowBoundary) {
  std::vector<KeyCode> keys = typed(std::string(12, 'a'));
  for (int i = 0; i < 7; ++i) keys.push_back(key::kLeft);
  edit(3, 75, keys);
  // 12 bytes from column 75: the 5th byte is the last of row 3.
  EXPECT_EQ(row(3), std::string(75, ' ') + "aaaaa");
  EXPECT_EQ(row(4), "aaaaaaa");
  expectCursor(4, 0);
  keys.push_back(key::kLeft);  // one step back from the first column
  edit(3, 75, keys);
  expectCursor(3, 79);
}

TEST_F(AnswerDisplayTest, GrowingPastTheLastTextRowScrollsAndKeepsTheBottomRowFree) {
  edit(23, 70, typed(std::string(20, 'z')));
  EXPECT_EQ(row(22), std::string(70, ' ') + std::string(10, 'z'));
  EXPECT_EQ(row(23), std::string(10, 'z'));
  EXPECT_EQ(row(24), "");
  expectCursor(23, 10);
  EXPECT_EQ(console.screen.scrolls, 1u);
}

// 240 bytes from column 17 of an 80x4 window take four rows, one more than
// the text area: after Home the text area shows the line's first rows again,
// with the cursor on the first, and what is typed there shows.
TEST_F(AnswerDisplayTest, HomeInALineTallerThanTheTextAreaShowsItsFirstRow) {
  platform.size = {4, 80};
  const std::string text =
      std::string(63, 'a') + std::string(80, 'b') + std::string(80, 'c') + std::string(17, 'd');
  std::vector<KeyCode> keys = typed(text);
  keys.push_back(key::kHome);
  keys.push_back('X');
  keys.push_back('Y');
  edit(0, 17, keys);
  EXPECT_EQ(shownRows.at(0), std::string(17, ' ') + "XY" + std::string(61, 'a'));
  EXPECT_EQ(shownRows.at(1), std::string(80, 'b'));
  EXPECT_EQ(shownRows.at(2), std::string(80, 'c'));
  expectCursor(0, 19);
  keys.push_back(key::kEnd);
  edit(0, 17, keys);
  EXPECT_EQ(shownRows.at(0), std::string(80, 'b'));
  EXPECT_EQ(shownRows.at(2), std::string(17, 'd'));
  expectCursor(2, 17);
}

TEST_F(AnswerDisplayTest, LabelLineOnTheBottomRowToggles) {
  edit(0, 0, {key::kToggleLabels, 'a'});
  EXPECT_EQ(row(24).substr(0, 17), "1       2       3");
  EXPECT_EQ(row(0), "a");
  console.screen.labelsShown = true;
  toggleLabelLine(console.screen);
  EXPECT_EQ(row(24), "");
}

TEST_F(AnswerDisplayTest, CursorShapeFollowsInsertMode) {
  edit(0, 0, {'a', key::kInsert});
  EXPECT_EQ(platform.shape, CursorShape::HalfBlock);
  edit(0, 0, {key::kInsert, key::kHome});
  EXPECT_EQ(platform.shape, CursorShape::Normal);
}

}  // namespace
}  // namespace placegen
