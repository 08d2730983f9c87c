#include "console/screen.h"

#include <algorithm>

#include "platform/control_sequences.h"
#include "values/code_page.h"

namespace placegen {

namespace {

// The function-key label line: ten labels, eight columns each.
constexpr int kLabelCount = 10;
constexpr int kLabelWidth = 8;

// The size the grid takes: at least a text row and the bottom row, at most
// the most any real terminal shows (screen.h).
ScreenSize shownSize(ScreenSize reported) {
  return {std::clamp(reported.rows, 2, kShownRowsMax),
          std::clamp(reported.columns, 1, kShownColumnsMax)};
}

unsigned char& cell(Screen& screen, int row, int column) {
  return screen.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(screen.columns) +
                      static_cast<std::size_t>(column)];
}

void appendCursorMove(Screen& screen, int row, int column) {
  sequence::appendCursorPosition(screen.pending, row + 1, column + 1);
  screen.terminalRow = row;
  screen.terminalColumn = column;
}

void appendGlyph(Screen& screen, unsigned char byte) {
  if (screen.utf8) {
    screen.pending += glyphFor(byte);
  } else {
    // Without UTF-8 only plain ASCII can be shown as it is.
    screen.pending += (byte >= 32 && byte < 127) ? static_cast<char>(byte) : '?';
  }
}

void appendScrollRegion(Screen& screen) {
  // The bottom row stays out of the scrolling region; setting the region
  // homes the terminal's cursor.
  sequence::appendScrollRegion(screen.pending, 1, std::max(1, screen.rows - 1));
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
}

void scrollTextArea(Screen& screen) {
  shiftTextAreaUp(screen, 1);
  const int last = lastTextRow(screen);
  if (screen.started) {
    // A line feed on the bottom margin scrolls the region by one row.
    appendCursorMove(screen, last, 0);
    screen.pending += '\n';
  }
}

void moveDownOneRow(Screen& screen) {
  if (screen.cursorRow >= lastTextRow(screen)) {
    scrollTextArea(screen);
    screen.cursorRow = lastTextRow(screen);
  } else {
    ++screen.cursorRow;
  }
}

bool rowIsBlank(const Screen& screen, int row) {
  for (int column = 0; column < screen.columns; ++column) {
    if (cellAt(screen, row, column) != ' ') return false;
  }
  return true;
}

// One row of the grid as it stands, trailing blanks left out.
void drawRow(Screen& screen, int row) {
  int length = screen.columns;
  while (length > 0 && cellAt(screen, row, length - 1) == ' ') --length;
  if (length == 0) return;
  appendCursorMove(screen, row, 0);
  for (int column = 0; column < length; ++column) appendGlyph(screen, cellAt(screen, row, column));
  // After the last column the terminal waits to wrap: its cursor counts as unknown.
  screen.terminalColumn = length < screen.columns ? length : -1;
}

void drawLabelLine(Screen& screen) {
  const int bottom = screen.rows - 1;
  std::string line(static_cast<std::size_t>(screen.columns), ' ');
  if (screen.labelsShown) {
    for (int label = 1; label <= kLabelCount; ++label) {
      const std::string number = std::to_string(label);
      const auto at = static_cast<std::size_t>((label - 1) * kLabelWidth);
      if (at + number.size() <= line.size()) line.replace(at, number.size(), number);
    }
  }
  for (int column = 0; column < screen.columns; ++column) {
    cell(screen, bottom, column) =
        static_cast<unsigned char>(line[static_cast<std::size_t>(column)]);
  }
  appendCursorMove(screen, bottom, 0);
  screen.pending += sequence::kEraseLine;
  std::string_view shown(line);
  shown = shown.substr(0, shown.find_last_not_of(' ') + 1);
  // Writing the last column would leave the terminal waiting to wrap; the
  // label line never needs it.
  if (static_cast<int>(shown.size()) >= screen.columns) shown = shown.substr(0, shown.size() - 1);
  screen.pending += shown;
  screen.terminalColumn = static_cast<int>(shown.size());
  if (screen.platform != nullptr)
    screen.platform->setLabelLineRow(screen.labelsShown ? bottom : -1);
}

}  // namespace

void startScreen(Screen& screen, Platform& platform) {
  screen.platform = &platform;
  const ScreenSize size = shownSize(platform.screenSize());
  screen.rows = size.rows;
  screen.columns = size.columns;
  screen.cells.assign(
      static_cast<std::size_t>(screen.rows) * static_cast<std::size_t>(screen.columns), ' ');
  screen.cursorRow = lastTextRow(screen);
  screen.cursorColumn = 0;
  screen.utf8 = platform.terminalUsesUtf8();
}

void clearScreen(Screen& screen) {
  const bool resized = refreshScreenSize(screen);
  if (!screen.started || resized) {
    screen.started = true;
    appendScrollRegion(screen);
  }
  std::fill(screen.cells.begin(), screen.cells.end(), ' ');
  screen.pending += sequence::kClearAll;
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
  if (screen.labelsShown) drawLabelLine(screen);
  screen.cursorRow = 0;
  screen.cursorColumn = 0;
}

void putText(Screen& screen, std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    cell(screen, screen.cursorRow, screen.cursorColumn) = byte;
    if (screen.started &&
        (screen.terminalRow != screen.cursorRow || screen.terminalColumn != screen.cursorColumn)) {
      appendCursorMove(screen, screen.cursorRow, screen.cursorColumn);
    }
    appendGlyph(screen, byte);
    ++screen.terminalColumn;
    if (++screen.cursorColumn == screen.columns) {
      // The console moves on at once after the last column; the terminal
      // would wait for the next character, so its cursor counts as unknown.
      screen.cursorColumn = 0;
      screen.terminalColumn = -1;
      if (!screen.started) {
        if (screen.cursorRow < lastTextRow(screen)) ++screen.cursorRow;
      } else {
        moveDownOneRow(screen);
      }
    }
  }
}

void putLineEnd(Screen& screen) {
  if (!screen.started) {
    screen.pending += "\r\n";
    screen.cursorColumn = 0;
    if (screen.cursorRow < lastTextRow(screen)) ++screen.cursorRow;
    return;
  }
  screen.cursorColumn = 0;
  moveDownOneRow(screen);
}

void setCursor(Screen& screen, int row, int column) {
  screen.cursorRow = std::clamp(row, 0, lastTextRow(screen));
  screen.cursorColumn = std::clamp(column, 0, screen.columns - 1);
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
  const int rows = size.rows;
  const int columns = size.columns;
  if (rows == screen.rows && columns == screen.columns) return false;
  // The text moves up as far as the cursor's row needs to stay in the text
  // area; that counts as scrolling. The label line is drawn anew.
  const int shift = std::max(0, screen.cursorRow - (rows - 2));
  std::vector<unsigned char> cells(
      static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), ' ');
  for (int row = shift; row <= lastTextRow(screen) && row - shift <= rows - 2; ++row) {
    for (int column = 0; column < std::min(columns, screen.columns); ++column) {
      cells[static_cast<std::size_t>(row - shift) * static_cast<std::size_t>(columns) +
            static_cast<std::size_t>(column)] = cell(screen, row, column);
    }
  }
  screen.cells = std::move(cells);
  screen.rows = rows;
  screen.columns = columns;
  screen.scrolls += static_cast<std::uint64_t>(shift);
  screen.cursorRow = std::min(screen.cursorRow - shift, lastTextRow(screen));
  screen.cursorColumn = std::min(screen.cursorColumn, columns - 1);
  return true;
}

void repaintScreen(Screen& screen) {
  if (!screen.started) return;
  appendScrollRegion(screen);
  screen.pending += sequence::kClearAll;
  screen.terminalRow = 0;
  screen.terminalColumn = 0;
  for (int row = 0; row <= lastTextRow(screen); ++row) drawRow(screen, row);
  if (screen.labelsShown) drawLabelLine(screen);
}

void shiftTextAreaUp(Screen& screen, int count) {
  if (count <= 0) return;
  const int rows = lastTextRow(screen) + 1;
  const int kept = std::max(0, rows - count);
  const auto width = static_cast<std::ptrdiff_t>(screen.columns);
  const auto begin = screen.cells.begin();
  std::copy(begin + width * (rows - kept), begin + width * rows, begin);
  std::fill(begin + width * kept, begin + width * rows, ' ');
  screen.scrolls += static_cast<std::uint64_t>(count);
}

void storeText(Screen& screen, long long row, long long column, std::string_view bytes) {
  long long at = row * screen.columns + column;
  for (const char c : bytes) {
    const long long cellRow = at >= 0 ? at / screen.columns : -1;
    if (cellRow <= lastTextRow(screen) && cellRow >= 0) {
      cell(screen, static_cast<int>(cellRow), static_cast<int>(at % screen.columns)) =
          static_cast<unsigned char>(c);
    }
    ++at;
  }
}

void flushScreen(Screen& screen) {
  if (screen.started &&
      (screen.terminalRow != screen.cursorRow || screen.terminalColumn != screen.cursorColumn)) {
    appendCursorMove(screen, screen.cursorRow, screen.cursorColumn);
  }
  if (screen.pending.empty() || screen.platform == nullptr) return;
  screen.platform->writeTerminal(screen.pending);
  screen.pending.clear();
}

// Whoever continues after us starts on a row of their own.
void endOnEmptyRow(Screen& screen) {
  if (!screen.started) {
    if (screen.cursorColumn != 0) putLineEnd(screen);
    return;
  }
  // Each line end at the last text row scrolls a blank row in.
  for (int step = 0; step < screen.rows; ++step) {
    if (screen.cursorColumn == 0 && rowIsBlank(screen, screen.cursorRow)) return;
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
  if (screen.platform != nullptr && !screen.pending.empty()) {
    screen.platform->writeTerminal(screen.pending);
    screen.pending.clear();
  }
}

unsigned char cellAt(const Screen& screen, int row, int column) {
  return screen.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(screen.columns) +
                      static_cast<std::size_t>(column)];
}

std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 0; column < screen.columns; ++column)
    text += static_cast<char>(cellAt(screen, row, column));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace placegen
