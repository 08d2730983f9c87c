// The console as the rest of the program uses it: where text, line ends and
// the bell go (the screen, or a redirected standard output), and the state
// that lives for the whole run.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/line_display.h"
#include "console/screen.h"
#include "platform/platform.h"

namespace placegen {

struct EndingAction {
  void (*action)(void*) = nullptr;
  void* context = nullptr;
};

// Where text, line ends and the bell go. The terminal is drawn on as a grid
// (the screen), or line by line (the line display) where it cannot be
// addressed or shows only the echo of typing; a redirected standard output
// takes the dialogue's text as it is, and the bell.
enum class ConsoleMode {
  Output,      // no terminal to draw on: standard output alone
  Screen,      // the grid, which is standard output too
  ScreenEcho,  // the grid shows the echo of typing; the text goes to the redirected output
  Lines,       // the line display (a dumb terminal), which is standard output too
  LinesEcho,   // the line display shows the echo; the text goes to the redirected output
};

struct Console {
  Platform* platform = nullptr;
  ConsoleMode mode = ConsoleMode::Output;
  Screen screen;
  LineDisplay lines;
  bool stdinIsConsole = false;
  // Both standard streams are the console: only then does an ending that
  // is not the normal one wait for a key.
  bool consoleAttached = false;
  // The byte read last from a redirected input (line ends are told by it).
  int lastInputByte = -1;
  std::array<EndingAction, 4> endingActions{};
  std::size_t endingActionCount = 0;
  // The start found no memory for the screen: the run ends at once.
  bool startedWithoutMemory = false;
};

// The screen draws the dialogue or the echo of typing.
inline bool drawsScreen(const Console& console) {
  return console.mode == ConsoleMode::Screen || console.mode == ConsoleMode::ScreenEcho;
}
// The line display draws the dialogue or the echo of typing.
inline bool drawsLines(const Console& console) {
  return console.mode == ConsoleMode::Lines || console.mode == ConsoleMode::LinesEcho;
}
// Standard output is no console: the dialogue's text goes there as it is.
inline bool outputRedirected(const Console& console) {
  return console.mode != ConsoleMode::Screen && console.mode != ConsoleMode::Lines;
}

// Finds out once what the standard streams are and takes over the screen.
// Without memory for the screen, text goes out plainly through standard
// output and startedWithoutMemory is set.
void startConsole(Console& console, Platform& platform);

// Text at the cursor: on the console's display, or to a redirected standard
// output.
void writeText(Console& console, std::string_view text);
// A line end: next row on the display, 13 10 on a redirected output.
void writeLineEnd(Console& console);
void writeBell(Console& console);
// Clears the console screen; nothing reaches a redirected output.
void clearConsoleScreen(Console& console);
// Everything written so far reaches the display and standard output.
void flushConsole(Console& console);
// The next key from the keyboard; the screen is repainted whenever the window
// changes size while it waits.
KeyCode readConsoleKey(Console& console);

}  // namespace placegen
