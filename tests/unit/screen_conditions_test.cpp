// The screen when the window changes size while a question waits, when an
// answer is taller than the text area, and at the end of a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompted_input.h"
#include "console/run_ending.h"
#include "console_places.h"
#include "memory_platform.h"

namespace placegen {
namespace {

const std::string kLabels =
    "1       2       3       4       5       6       7       8       9       10";

class ScreenConditionsTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  Console console;
  std::string answer;

  // A cleared screen of the size given, lines of text from row 0, the prompt
  // at row promptRow, then the keys (a resize for each key::kScreenChanged)
  // and Enter.
  void ask(ScreenSize size, const std::vector<std::string>& earlier, int promptRow,
           const std::string& prompt, const std::vector<KeyCode>& keys,
           std::vector<ScreenSize> resizes = {}) {
    platform.size = size;
    platform.resizes.assign(resizes.begin(), resizes.end());
    startConsole(console, platform);
    clearConsoleScreen(console);
    for (const std::string& line : earlier) {
      writeText(console, line);
      writeLineEnd(console);
    }
    moveConsoleCursor(console, promptRow, 0);
    writeText(console, prompt);
    for (const KeyCode k : keys) platform.keys.push_back(k);
    platform.keys.push_back(key::kEnter);
    answer = enterAnswerLine(console);
  }
  std::string row(int r) const { return rowText(console.screen, r); }
  static std::vector<KeyCode> typed(const std::string& text) {
    return std::vector<KeyCode>(text.begin(), text.end());
  }
};

std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ScreenConditionsTest, ShrinkingMovesTheTextUpToKeepThePromptRow) {
  ask({25, 80}, {"Center X: ? 1", "", "", "", "", "", "Derelict Type: ?"}, 7, "Derelict Number: ? ",
      typed("1") + std::vector<KeyCode>{key::kScreenChanged} + typed("5"), {{8, 80}});
  // Up one row for the shrink, and one more for Enter on the last text row.
  EXPECT_EQ(row(4), "Derelict Type: ?");
  EXPECT_EQ(row(5), "Derelict Number: ? 15");
  EXPECT_EQ(row(6), "");
  EXPECT_EQ(answer, "15");
  EXPECT_EQ(console.screen.scrolls, 2u);
}

TEST_F(ScreenConditionsTest, WideningLaysTheLineOutAgainFromItsPrompt) {
  const std::string digits(40, '7');
  ask({10, 40}, {}, 0, "Center X: ? ",
      typed(digits) + std::vector<KeyCode>{key::kScreenChanged} + typed("Z"), {{10, 80}});
  EXPECT_EQ(row(0), "Center X: ? " + digits + "Z");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(answer, digits + "Z");
}

TEST_F(ScreenConditionsTest, NarrowingWrapsThePromptWithTheAnswer) {
  ask({25, 80}, {}, 0, "Center X: ? ",
      typed("123") + std::vector<KeyCode>{key::kScreenChanged, key::kLeft, 'x'}, {{25, 10}});
  EXPECT_EQ(row(0), "Center X:");
  EXPECT_EQ(row(1), "? 12x");
  EXPECT_EQ(console.screen.cursorRow, 2);  // Enter's new row
}

TEST_F(ScreenConditionsTest, RepaintDrawsEveryRowAndTheLabelsOnTheNewBottomRow) {
  ask({25, 80}, {"Redo from start"}, 1, "Center X: ? ",
      std::vector<KeyCode>{key::kToggleLabels, '4', key::kScreenChanged}, {{30, 80}});
  EXPECT_EQ(row(29), kLabels);
  EXPECT_EQ(row(24), "");
  const std::string& sent = platform.terminal;
  const std::size_t repaint = sent.rfind("\x1b[1;29r\x1b[H\x1b[2J");
  ASSERT_NE(repaint, std::string::npos);
  const std::string after = sent.substr(repaint);
  EXPECT_NE(after.find("\x1b[1;1HRedo from start"), std::string::npos);
  EXPECT_NE(after.find("\x1b[2;1HCenter X: ? 4"), std::string::npos);
  EXPECT_NE(after.find("\x1b[30;1H\x1b[2K" + kLabels), std::string::npos);
  EXPECT_EQ(after.find("\x1b[25;1H"), std::string::npos);  // the old bottom row is not drawn
}

// 40x4: three text rows hold 120 cells, fewer than the prompt and the answer.
TEST_F(ScreenConditionsTest, AnAnswerTallerThanTheTextAreaShowsItsLastRows) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "0123456789";
  ask({4, 40}, {}, 0, "Derelict Type: ? ",
      typed(text) + std::vector<KeyCode>{key::kHome, 'X', key::kEnd, 'Z', key::kScreenChanged},
      {{4, 40}});
  const std::string edited = "X" + text.substr(1) + "Z";
  EXPECT_EQ(answer, edited);
  // The line's cells 40 to 137 (answer bytes 23 to 120), one row scrolled
  // away by Enter.
  EXPECT_EQ(row(0), edited.substr(63, 40));
  EXPECT_EQ(row(1), edited.substr(103));
  EXPECT_EQ(row(2), "");
}

// What the terminal was sent from the last repaint on.
std::string lastRepaint(const MemoryPlatform& platform) {
  return platform.terminal.substr(platform.terminal.rfind("\x1b[2J"));
}

// The prompt's row went above a 12x4 window: back at 80x25 the whole line is
// drawn on its row again, and the next key shows after it.
TEST_F(ScreenConditionsTest, ShrinkingAndGrowingBackShowsTheWholeLineAndEchoesAgain) {
  const std::string xs(30, 'x');
  ask({25, 80}, {}, 0, "Center X: ? ",
      typed(xs) + std::vector<KeyCode>{key::kScreenChanged, key::kScreenChanged} + typed("D"),
      {{4, 12}, {25, 80}});
  EXPECT_NE(platform.terminal.find("\x1b[1;3r\x1b[H\x1b[2J\x1b[1;1Hxxxxxxxxxxxx\x1b[2;1H"
                                   "xxxxxxxxxxxx\x1b[3;1Hxxxxxx"),
            std::string::npos);
  EXPECT_EQ(lastRepaint(platform).find("\x1b[2J\x1b[1;1HCenter X: ? " + xs + "D"), 0u);
  EXPECT_EQ(row(0), "Center X: ? " + xs + "D");
  EXPECT_EQ(answer, xs + "D");
}

TEST_F(ScreenConditionsTest, GrowingBackBringsTheEarlierRowsBack) {
  std::string wrecks;
  for (int i = 0; i < 30; ++i) wrecks += "Wreck";
  const std::string line = "Derelict Type: ? " + wrecks;
  const std::vector<std::string> earlier = {"Center X: ? 1", "Center Y: ? 0", "Center Z: ? 0",
                                            "X Radius: ? 1", "Y Radius: ? 1", "Z Radius: ? 1"};
  ask({24, 80}, earlier, 6, "Derelict Type: ? ",
      typed(wrecks) + std::vector<KeyCode>{key::kScreenChanged, key::kScreenChanged},
      {{4, 40}, {24, 80}});
  for (int r = 0; r < 6; ++r) EXPECT_EQ(row(r), earlier[static_cast<std::size_t>(r)]);
  EXPECT_EQ(row(6), line.substr(0, 80));
  EXPECT_EQ(row(7), line.substr(80, 80));
  EXPECT_EQ(row(8), line.substr(160));
  EXPECT_EQ(console.screen.cursorRow, 9);  // Enter's new row
  EXPECT_EQ(answer, wrecks);
}

// A row seen at 12 columns is drawn whole again at 80.
TEST_F(ScreenConditionsTest, RowsAboveTheAnswerKeepTheirWholeText) {
  ask({25, 80}, {"Center X: ? 1"}, 1, "Center Y: ? ",
      std::vector<KeyCode>{key::kScreenChanged, key::kScreenChanged, '2'}, {{25, 12}, {25, 80}});
  EXPECT_EQ(row(0), "Center X: ? 1");
  EXPECT_EQ(row(1), "Center Y: ? 2");
  EXPECT_NE(lastRepaint(platform).find("\x1b[1;1HCenter X: ? 1\x1b[2;1HCenter Y: ?"),
            std::string::npos);
}

TEST_F(ScreenConditionsTest, TheKeyWaitDrawsTheBrokenLineWholeAfterANarrowWindow) {
  const std::string xs(70, 'x');
  for (const KeyCode k :
       typed(xs) + std::vector<KeyCode>{key::kBreak, key::kScreenChanged, key::kScreenChanged, 'x'})
    platform.keys.push_back(k);
  platform.resizes = {{10, 40}, {50, 132}};
  startConsole(console, platform);
  runWithEnding(console, [this] {
    clearConsoleScreen(console);
    writeText(console, "Center X: ? ");
    enterAnswerLine(console);
  });
  const std::string broken = "Center X: ? " + xs + "*Break*";
  EXPECT_EQ(row(0), broken);
  EXPECT_EQ(row(1), "Hit any key to return to system");
  EXPECT_NE(lastRepaint(platform).find("\x1b[1;1H" + broken + "\x1b[2;1HHit any key"),
            std::string::npos);
}

// Below three rows there is no room for a scrolling text area above the
// label line: the window scrolls as a whole and shows no labels until it
// grows again.
TEST_F(ScreenConditionsTest, AWindowOfOneOrTwoRowsIsAllTextArea) {
  const struct {
    ScreenSize size;
    std::vector<std::string> rows;  // after the keys
  } cases[] = {
      {{2, 40}, {"Center Y: ? 2", "Center Z: ? 3"}},
      {{1, 40}, {"Center Z: ? 3"}},
      {{2, 2}, {"?", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.rows << "x" << c.size.columns);
    platform = MemoryPlatform{};
    console = Console{};
    platform.size = c.size;
    std::vector<std::string> shown;
    platform.whenKeysRunOut = [&] {
      for (int r = 0; r < c.size.rows; ++r) shown.push_back(row(r));
    };
    platform.keys = {'1', key::kEnter, '2', key::kEnter, key::kToggleLabels, '3'};
    startConsole(console, platform);
    clearConsoleScreen(console);
    try {
      for (const char* prompt : {"Center X: ? ", "Center Y: ? ", "Center Z: ? "}) {
        writeText(console, prompt);
        enterAnswerLine(console);
      }
    } catch (const FatalErrorRaised&) {
    }
    EXPECT_EQ(shown, c.rows);
    EXPECT_EQ(platform.terminal.find("\x1b[r\x1b[H\x1b[2J"), 0u);
    EXPECT_EQ(platform.terminal.find("\x1b[2K"), std::string::npos);  // no label line drawn
    EXPECT_EQ(platform.terminal.find("\x1b[1;1r"), std::string::npos);
    platform.size = {25, 80};
    refreshScreenSize(console.screen);
    repaintScreen(console.screen);
    // Grown to 25 rows: every line since the clear, and the labels.
    EXPECT_EQ(row(0), "Center X: ? 1");
    EXPECT_EQ(row(2), "Center Z: ? 3");
    EXPECT_EQ(row(24), kLabels);
  }
}

TEST_F(ScreenConditionsTest, EveryEndingBlanksTheLabelsAndLeavesAnEmptyRow) {
  platform.keys = {key::kToggleLabels, '1', '2', key::kBreak, 'x'};
  startConsole(console, platform);
  runWithEnding(console, [this] {
    clearConsoleScreen(console);
    enterAnswerLine(console);
  });
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(0), "12*Break*");
  EXPECT_EQ(row(1), "Hit any key to return to system");
  EXPECT_EQ(console.screen.cursorRow, 2);
  EXPECT_EQ(console.screen.cursorColumn, 0);
  EXPECT_EQ(platform.terminal.rfind("\x1b[25;1H\x1b[2K"),
            platform.terminal.rfind("\x1b[25;1H"));  // the last visit blanks it
}

TEST_F(ScreenConditionsTest, TheKeyWaitRepaintsWithItsRowKept) {
  platform.keys = {'1', key::kBreak, key::kScreenChanged, 'x'};
  platform.resizes = {{8, 80}};
  startConsole(console, platform);
  runWithEnding(console, [this] {
    clearConsoleScreen(console);
    moveConsoleCursor(console, 20, 0);
    enterAnswerLine(console);
  });
  // Drawn on the last two text rows, then moved up by the key's line end.
  const std::string repaint = platform.terminal.substr(platform.terminal.rfind("\x1b[2J"));
  EXPECT_NE(repaint.find("\x1b[6;1H1*Break*\x1b[7;1HHit any key"), std::string::npos);
  EXPECT_EQ(row(4), "1*Break*");
  EXPECT_EQ(row(5), "Hit any key to return to system");
}

TEST_F(ScreenConditionsTest, AnEndingWithTheEchoAloneMovesToAFreshRow) {
  // The Windows console keeps the grid echo while standard output is
  // redirected (a VT terminal gets the line display there).
  platform.kind = TerminalKind::WindowsConsole;
  platform.stdoutConsole = false;
  platform.keys = {'1', '2', key::kBreak};
  startConsole(console, platform);
  runWithEnding(console, [this] {
    clearConsoleScreen(console);
    enterAnswerLine(console);
  });
  EXPECT_EQ(row(0), "12");
  EXPECT_EQ(console.screen.cursorRow, 1);
  EXPECT_EQ(console.screen.cursorColumn, 0);
  EXPECT_EQ(platform.output, "*Break*");
}

}  // namespace
}  // namespace placegen
