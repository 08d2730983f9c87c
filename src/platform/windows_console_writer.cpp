#include "platform/windows_console_writer.h"

#include <algorithm>

#include "platform/control_sequences.h"

namespace placegen {

namespace {

constexpr int kFallbackRows = 25;
constexpr int kFallbackColumns = 80;
// The bell. Beep rather than the character 7, which wine's console drops
// (its Beep rings the terminal's bell).
constexpr DWORD kBellHertz = 800;
constexpr DWORD kBellMilliseconds = 100;
constexpr int kParameterValueMax = 9999;  // larger numbers stay at this value

CONSOLE_SCREEN_BUFFER_INFO bufferInfo(HANDLE terminal) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(terminal, &info)) {
    info.dwSize = {kFallbackColumns, kFallbackRows};
    info.srWindow = {0, 0, kFallbackColumns - 1, kFallbackRows - 1};
    info.wAttributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  }
  return info;
}

int windowRows(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  return info.srWindow.Bottom - info.srWindow.Top + 1;
}
int windowColumns(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  return info.srWindow.Right - info.srWindow.Left + 1;
}

// Cursor to a cell of the window (0-based, clamped to it).
void placeCursor(HANDLE terminal, const CONSOLE_SCREEN_BUFFER_INFO& info, int row, int column) {
  row = std::clamp(row, 0, windowRows(info) - 1);
  column = std::clamp(column, 0, windowColumns(info) - 1);
  SetConsoleCursorPosition(terminal, {static_cast<SHORT>(info.srWindow.Left + column),
                                      static_cast<SHORT>(info.srWindow.Top + row)});
}

// Blanks whole rows of the buffer, from a window row on.
void blankRows(HANDLE terminal, const CONSOLE_SCREEN_BUFFER_INFO& info, int row, int count) {
  const COORD start{0, static_cast<SHORT>(info.srWindow.Top + row)};
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(count);
  DWORD done = 0;
  FillConsoleOutputCharacterW(terminal, L' ', cells, start, &done);
  FillConsoleOutputAttribute(terminal, info.wAttributes, cells, start, &done);
}

}  // namespace

ScreenSize consoleWindowSize(HANDLE terminal) {
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal);
  return {windowRows(info), windowColumns(info)};
}

void ConsoleWriter::write(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (parseState_) {
      case ParseState::Escape:
        takeEscapeByte(byte);
        break;
      case ParseState::Sequence:
        takeSequenceByte(byte);
        break;
      case ParseState::Text:
        takeTextByte(byte);
        break;
    }
  }
  flushText();
}

// The byte after ESC.
void ConsoleWriter::takeEscapeByte(unsigned char byte) {
  if (byte == sequence::kIntroducer) {
    parseState_ = ParseState::Sequence;
    parameters_[0] = parameters_[1] = 0;
    parameterCount_ = 0;
    return;
  }
  parseState_ = ParseState::Text;
  if (byte != sequence::kSaveCursorFinal && byte != sequence::kRestoreCursorFinal) return;
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  if (byte == sequence::kSaveCursorFinal) {
    savedRow_ = info.dwCursorPosition.Y - info.srWindow.Top;
    savedColumn_ = info.dwCursorPosition.X - info.srWindow.Left;
  } else {
    placeCursor(terminal_, info, savedRow_, savedColumn_);
  }
}

// The parameters of ESC [ up to the final byte, which does the sequence.
void ConsoleWriter::takeSequenceByte(unsigned char byte) {
  if (byte >= '0' && byte <= '9') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    int& value = parameters_[parameterCount_ - 1];
    value = std::min(value * 10 + (byte - '0'), kParameterValueMax);
  } else if (byte == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    if (parameterCount_ < 2) ++parameterCount_;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    parseState_ = ParseState::Text;
    doSequence(byte);
  }
}

// Text bytes are UTF-8; the control bytes among them act at once.
void ConsoleWriter::takeTextByte(unsigned char byte) {
  if (utf8_.inside()) {
    switch (utf8_.take(byte)) {
      case Utf8Reader::Step::Partial:
        return;
      case Utf8Reader::Step::Character:
        addCodePoint(utf8_.codePoint());
        return;
      case Utf8Reader::Step::Bad:
        addCodePoint(0xFFFD);  // a character cut short; the byte is itself
        break;
    }
  }
  if (byte == sequence::kEscape) {
    flushText();
    parseState_ = ParseState::Escape;
  } else if (byte == '\n') {
    flushText();
    doLineFeed();
  } else if (byte == '\a') {
    flushText();
    Beep(kBellHertz, kBellMilliseconds);
  } else if (byte == '\r' || (byte >= 0x20 && byte < 0x80)) {
    addCodePoint(byte);
  } else if (byte >= 0x80) {
    // A lead byte begins a character; a byte that begins none is dropped.
    static_cast<void>(utf8_.take(byte));
  }
}

void ConsoleWriter::addCodePoint(unsigned codePoint) {
  if (textLength_ + 2 > sizeof text_ / sizeof text_[0]) flushText();
  if (codePoint >= 0x10000) {
    codePoint -= 0x10000;
    text_[textLength_++] = static_cast<wchar_t>(0xD800 + (codePoint >> 10));
    text_[textLength_++] = static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
  } else {
    text_[textLength_++] = static_cast<wchar_t>(codePoint);
  }
}

void ConsoleWriter::flushText() {
  if (textLength_ == 0) return;
  writeWide(text_, textLength_);
  textLength_ = 0;
}

void ConsoleWriter::writeWide(const wchar_t* text, DWORD length) {
  DWORD written = 0;
  WriteConsoleW(terminal_, text, length, &written, nullptr);
}

void ConsoleWriter::doSequence(unsigned char final) {
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  const int first = parameterCount_ >= 1 ? parameters_[0] : 0;
  const int second = parameterCount_ >= 2 ? parameters_[1] : 0;
  switch (final) {
    case sequence::kCursorPositionFinal:
      placeCursor(terminal_, info, std::max(first, 1) - 1, std::max(second, 1) - 1);
      break;
    case sequence::kEraseInDisplayFinal:
      if (first == sequence::kWholeArea) blankRows(terminal_, info, 0, windowRows(info));
      break;
    case sequence::kEraseInLineFinal:
      if (first == sequence::kWholeArea)
        blankRows(terminal_, info, info.dwCursorPosition.Y - info.srWindow.Top, 1);
      break;
    case sequence::kScrollRegionFinal: {
      const int rows = windowRows(info);
      const int top = std::clamp(std::max(first, 1), 1, rows) - 1;
      const int bottom = std::clamp(second == 0 ? rows : second, 1, rows) - 1;
      hasRegion_ = bottom > top && !(top == 0 && bottom == rows - 1);
      regionTop_ = top;
      regionBottom_ = bottom;
      placeCursor(terminal_, info, 0, 0);
      break;
    }
    default:
      break;  // nothing else is sent
  }
}

// A line feed. Without a scrolling region the console does it (and scrolls
// its buffer at the bottom); with one, the region's rows move up.
void ConsoleWriter::doLineFeed() {
  if (!hasRegion_) {
    writeWide(L"\n", 1);
    return;
  }
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  const int row = info.dwCursorPosition.Y - info.srWindow.Top;
  const int column = info.dwCursorPosition.X - info.srWindow.Left;
  if (row != regionBottom_) {
    placeCursor(terminal_, info, row + 1, column);
    return;
  }
  const SHORT top = static_cast<SHORT>(info.srWindow.Top + regionTop_);
  const SHORT bottom = static_cast<SHORT>(info.srWindow.Top + regionBottom_);
  const SHORT right = static_cast<SHORT>(info.dwSize.X - 1);
  const SMALL_RECT moved{0, static_cast<SHORT>(top + 1), right, bottom};
  const SMALL_RECT clip{0, top, right, bottom};
  CHAR_INFO fill{};
  fill.Char.UnicodeChar = L' ';
  fill.Attributes = info.wAttributes;
  ScrollConsoleScreenBufferW(terminal_, &moved, &clip, {0, top}, &fill);
}

}  // namespace placegen
