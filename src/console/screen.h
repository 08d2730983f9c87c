// The console screen as the program sees it: a grid of byte cells, the
// cursor, and the text area (every row but the bottom one) that scrolls up
// when a line end or text runs past its last row. Every change is kept in the
// grid and turned into terminal control sequences, which go out in one write
// per flush.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace placegen {

// The most rows and columns the grid takes from the size the terminal
// reports: more than any display in use shows with a legible font (an 8K
// panel in 4x8-pixel cells: 1920 columns, or 960 rows standing on its side),
// so that a bogus report (65535x65535 would ask for 4 GiB) costs at most
// 2 MB. A larger terminal is drawn in its top-left part, as consistently as
// a smaller one: every wrap and scroll there is the program's own.
inline constexpr int kShownRowsMax = 1000;
inline constexpr int kShownColumnsMax = 2000;

struct Screen {
  Platform* platform = nullptr;
  int rows = 25;
  int columns = 80;
  std::vector<unsigned char> cells;  // rows * columns, row by row
  int cursorRow = 0;                 // 0-based, as the program sees it
  int cursorColumn = 0;
  // Until the first clear the screen belongs to whoever ran us: text goes out
  // plainly and the terminal wraps and scrolls it itself.
  bool started = false;
  bool labelsShown = false;
  bool utf8 = true;  // show bytes as code page 437 glyphs in UTF-8
  // Times the text area has scrolled: a caller that remembered a row moves it
  // up by the difference.
  std::uint64_t scrolls = 0;
  // Where the terminal's own cursor stands, or -1 when unknown.
  int terminalRow = -1;
  int terminalColumn = -1;
  std::string pending;  // control sequences and glyphs not yet written
};

void startScreen(Screen& screen, Platform& platform);
void clearScreen(Screen& screen);
// Writes bytes at the cursor, each shown as its glyph, wrapping at the right
// edge and scrolling at the bottom of the text area.
void putText(Screen& screen, std::string_view bytes);
// Cursor to the first column of the next row, scrolling when needed.
void putLineEnd(Screen& screen);
void setCursor(Screen& screen, int row, int column);
void ringBell(Screen& screen);
void toggleLabelLine(Screen& screen);
// Picks up a changed terminal size in the grid, keeping the cursor's row in
// the text area; true if it changed. Nothing is sent: repaintScreen shows it.
bool refreshScreenSize(Screen& screen);
// Draws the whole screen again from the grid, whatever the terminal did with
// its cells: after a size change, or when the terminal comes back to us.
void repaintScreen(Screen& screen);
// The grid alone, for a repaint to show: the text area moves up by count
// rows (counted as scrolling), and bytes are laid out from a cell as putText
// would lay them, rows outside the text area left out.
void shiftTextAreaUp(Screen& screen, int count);
void storeText(Screen& screen, long long row, long long column, std::string_view bytes);
// Sends everything pending in one write, with the cursor where it belongs.
void flushScreen(Screen& screen);
// Gives the terminal back: the label line blank, the whole screen as its
// scrolling region again, the cursor at the start of an empty row.
void releaseScreen(Screen& screen);

// The row (0-based) of the text area's last row.
inline int lastTextRow(const Screen& screen) {
  return screen.rows - 2;
}
unsigned char cellAt(const Screen& screen, int row, int column);
// One row of the grid as text, trailing blanks removed (for tests).
std::string rowText(const Screen& screen, int row);

}  // namespace placegen
