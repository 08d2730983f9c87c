// The console screen as the program sees it: the lines written since the
// last clear, each kept whole, laid out at the window's current size, and the
// cursor in the last of them. A line longer than the window is wide goes on
// on the rows below. The text area (every row but the bottom one, which holds
// the function-key label line) scrolls up when a line end or text runs past
// its last row. Every change is turned into terminal control sequences, which
// go out in one write per flush. After a size change the lines are laid out
// anew, as a run at the new size would have drawn them, and drawn again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal_bytes.h"
#include "platform/platform.h"

namespace placegen {

// The most rows and columns the screen takes from the size the terminal
// reports: more than any display in use shows with a legible font (an 8K
// panel in 4x8-pixel cells: 1920 columns, or 960 rows standing on its side),
// so that a bogus report (65535x65535) cannot ask for more. A larger terminal
// is drawn in its top-left part, as consistently as a smaller one: every wrap
// and scroll there is the program's own.
inline constexpr int kShownRowsMax = 1000;
inline constexpr int kShownColumnsMax = 2000;
// The fewest rows with room for a scrolling text area of more than one row
// above the label line (terminals take no scrolling region of one row). A
// smaller window is all text area, without a scrolling region or labels.
inline constexpr int kLabelLineRowsMin = 3;

// One line as it was written, up to its line end.
struct ScreenLine {
  std::size_t start = 0;   // its first byte in Screen::text
  std::size_t length = 0;  // bytes held
  // Where the cursor stood in it when its line end came: the rows up to that
  // place's row are the line's, even when they are blank; what it holds
  // below that row shows in the next line, where that wrote nothing.
  std::size_t end = 0;
  // The places of this line that may show the line before it: none for a
  // line whose predecessor ended past its bytes at every width.
  std::size_t carried = 0;
};

struct Screen {
  Platform* platform = nullptr;
  int rows = 25;
  int columns = 80;
  // The bytes of the lines, one after the other, and the lines since the
  // last clear, oldest first; the cursor stands in the last one. Both are
  // taken at the start and never grow: when they are full the oldest lines
  // give way, so that at least the last kShownRowsMax lines are kept (a line
  // takes a row at least) unless their bytes fill more than half of text,
  // and the lines that reach the text area unless they fill all of it.
  std::vector<unsigned char> text;
  std::vector<ScreenLine> lines;
  bool linesGivenUp = false;   // some lines since the clear gave way
  std::size_t lineCursor = 0;  // the cursor's place in its line
  // The screen row of the last line's first row: below 0 when that line
  // goes on above the text area.
  long long lineTop = 0;
  // Where the cursor shows (0-based): on the top row of the text area when
  // its place in the line is above it.
  int cursorRow = 0;
  int cursorColumn = 0;
  // Until the first clear the screen belongs to whoever ran us: text goes out
  // plainly and the terminal wraps and scrolls it itself.
  bool started = false;
  bool labelsShown = false;
  bool utf8 = true;  // show bytes as code page 437 glyphs in UTF-8
  // Rows the text has moved up, by scrolling or for a smaller window.
  std::uint64_t scrolls = 0;
  // Where the terminal's own cursor stands, or -1 when unknown.
  int terminalRow = -1;
  int terminalColumn = -1;
  TerminalBytes pending;  // control sequences and glyphs not yet written
};

void startScreen(Screen& screen, Platform& platform);
void clearScreen(Screen& screen);
// Writes bytes at the cursor, each shown as its glyph, wrapping at the right
// edge and scrolling at the bottom of the text area. A cursor whose place is
// above the text area writes where it shows, on the top row.
void putText(Screen& screen, std::string_view bytes);
// Writes bytes into the cursor's line from a place on, the text area moved
// to show that place first: a line taller than the text area is edited on
// the rows that show the cursor, its other rows kept and drawn when the
// cursor brings them back.
void putLineText(Screen& screen, std::size_t place, std::string_view bytes);
// Cursor to the first column of the row below the one it shows on, scrolling
// when needed; what its line holds from that row on starts the next line.
void putLineEnd(Screen& screen);
// The cursor to a place in its line (0: the line's first byte), the text
// area scrolled up if that place is below it, or down if it is above.
void moveInLine(Screen& screen, std::size_t place);
void ringBell(Screen& screen);
void toggleLabelLine(Screen& screen);
// Picks up a changed terminal size and lays the lines out at it: from the top
// of the text area if they fit, else with the cursor's line ending on its
// last row (a line taller than the text area from the cursor's row); true if
// it changed. Nothing is sent: repaintScreen shows it.
bool refreshScreenSize(Screen& screen);
// Draws the whole screen again from the lines, whatever the terminal did with
// its cells: after a size change, or when the terminal comes back to us.
void repaintScreen(Screen& screen);
// Sends everything pending in one write, with the cursor where it belongs.
void flushScreen(Screen& screen);
// Gives the terminal back: the label line blank, the whole screen as its
// scrolling region again, the cursor at the start of an empty row.
void releaseScreen(Screen& screen);

// The window has a label line on its bottom row, under the text area.
inline bool hasLabelLine(const Screen& screen) {
  return screen.rows >= kLabelLineRowsMin;
}
// The row (0-based) of the text area's last row.
inline int lastTextRow(const Screen& screen) {
  return hasLabelLine(screen) ? screen.rows - 2 : screen.rows - 1;
}
// One row of the screen as it is shown, trailing blanks removed (for tests).
std::string rowText(const Screen& screen, int row);

}  // namespace placegen
