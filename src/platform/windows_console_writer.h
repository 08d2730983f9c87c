// The screen's control sequences (control_sequences.h) carried out with the
// Console API, rather than passed on with ENABLE_VIRTUAL_TERMINAL_PROCESSING:
// consoles before Windows 10 have no such mode, and wine's console accepts
// the mode but passes the bytes to its terminal unparsed, so its own screen
// buffer no longer matches what shows.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/platform.h"
#include "values/utf8.h"

namespace placegen {

// The console window's size, or 25 by 80 when the console cannot tell.
ScreenSize consoleWindowSize(HANDLE terminal);

// Reads the screen's bytes, which may split a sequence or a character
// between two writes, and makes the console calls they stand for:
//   ESC [ row ; column H    cursor to the cell (1-based, in the window)
//   ESC [ 2 J               blank the window     ESC [ 2 K   blank the cursor's row
//   ESC [ top ; bottom r    the scrolling region (ESC [ r: none); homes the cursor
//   ESC 7, ESC 8            save and restore the cursor position
//   LF                      a row down; on the region's bottom row the region scrolls up
//   BEL                     the bell
//   CR, UTF-8 text          written with WriteConsoleW
class ConsoleWriter {
 public:
  explicit ConsoleWriter(HANDLE terminal) : terminal_(terminal) {}

  void write(std::string_view bytes);

 private:
  // Where the screen's control sequences stand between two writes.
  enum class ParseState { Text, Escape, Sequence };

  void takeEscapeByte(unsigned char byte);
  void takeSequenceByte(unsigned char byte);
  void takeTextByte(unsigned char byte);
  void writeWide(const wchar_t* text, DWORD length);
  void flushText();
  void addCodePoint(unsigned codePoint);
  void doSequence(unsigned char final);
  void doLineFeed();

  HANDLE terminal_;
  ParseState parseState_ = ParseState::Text;
  int parameters_[2] = {0, 0};
  int parameterCount_ = 0;
  Utf8Reader utf8_;         // the character being written
  bool hasRegion_ = false;  // a scrolling region is set (window rows regionTop_ to regionBottom_)
  int regionTop_ = 0;
  int regionBottom_ = 0;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  wchar_t text_[512] = {};
  DWORD textLength_ = 0;
};

}  // namespace placegen
