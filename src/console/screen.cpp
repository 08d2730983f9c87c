#include "console/screen.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/control_sequences.h"
#include "values/code_page.h"

namespace placegen {

namespace {

// The function-key label line: ten labels, eight columns each.
constexpr int kLabelCount = 10;
constexpr int kLabelWidth = 8;

// What the screen holds of its lines: 128 KiB of bytes, and records for
// twice the lines a text area can show, so that giving way to new lines is
// rare. The dialogue's densest text, refused answers of 255 bytes after
// their prompt, each followed by an empty row and "Redo from start", takes
// under 100 bytes a row: what the largest text area shows always fits.
constexpr std::size_t kTextHeld = 128 * 1024;
constexpr std::size_t kLinesHeld = 2 * static_cast<std::size_t>(kShownRowsMax);
// A place of a line that nothing was written to (the dialogue never writes
// byte 0): the line before it shows through there.
constexpr unsigned char kUnwritten = 0;

// The size the screen takes: at least one row and one column, at most the
// most any real terminal shows (screen.h).
ScreenSize shownSize(ScreenSize reported) {
  return {std::clamp(reported.rows, 1, kShownRowsMax),
          std::clamp(reported.columns, 1, kShownColumnsMax)};
}

std::size_t width(const Screen& screen) {
  return static_cast<std::size_t>(screen.columns);
}

long long asRow(std::size_t rows) {
  return static_cast<long long>(rows);
}

// A line's own bytes without the blanks and unwritten places at its end.
std::size_t filledLength(const Screen& screen, const ScreenLine& line) {
  std::size_t length = line.length;
  while (length > 0 && (screen.text[line.start + length - 1] == ' ' ||
                        screen.text[line.start + length - 1] == kUnwritten)) {
    --length;
  }
  return length;
}

// Where the line after a line that ended starts at the current width: the
// row below the one its line end came on.
std::size_t splitOf(const Screen& screen, const ScreenLine& line) {
  const std::size_t w = width(screen);
  return (line.end / w + 1) * w;
}

// Whether a line's places may show the line before it (it has one kept).
bool carries(const Screen& screen, std::size_t index) {
  return index > 0 && screen.lines[index].carried > 0;
}

// The byte a line shows at a place at the current width: its own where it
// wrote one, else what the line before it holds there past its line end
// (kUnwritten: nothing, a blank).
unsigned char shownByte(const Screen& screen, std::size_t index, std::size_t place) {
  for (;;) {
    const ScreenLine& line = screen.lines[index];
    if (place < line.length) {
      const unsigned char own = screen.text[line.start + place];
      if (own != kUnwritten) return own;
    }
    if (!carries(screen, index) || place >= line.carried) return kUnwritten;
    --index;
    place += splitOf(screen, screen.lines[index]);
  }
}

// The places a line shows at the current width, blanks at the end left
// out: its own bytes and what it shows of the lines before it.
std::size_t shownLength(const Screen& screen, std::size_t index) {
  // From the first line of the chain that shows nothing of the one before.
  std::size_t first = index;
  while (carries(screen, first) &&
         screen.lines[first].carried > filledLength(screen, screen.lines[first]))
    --first;
  std::size_t length = filledLength(screen, screen.lines[first]);
  for (std::size_t at = first + 1; at <= index; ++at) {
    const std::size_t split = splitOf(screen, screen.lines[at - 1]);
    const std::size_t below =
        length > split ? std::min(length - split, screen.lines[at].carried) : 0;
    length = std::max(filledLength(screen, screen.lines[at]), below);
  }
  return length;
}

// The rows a line takes at the current width: those up to the row of its
// line end; the last line's, those up to the cursor's row or as many as it
// shows bytes for, whichever are more.
long long rowsOf(const Screen& screen, std::size_t index) {
  const ScreenLine& line = screen.lines[index];
  const std::size_t w = width(screen);
  if (index + 1 < screen.lines.size()) return asRow(line.end / w + 1);
  return asRow(std::max((shownLength(screen, index) + w - 1) / w, screen.lineCursor / w + 1));
}

// The cursor's row with the line laid out as it is: below the text area only
// between a change and the scrolling that follows it.
long long cursorLineRow(const Screen& screen) {
  return screen.lineTop + asRow(screen.lineCursor / width(screen));
}

void showCursor(Screen& screen) {
  screen.cursorRow = static_cast<int>(
      std::clamp(cursorLineRow(screen), 0LL, static_cast<long long>(lastTextRow(screen))));
  screen.cursorColumn = static_cast<int>(screen.lineCursor % width(screen));
}

void appendCursorMove(Screen& screen, int row, int column) {
  sequence::appendCursorPosition(screen.pending, row + 1, column + 1);
  screen.terminalRow = row;
  screen.terminalColumn = column;
}

// Without UTF-8 only plain ASCII can be shown as it is.
void appendGlyph(Screen& screen, unsigned char byte) {
  appendShownByte(screen.pending, byte, screen.utf8 ? GlyphShowing::Utf8 : GlyphShowing::AsciiOnly);
}

void appendScrollRegion(Screen& screen) {
  // The bottom row stays out of the scrolling region; a window too small for
  // a region above it scrolls as a whole. Either setting homes the
  // terminal's cursor.
  if (hasLabelLine(screen)) {
    sequence::appendScrollRegion(screen.pending, 1, screen.rows - 1);
  } else {
    screen.pending += sequence::kWholeScreenRegion;
  }
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
}

// The bytes one row of a line shows, laid out in out (kShownColumnsMax
// bytes), trailing blanks left out: a view of out.
std::string_view rowBytes(const Screen& screen, std::size_t index, std::size_t row, char* out) {
  const std::size_t w = width(screen);
  // No place at or past the line's bytes and what it carries holds any.
  const ScreenLine& line = screen.lines[index];
  const std::size_t reach = std::max(line.length, line.carried);
  if (row * w >= reach) return {};
  const std::size_t columns = std::min(w, reach - row * w);
  std::size_t length = 0;
  for (std::size_t column = 0; column < columns; ++column) {
    const unsigned char byte = shownByte(screen, index, row * w + column);
    out[column] = byte == kUnwritten ? ' ' : static_cast<char>(byte);
    if (out[column] != ' ') length = column + 1;
  }
  return {out, length};
}

void drawRow(Screen& screen, std::string_view bytes, int row) {
  if (bytes.empty()) return;
  appendCursorMove(screen, row, 0);
  for (const char c : bytes) appendGlyph(screen, static_cast<unsigned char>(c));
  // After the last column the terminal waits to wrap: its cursor counts as unknown.
  const int length = static_cast<int>(bytes.size());
  screen.terminalColumn = length < screen.columns ? length : -1;
}

// A row of the cursor's line that a scroll brought onto the text area:
// rows of a line taller than the text area hold text there.
void drawLineRow(Screen& screen, int screenRow) {
  const long long row = screenRow - screen.lineTop;
  if (row >= 0) {
    char bytes[kShownColumnsMax];
    drawRow(screen, rowBytes(screen, screen.lines.size() - 1, static_cast<std::size_t>(row), bytes),
            screenRow);
  }
}

void scrollTextArea(Screen& screen, long long count) {
  const int last = lastTextRow(screen);
  for (long long step = 0; step < count; ++step) {
    --screen.lineTop;
    ++screen.scrolls;
    if (screen.started) {
      // A line feed on the bottom margin scrolls the region by one row.
      appendCursorMove(screen, last, 0);
      screen.pending += '\n';
      drawLineRow(screen, last);
    }
  }
}

// The text area moved down, for a cursor whose row of a tall line is above it.
void scrollTextAreaDown(Screen& screen, long long count) {
  for (long long step = 0; step < count; ++step) {
    ++screen.lineTop;
    // A reverse index on the top margin scrolls the region down by one row.
    appendCursorMove(screen, 0, 0);
    screen.pending += sequence::kReverseIndex;
    drawLineRow(screen, 0);
  }
}

// Brings the cursor's row back onto the text area after a change moved it
// below, or above it (a line taller than the text area, edited there).
void followCursor(Screen& screen) {
  const long long row = cursorLineRow(screen);
  const long long below = row - lastTextRow(screen);
  if (below > 0) scrollTextArea(screen, below);
  if (row < 0 && screen.started) scrollTextAreaDown(screen, -row);
  showCursor(screen);
}

// Starts a line after the last one; when every record is taken, the older
// half of them gives way.
void addLine(Screen& screen, ScreenLine line) {
  if (screen.lines.size() == kLinesHeld) {
    screen.lines.erase(screen.lines.begin(),
                       screen.lines.begin() + static_cast<std::ptrdiff_t>(kLinesHeld / 2));
    screen.linesGivenUp = true;
  }
  screen.lines.push_back(line);
}

// The first line that reaches the text area as the lines are laid out.
std::size_t firstShownLine(const Screen& screen) {
  std::size_t index = screen.lines.size() - 1;
  long long top = screen.lineTop;
  while (index > 0 && top > 0) top -= rowsOf(screen, --index);
  return index;
}

// Room for the last line to hold length bytes: the oldest lines give way
// until the rest take half of the store at most, but those that show stay
// while the store holds them (a resize there and back shows them again), and
// the bytes move to its start. False when the store cannot hold that much of
// one line.
bool makeRoom(Screen& screen, std::size_t length) {
  if (screen.lines.back().start + length <= screen.text.size()) return true;
  if (length > screen.text.size()) return false;
  const std::size_t end = screen.lines.back().start + length;
  std::size_t first = screen.lines.size() - 1;
  while (first > 0 && end - screen.lines[first - 1].start <= screen.text.size() / 2) --first;
  const std::size_t shown = firstShownLine(screen);
  while (first > shown && end - screen.lines[first - 1].start <= screen.text.size()) --first;
  const std::size_t from = screen.lines[first].start;
  const ScreenLine& last = screen.lines.back();
  std::memmove(screen.text.data(), screen.text.data() + from, last.start + last.length - from);
  screen.lines.erase(screen.lines.begin(),
                     screen.lines.begin() + static_cast<std::ptrdiff_t>(first));
  for (ScreenLine& line : screen.lines) line.start -= from;
  // The first line kept has no line before it to show.
  screen.lines.front().carried = 0;
  if (first > 0) screen.linesGivenUp = true;
  return true;
}

// A byte at a place of the last line; the places before it that held none
// stay unwritten. A byte past what the store can hold is shown, not kept.
void storeByte(Screen& screen, std::size_t place, unsigned char byte) {
  if (place >= screen.lines.back().length) {
    if (!makeRoom(screen, place + 1)) return;
    ScreenLine& line = screen.lines.back();
    std::fill(screen.text.begin() + static_cast<std::ptrdiff_t>(line.start + line.length),
              screen.text.begin() + static_cast<std::ptrdiff_t>(line.start + place), kUnwritten);
    line.length = place + 1;
  }
  screen.text[screen.lines.back().start + place] = byte;
}

// The line end in the lines alone: the cursor goes to the start of the row
// below the one it shows on. The line keeps its bytes; the next line shows
// what it holds from that row on wherever nothing overwrote it, at any
// width, as a run at that width would have left it.
void breakLine(Screen& screen) {
  const std::size_t w = width(screen);
  // A cursor above the text area shows on its top row.
  const std::size_t row =
      std::max(screen.lineCursor / w, static_cast<std::size_t>(std::max(0LL, -screen.lineTop)));
  ScreenLine& line = screen.lines.back();
  // The farthest place the line shows a byte at, at any width.
  const std::size_t reach = std::max(filledLength(screen, line), line.carried);
  line.end = std::max(screen.lineCursor, row * w);
  // At any width the next line starts at least one place past the line end.
  const ScreenLine next{line.start + line.length, 0, 0,
                        reach > line.end + 1 ? reach - (line.end + 1) : 0};
  screen.lineTop += asRow(row) + 1;
  screen.lineCursor = 0;
  addLine(screen, next);
}

// Bytes at the cursor's place in its line, shown where they reach the text
// area.
void writeBytes(Screen& screen, std::string_view bytes) {
  const std::size_t w = width(screen);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    storeByte(screen, screen.lineCursor, byte);
    const long long row = cursorLineRow(screen);
    const bool shown = !screen.started || row >= 0;
    if (shown) {
      const int column = static_cast<int>(screen.lineCursor % w);
      if (screen.started && (screen.terminalRow != row || screen.terminalColumn != column)) {
        appendCursorMove(screen, static_cast<int>(row), column);
      }
      appendGlyph(screen, byte);
      ++screen.terminalColumn;
    }
    if (++screen.lineCursor % w == 0) {
      // The console moves on at once after the last column; the terminal
      // would wait for the next character, so its cursor counts as unknown.
      if (shown) screen.terminalColumn = -1;
      followCursor(screen);
    }
  }
  showCursor(screen);
}

// Calls show(line's index, row in the line, screen row) for every row of the
// text area that a line reaches, top to bottom.
template <typename Show>
void forEachShownRow(const Screen& screen, Show show) {
  const long long last = lastTextRow(screen);
  std::size_t index = screen.lines.size() - 1;
  long long top = screen.lineTop;
  while (index > 0 && top > 0) top -= rowsOf(screen, --index);
  for (; index < screen.lines.size() && top <= last; ++index) {
    const long long rows = rowsOf(screen, index);
    for (long long row = std::max(0LL, -top); row < rows && top + row <= last; ++row) {
      show(index, static_cast<std::size_t>(row), static_cast<int>(top + row));
    }
    top += rows;
  }
}

bool cursorRowIsBlank(const Screen& screen) {
  const long long row = screen.cursorRow - screen.lineTop;
  char bytes[kShownColumnsMax];
  return row < 0 ||
         rowBytes(screen, screen.lines.size() - 1, static_cast<std::size_t>(row), bytes).empty();
}

// The label line's text, its blanks at the end left off, laid out in out
// (kShownColumnsMax bytes) with no memory of its own: the endings blank the
// line when none may be left. Returns its length.
int layOutLabelLine(const Screen& screen, char* out) {
  int length = 0;
  if (!screen.labelsShown) return length;
  for (int label = 1; label <= kLabelCount; ++label) {
    char number[4];
    const int size =
        static_cast<int>(std::to_chars(number, number + sizeof number, label).ptr - number);
    const int at = (label - 1) * kLabelWidth;
    if (at + size > screen.columns) break;
    while (length < at) out[length++] = ' ';
    for (int i = 0; i < size; ++i) out[length++] = number[i];
  }
  return length;
}

void drawLabelLine(Screen& screen) {
  if (!hasLabelLine(screen)) {
    if (screen.platform != nullptr) screen.platform->setLabelLineRow(-1);
    return;
  }
  char line[kShownColumnsMax];
  int shown = layOutLabelLine(screen, line);
  appendCursorMove(screen, screen.rows - 1, 0);
  screen.pending += sequence::kEraseLine;
  // Writing the last column would leave the terminal waiting to wrap; the
  // label line never needs it.
  if (shown >= screen.columns) shown = screen.columns - 1;
  screen.pending.append(line, static_cast<std::size_t>(shown));
  screen.terminalColumn = shown;
  if (screen.platform != nullptr)
    screen.platform->setLabelLineRow(screen.labelsShown ? screen.rows - 1 : -1);
}

// The lines laid out at the current size as a run at this size would have
// drawn them since the clear: from the top of the text area when they fit,
// else with the cursor's line ending on its last row. Before the first
// clear the cursor keeps its row.
void layOutLines(Screen& screen) {
  const long long last = lastTextRow(screen);
  const long long ownRows = rowsOf(screen, screen.lines.size() - 1);
  if (!screen.started) {
    screen.lineTop = std::min(static_cast<long long>(screen.cursorRow), last) -
                     asRow(screen.lineCursor / width(screen));
    return;
  }
  long long rowsAbove = 0;
  for (std::size_t index = screen.lines.size() - 1; index > 0 && rowsAbove + ownRows <= last + 1;)
    rowsAbove += rowsOf(screen, --index);
  const bool fits = !screen.linesGivenUp && rowsAbove + ownRows <= last + 1;
  screen.lineTop = fits ? rowsAbove : last + 1 - ownRows;
}

void startLines(Screen& screen) {
  screen.lines.clear();
  screen.lines.push_back({});
  screen.linesGivenUp = false;
  screen.lineCursor = 0;
}

}  // namespace

void startScreen(Screen& screen, Platform& platform) {
  screen.platform = &platform;
  screen.pending.setDrain(terminalDrain(platform));
  const ScreenSize size = shownSize(platform.screenSize());
  screen.rows = size.rows;
  screen.columns = size.columns;
  screen.text.assign(kTextHeld, ' ');
  screen.lines.reserve(kLinesHeld);
  startLines(screen);
  screen.lineTop = lastTextRow(screen);
  showCursor(screen);
  screen.utf8 = platform.terminalUsesUtf8();
}

void clearScreen(Screen& screen) {
  const bool resized = refreshScreenSize(screen);
  if (!screen.started || resized) {
    screen.started = true;
    appendScrollRegion(screen);
  }
  startLines(screen);
  screen.lineTop = 0;
  screen.pending += sequence::kClearAll;
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
  if (screen.labelsShown) drawLabelLine(screen);
  showCursor(screen);
}

void putText(Screen& screen, std::string_view bytes) {
  // A cursor above the text area shows on its top row, and writes there.
  if (cursorLineRow(screen) < 0) {
    screen.lineCursor = static_cast<std::size_t>(-screen.lineTop) * width(screen) +
                        screen.lineCursor % width(screen);
  }
  writeBytes(screen, bytes);
}

void putLineText(Screen& screen, std::size_t place, std::string_view bytes) {
  moveInLine(screen, place);
  writeBytes(screen, bytes);
}

void putLineEnd(Screen& screen) {
  if (!screen.started) screen.pending += "\r\n";
  breakLine(screen);
  followCursor(screen);
}

void moveInLine(Screen& screen, std::size_t place) {
  screen.lineCursor = place;
  followCursor(screen);
}

void ringBell(Screen& screen) {
  screen.pending += '\a';
}

void toggleLabelLine(Screen& screen) {
  screen.labelsShown = !screen.labelsShown;
  if (screen.started) drawLabelLine(screen);
}

bool refreshScreenSize(Screen& screen) {
  if (screen.platform == nullptr) return false;
  const ScreenSize size = shownSize(screen.platform->screenSize());
  if (size.rows == screen.rows && size.columns == screen.columns) return false;
  const int cursorRowBefore = screen.cursorRow;
  screen.rows = size.rows;
  screen.columns = size.columns;
  layOutLines(screen);
  // A line taller than the text area shows from the cursor's row.
  if (screen.started && cursorLineRow(screen) < 0) screen.lineTop -= cursorLineRow(screen);
  showCursor(screen);
  if (screen.cursorRow < cursorRowBefore) {
    screen.scrolls += static_cast<std::uint64_t>(cursorRowBefore - screen.cursorRow);
  }
  return true;
}

void repaintScreen(Screen& screen) {
  if (!screen.started) return;
  appendScrollRegion(screen);
  screen.pending += sequence::kClearAll;
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
  forEachShownRow(screen, [&screen](std::size_t index, std::size_t row, int screenRow) {
    char bytes[kShownColumnsMax];
    drawRow(screen, rowBytes(screen, index, row, bytes), screenRow);
  });
  if (screen.labelsShown) drawLabelLine(screen);
}

void flushScreen(Screen& screen) {
  if (screen.started &&
      (screen.terminalRow != screen.cursorRow || screen.terminalColumn != screen.cursorColumn)) {
    appendCursorMove(screen, screen.cursorRow, screen.cursorColumn);
  }
  screen.pending.flush();
}

// Whoever continues after us starts on a row of their own.
void endOnEmptyRow(Screen& screen) {
  if (!screen.started) {
    if (screen.cursorColumn != 0) putLineEnd(screen);
    return;
  }
  // Each line end at the last text row scrolls a blank row in.
  for (int step = 0; step < screen.rows; ++step) {
    if (screen.cursorColumn == 0 && cursorRowIsBlank(screen)) return;
    putLineEnd(screen);
  }
}

void releaseScreen(Screen& screen) {
  endOnEmptyRow(screen);
  if (screen.started) {
    if (screen.labelsShown) {
      screen.labelsShown = false;
      drawLabelLine(screen);
    }
    flushScreen(screen);
    screen.pending += sequence::kSaveCursor;
    screen.pending += sequence::kWholeScreenRegion;
    screen.pending += sequence::kRestoreCursor;
    screen.terminalRow = screen.terminalColumn = -1;
  }
  screen.pending.flush();
}

std::string rowText(const Screen& screen, int row) {
  if (hasLabelLine(screen) && row == screen.rows - 1) {
    char line[kShownColumnsMax];
    return std::string(line, static_cast<std::size_t>(layOutLabelLine(screen, line)));
  }
  std::string text;
  if (screen.lines.empty()) return text;  // never started
  forEachShownRow(screen, [&](std::size_t index, std::size_t lineRow, int screenRow) {
    char bytes[kShownColumnsMax];
    if (screenRow == row) text = rowBytes(screen, index, lineRow, bytes);
  });
  return text;
}

}  // namespace placegen
