// The line display's bytes: the echo of an answer edited by relative moves
// while standard output is redirected, and a dumb terminal that gets nothing
// but text, CR, LF, BS and the bell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompted_input.h"
#include "console/run_ending.h"
#include "generator/list_file.h"
#include "generator/main_loop.h"
#include "memory_platform.h"

namespace placegen {
namespace {

struct EchoCase {
  const char* name;
  TerminalKind kind;
  bool stdoutPipe;
  int columns;
  std::vector<KeyCode> keys;  // Enter ends them
  std::string terminal;       // every byte the terminal gets
};

std::vector<KeyCode> typed(const std::string& text) {
  return std::vector<KeyCode>(text.begin(), text.end());
}

std::vector<KeyCode> operator+(std::vector<KeyCode> keys, const std::vector<KeyCode>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// The prompt "Q? " went to standard output; behind a pipe its reader showed
// it, so the answer starts in column 3, and at Enter the cursor goes back to
// the answer's start for the reader's copy. Into a file it showed nowhere:
// the answer starts in column 0 and the echo ends its own row.
std::vector<EchoCase> echoCases() {
  return {
      {"pipe: typed, then back for the copy", TerminalKind::Vt, true, 80, typed("abc"),
       "abc\x1b[3D"},
      {"file: typed, then its own line end", TerminalKind::Vt, false, 80, typed("abc"), "abc\r\n"},
      {"pipe: backspace in the middle", TerminalKind::Vt, true, 80,
       typed("abc") + std::vector<KeyCode>{key::kLeft, key::kBackspace},
       "abc\x1b[1D\x1b[1D"
       "c \x1b[2D\x1b[1D"},
      // Width 10: "Q? " and 7 bytes fill the first row, the rest wraps; the
      // cursor moves on to the next row at once, as on the grid.
      {"pipe: insert at Home in a wrapped line", TerminalKind::Vt, true, 10,
       typed("abcdefghi") + std::vector<KeyCode>{key::kHome, key::kInsert, 'X'},
       "abcdefg\r\nhi\x1b[1A\x1b[1C"
       "Xabcdefghi\x1b[1A\x1b[1C\x1b[1D"},
      {"pipe: backspace across the wrap", TerminalKind::Vt, true, 10,
       typed("abcdefgh") + std::vector<KeyCode>{key::kBackspace, key::kBackspace},
       "abcdefg\r\nh\x1b[1D \x1b[1D\x1b[1A\x1b[9C \r\x1b[9C\x1b[6D"},
      // Past the last column the cursor moves on to the next row, and the
      // line end goes below that one, as on the grid.
      {"file: a full row ends below it", TerminalKind::Vt, false, 10, typed("0123456789"),
       "0123456789\r\n\r\n"},
      // Back by BS, forward by writing the passed bytes again.
      {"dumb pipe: Backspace in the middle, Home, End", TerminalKind::Dumb, true, 80,
       typed("abc") + std::vector<KeyCode>{key::kLeft, key::kBackspace, key::kHome, key::kEnd},
       "abc\b\bc \b\b\bac\b\b"},
  };
}

TEST(LineDisplayTest, EchoWhileOutputIsRedirected) {
  for (const EchoCase& c : echoCases()) {
    SCOPED_TRACE(c.name);
    MemoryPlatform platform;
    platform.stdoutConsole = false;
    platform.kind = c.kind;
    platform.stdoutPipe = c.stdoutPipe;
    platform.size = {25, c.columns};
    for (const KeyCode k : c.keys) platform.keys.push_back(k);
    platform.keys.push_back(key::kEnter);
    Console console;
    startConsole(console, platform);
    writeText(console, "Q? ");
    const std::string answer = enterAnswerLine(console);
    flushConsole(console);
    EXPECT_EQ(platform.terminal, c.terminal);
    EXPECT_EQ(platform.output, "Q? " + answer + "\r\n");
  }
}

// Behind a pipe the window changes size while the answer waits: the echo
// takes the new width (the terminal laid the row out again), so that Home
// goes back along the row as it is now. After a stop and fg the row is
// written again from its start on the shell's fresh row, prompt and all.
TEST(LineDisplayTest, EchoFollowsTheWidthAndComesBackAfterAStop) {
  const struct {
    const char* name;
    bool returned;
    std::vector<KeyCode> keys;
    std::string terminal;
  } cases[] = {
      {"narrowed to 10 columns", false,
       typed("abcdefghi") + std::vector<KeyCode>{key::kScreenChanged, key::kHome, 'X'},
       // At 10 columns the cursor after "Q? abcdefghi" is on row 1, column
       // 2: Home is a row up and one column on, to column 3.
       "abcdefghi\x1b[1A\x1b[1C"
       "Xbcdefghi\x1b[1A\x1b[2C\x1b[1D"},
      {"back after a stop", true,
       typed("abc") + std::vector<KeyCode>{key::kLeft, key::kScreenChanged, 'x'},
       "abc\x1b[1D\rQ? abc\x1b[1D"
       "x\x1b[3D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPlatform platform;
    platform.stdoutConsole = false;
    platform.stdoutPipe = true;
    platform.size = {25, 80};
    platform.resizes.push_back({25, c.returned ? 80 : 10});
    platform.returnAtScreenChange = c.returned;
    for (const KeyCode k : c.keys) platform.keys.push_back(k);
    platform.keys.push_back(key::kEnter);
    Console console;
    startConsole(console, platform);
    writeText(console, "Q? ");
    enterAnswerLine(console);
    flushConsole(console);
    EXPECT_EQ(platform.terminal, c.terminal);
  }
}

// A whole run on a dumb terminal: the dialogue as plain text with 13 10 line
// ends, Backspace as BS, blank, BS, the bell as 7, and not one ESC.
TEST(LineDisplayTest, DumbTerminalGetsPlainTextOnly) {
  MemoryPlatform platform;
  platform.kind = TerminalKind::Dumb;
  for (const std::string answer : {"100", "0", "-50", "20", "5", "20", "RANDOM", "1"})
    platform.type(answer + "\r");
  platform.type("nx");
  platform.keys.push_back(key::kBackspace);
  platform.keys.push_back(key::kBackspace);
  platform.keys.push_back(key::kBackspace);  // nothing left: the line stays empty
  platform.type("n\r");
  ProgramRun run;
  runProgram(platform, run);
  EXPECT_EQ(platform.terminal,
            "Center X: ? 100\r\nCenter Y: ? 0\r\nCenter Z: ? -50\r\nX Radius: ? 20\r\n"
            "Y Radius: ? 5\r\nZ Radius: ? 20\r\nDerelict Type: ? RANDOM\r\n"
            "Derelict Number: ? 1\r\nAdd more derelicts (y/n)? nx\b \b\b \bn\r\n");
  EXPECT_EQ(platform.files[kListFileName].content,
            "Derelict      Junk0_panel, 90.4 ,-4.6 ,-48.3 ,-159.4 ,-73 ,0\r\n");
}

// Output in a file, the break key: "*Break*" goes to the file, and the
// echo's row is ended so that the shell does not go on after the typing.
TEST(LineDisplayTest, EndingLeavesTheEchoRow) {
  MemoryPlatform platform;
  platform.stdoutConsole = false;
  platform.type("12\x03");
  ProgramRun run;
  runProgram(platform, run);
  EXPECT_EQ(platform.terminal, "12\r\n");
  EXPECT_EQ(platform.output, "Center X: ? *Break*");
}

}  // namespace
}  // namespace placegen
