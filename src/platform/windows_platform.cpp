#ifdef _WIN32

#include "platform/windows_platform.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace placegen {

namespace {

constexpr DWORD kInputBlock = 64 * 1024;
constexpr std::size_t kWriteChunk = 64 * 1024;  // the most one WriteFile is given
constexpr std::size_t kOutputFlushAt = 64 * 1024;
constexpr int kFallbackRows = 25;
constexpr int kFallbackColumns = 80;
constexpr DWORD kPauseMilliseconds = 20;
// The bell. Beep rather than the character 7, which wine's console drops
// (its Beep rings the terminal's bell).
constexpr DWORD kBellHertz = 800;
constexpr DWORD kBellMilliseconds = 100;
// Cursor heights in per cent of the character cell: the thin cursor of the
// overwrite mode and the half-height block of the insert mode.
constexpr DWORD kThinCursor = 20;
constexpr DWORD kHalfBlockCursor = 50;
// The screen shows code page 437 glyphs; typed characters become bytes of
// the same code page, so what is typed is what is shown and stored.
constexpr UINT kGlyphCodePage = 437;
// Windows ends the process 5 seconds after a close event; the ending of the
// run gets most of that time.
constexpr DWORD kCloseWaitMilliseconds = 4000;
constexpr DWORD kRawInputOff =
    ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;

constexpr unsigned long kCtrlKeys = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
constexpr unsigned long kAltKeys = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;

// What the control handler (another thread) and the crash filter share with
// the run. The break keys arrive here as CTRL_C_EVENT or CTRL_BREAK_EVENT
// whenever the console still turns them into signals: Ctrl+Break always, and
// Ctrl+C where the console ignores the input mode (wine's terminal console
// sends it as SIGINT).
std::atomic<bool> gBreakPressed{false};
std::atomic<bool> gTerminateAsked{false};
HANDLE gWakeUp = nullptr;      // set by the handler: a wait for input looks at the flags
HANDLE gEnded = nullptr;       // set once the console is given back
HANDLE gMainThread = nullptr;  // its blocking read of a redirected input is cancelled
LPTOP_LEVEL_EXCEPTION_FILTER gEarlierCrashFilter = nullptr;

// The console's settings as found, for the ending and for a crash.
struct SavedConsole {
  HANDLE input = nullptr;
  DWORD inputMode = 0;
  bool inputModeChanged = false;
  UINT inputCodePage = 0;
  bool codePageChanged = false;
  HANDLE terminal = nullptr;
  CONSOLE_CURSOR_INFO cursor{};
  bool cursorChanged = false;
};
SavedConsole gSaved;

void putConsoleBack() {
  if (gSaved.cursorChanged) SetConsoleCursorInfo(gSaved.terminal, &gSaved.cursor);
  if (gSaved.inputModeChanged) SetConsoleMode(gSaved.input, gSaved.inputMode);
  if (gSaved.codePageChanged) SetConsoleCP(gSaved.inputCodePage);
  gSaved.cursorChanged = gSaved.inputModeChanged = gSaved.codePageChanged = false;
}

BOOL WINAPI onConsoleControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      gBreakPressed = true;
      SetEvent(gWakeUp);
      if (gMainThread != nullptr) CancelSynchronousIo(gMainThread);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // The process ends when this returns: let the run close the file first.
      gTerminateAsked = true;
      SetEvent(gWakeUp);
      if (gMainThread != nullptr) CancelSynchronousIo(gMainThread);
      WaitForSingleObject(gEnded, kCloseWaitMilliseconds);
      return TRUE;
    default:
      return FALSE;
  }
}

LONG WINAPI onCrash(EXCEPTION_POINTERS* crash) {
  putConsoleBack();
  return gEarlierCrashFilter != nullptr ? gEarlierCrashFilter(crash) : EXCEPTION_CONTINUE_SEARCH;
}

bool isLetterOrDigitKey(unsigned virtualKey) {
  return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z');
}

// Cursor and editing keys, by the same rules as the terminal's (Shift leaves
// them as they are, Alt makes them mean nothing).
std::optional<KeyCode> editingKeyCode(unsigned virtualKey, bool ctrl) {
  switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
      return ctrl ? key::kIgnored : key::kRefused;
    case VK_PRIOR:
    case VK_NEXT:
      return key::kRefused;
    case VK_LEFT:
      return ctrl ? key::kWordLeft : key::kLeft;
    case VK_RIGHT:
      return ctrl ? key::kWordRight : key::kRight;
    case VK_HOME:
      return ctrl ? key::kRefused : key::kHome;
    case VK_END:
      return ctrl ? key::kEraseToEnd : key::kEnd;
    case VK_INSERT:
      return ctrl ? key::kIgnored : key::kInsert;
    case VK_DELETE:
      return ctrl ? key::kIgnored : key::kDelete;
    default:
      return std::nullopt;
  }
}

bool isModifierKey(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

// The typed character of a key press as a byte of the code page, or -1.
int characterByte(wchar_t character, UINT codePage) {
  if (character == 0) return -1;
  if (character < 0x80) return static_cast<int>(character);
  char byte = 0;
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &character, 1, &byte, 1,
                                         nullptr, &usedDefault);
  if (length != 1 || usedDefault) return -1;
  return static_cast<unsigned char>(byte);
}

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

void writeAll(HANDLE handle, const char* bytes, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    const DWORD part = static_cast<DWORD>(std::min(count, kWriteChunk));
    // A vanished reader (a closed pipe): nothing to save.
    if (!WriteFile(handle, bytes, part, &written, nullptr) || written == 0) return;
    bytes += written;
    count -= written;
  }
}

HANDLE handleOf(FileHandle handle) {
  return LongToHandle(handle);
}

}  // namespace

std::optional<KeyCode> consoleKeyCode(unsigned virtualKey, unsigned long controlState,
                                      int characterByte) {
  if (isModifierKey(virtualKey)) return std::nullopt;
  // AltGr (Right Alt with Left Ctrl) types the characters of the keyboard's
  // third level; they are characters like any other.
  const bool altGr =
      (controlState & RIGHT_ALT_PRESSED) != 0 && (controlState & LEFT_CTRL_PRESSED) != 0;
  if (altGr && characterByte >= 0) return characterByte;
  const bool ctrl = (controlState & kCtrlKeys) != 0;
  const bool alt = (controlState & kAltKeys) != 0;
  const bool shift = (controlState & SHIFT_PRESSED) != 0;
  if (const std::optional<KeyCode> editing = editingKeyCode(virtualKey, ctrl)) {
    return alt ? key::kIgnored : *editing;
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F24) {
    return virtualKey <= VK_F12 && !ctrl && !alt && !shift ? key::kIgnored : key::kRefused;
  }
  if (alt) return isLetterOrDigitKey(virtualKey) ? key::kRefused : key::kIgnored;
  switch (virtualKey) {
    case VK_TAB:
      return shift ? key::kRefused : key::kTab;
    case VK_ESCAPE:  // by its key too: some consoles give it no character
      return key::kEscape;
    case VK_CANCEL:  // Ctrl+Break, where it comes as a key
      return key::kBreak;
    case VK_SNAPSHOT:
      return ctrl ? key::kRefused : key::kIgnored;
    case '2':
      // Ctrl+2 is the null character, which the console gives as none.
      if (ctrl && characterByte < 0) return key::kRefused;
      break;
    default:
      break;
  }
  return characterByte >= 0 ? characterByte : key::kIgnored;
}

int errnoFromWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return ENOENT;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
      return ENOTDIR;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EAGAIN;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_CANNOT_MAKE:  // a full root folder: no room for the entry
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_READY:
      return kErrorDiskNotReady;
    case ERROR_WRITE_FAULT:
      return kErrorDeviceFault;
    case ERROR_UNRECOGNIZED_MEDIA:
      return kErrorDiskMediaError;
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return EIO;
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
      return ENODEV;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
      // A file that cannot be cut (a device).
      return EINVAL;
    default:
      return EACCES;
  }
}

WindowsPlatform::WindowsPlatform() {
  // Once for the process: the console's own reaction to Ctrl+C and
  // Ctrl+Break is off for the run, they reach it as the break key.
  if (gWakeUp == nullptr) {
    gWakeUp = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    gEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
    gEarlierCrashFilter = SetUnhandledExceptionFilter(onCrash);
  }
  ResetEvent(gEnded);

  input_ = GetStdHandle(STD_INPUT_HANDLE);
  output_ = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  stdinConsole_ =
      input_ != nullptr && input_ != INVALID_HANDLE_VALUE && GetConsoleMode(input_, &mode);
  DWORD outputMode = 0;
  stdoutConsole_ =
      output_ != nullptr && output_ != INVALID_HANDLE_VALUE && GetConsoleMode(output_, &outputMode);
  if (stdoutConsole_) {
    terminal_ = output_;
  } else if (stdinConsole_) {
    // Typing is still echoed on the console while the output is redirected.
    HANDLE console =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
      terminal_ = console;
      ownTerminal_ = true;
    }
  }
  if (stdinConsole_) {
    gSaved.input = input_;
    gSaved.inputMode = mode;
    gSaved.inputModeChanged = SetConsoleMode(input_, mode & ~kRawInputOff) != 0;
    gSaved.inputCodePage = GetConsoleCP();
    if (gSaved.inputCodePage != kGlyphCodePage) {
      gSaved.codePageChanged = SetConsoleCP(kGlyphCodePage) != 0;
    }
    inputCodePage_ = GetConsoleCP();
  } else {
    inputBlock_ = std::make_unique<char[]>(kInputBlock);
    if (gMainThread == nullptr) {
      DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gMainThread, 0,
                      FALSE, DUPLICATE_SAME_ACCESS);
    }
  }
  if (terminal_ != nullptr) {
    gSaved.terminal = terminal_;
    GetConsoleCursorInfo(terminal_, &gSaved.cursor);
  }
}

WindowsPlatform::~WindowsPlatform() {
  restoreConsole();
  if (ownTerminal_) CloseHandle(terminal_);
}

void WindowsPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  sendOutput();
  putConsoleBack();
  shownShape_ = CursorShape::Default;
  // Like stdio, give back what was read ahead of the last answer used, so a
  // seekable input goes on where placegen stopped. The line feed of the last
  // answer's CR LF belongs to that answer.
  if (inputStart_ > 0 && inputEnd_ > inputStart_ && inputBlock_[inputStart_ - 1] == '\r' &&
      inputBlock_[inputStart_] == '\n') {
    ++inputStart_;
  }
  if (inputEnd_ > inputStart_) {
    LARGE_INTEGER back{};
    back.QuadPart = -static_cast<LONGLONG>(inputEnd_ - inputStart_);
    SetFilePointerEx(input_, back, nullptr, FILE_CURRENT);
    inputStart_ = inputEnd_;
  }
  // The control handler stays: a Ctrl+C from here on must not change the
  // exit status. A close event may now let the process go.
  SetEvent(gEnded);
}

int WindowsPlatform::readInputByte() {
  while (inputStart_ == inputEnd_) {
    if (inputEnded_) return key::kEndOfInput;
    if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
    // Whoever drives the run through pipes sees everything before it waits.
    sendOutput();
    DWORD got = 0;
    if (!ReadFile(input_, inputBlock_.get(), kInputBlock, &got, nullptr)) {
      if (GetLastError() == ERROR_OPERATION_ABORTED) continue;  // cancelled by the control handler
      // The writer closed its end of the pipe, or the input cannot be read.
      inputEnded_ = true;
      return key::kEndOfInput;
    }
    if (got == 0) {
      inputEnded_ = true;
      return key::kEndOfInput;
    }
    inputStart_ = 0;
    inputEnd_ = got;
  }
  return static_cast<unsigned char>(inputBlock_[inputStart_++]);
}

void WindowsPlatform::writeOutput(std::string_view bytes) {
  outputBuffer_ += bytes;
  if (outputBuffer_.size() >= kOutputFlushAt) sendOutput();
}

// While answers read ahead still wait in the input block, the run does not
// wait for its driver, so output kept back holds nobody up: it goes with the
// next wait for input, at 64 KiB, or at the end, in a few large writes.
void WindowsPlatform::flushOutput() {
  if (inputStart_ < inputEnd_) return;
  sendOutput();
}

void WindowsPlatform::sendOutput() {
  if (outputBuffer_.empty()) return;
  // The handle, not stdio: the bytes go out exactly as given, with no line
  // end translation.
  writeAll(output_, outputBuffer_.data(), outputBuffer_.size());
  outputBuffer_.clear();
}

// The screen's control sequences, done with the Console API. The screen
// module sends only these:
//   ESC [ row ; column H    cursor to the cell (1-based, in the window)
//   ESC [ 2 J               blank the window     ESC [ 2 K   blank the cursor's row
//   ESC [ top ; bottom r    the scrolling region (ESC [ r: none); homes the cursor
//   ESC 7, ESC 8            save and restore the cursor position
//   LF                      a row down; on the region's bottom row the region scrolls up
//   BEL                     the bell
//   CR, UTF-8 text          written with WriteConsoleW
// They are done here rather than passed on with
// ENABLE_VIRTUAL_TERMINAL_PROCESSING: consoles before Windows 10 have no such
// mode, and wine's console accepts the mode but passes the bytes to its
// terminal unparsed, so its own screen buffer no longer matches what shows.
void WindowsPlatform::writeTerminal(std::string_view bytes) {
  if (terminal_ == nullptr) return;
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
void WindowsPlatform::takeEscapeByte(unsigned char byte) {
  if (byte == '[') {
    parseState_ = ParseState::Sequence;
    parameters_[0] = parameters_[1] = 0;
    parameterCount_ = 0;
    return;
  }
  parseState_ = ParseState::Text;
  if (byte != '7' && byte != '8') return;
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  if (byte == '7') {
    savedRow_ = info.dwCursorPosition.Y - info.srWindow.Top;
    savedColumn_ = info.dwCursorPosition.X - info.srWindow.Left;
  } else {
    placeCursor(terminal_, info, savedRow_, savedColumn_);
  }
}

// The parameters of ESC [ up to the final byte, which does the sequence.
void WindowsPlatform::takeSequenceByte(unsigned char byte) {
  if (byte >= '0' && byte <= '9') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    int& value = parameters_[parameterCount_ - 1];
    value = std::min(value * 10 + (byte - '0'), 9999);
  } else if (byte == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    if (parameterCount_ < 2) ++parameterCount_;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    parseState_ = ParseState::Text;
    doSequence(byte);
  }
}

// Text bytes are UTF-8; the control bytes among them act at once.
void WindowsPlatform::takeTextByte(unsigned char byte) {
  if (utf8BytesLeft_ > 0 && (byte & 0xC0) == 0x80) {
    utf8CodePoint_ = (utf8CodePoint_ << 6) | (byte & 0x3F);
    if (--utf8BytesLeft_ == 0) addCodePoint(utf8CodePoint_);
    return;
  }
  if (utf8BytesLeft_ > 0) {
    utf8BytesLeft_ = 0;
    addCodePoint(0xFFFD);
  }
  if (byte == 0x1B) {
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
  } else if (byte >= 0xC0) {
    // The lead byte tells how many continuation bytes follow.
    utf8BytesLeft_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    utf8CodePoint_ = byte & (0x3Fu >> utf8BytesLeft_);
  }
}

void WindowsPlatform::addCodePoint(unsigned codePoint) {
  if (textLength_ + 2 > sizeof text_ / sizeof text_[0]) flushText();
  if (codePoint >= 0x10000) {
    codePoint -= 0x10000;
    text_[textLength_++] = static_cast<wchar_t>(0xD800 + (codePoint >> 10));
    text_[textLength_++] = static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
  } else {
    text_[textLength_++] = static_cast<wchar_t>(codePoint);
  }
}

void WindowsPlatform::flushText() {
  if (textLength_ == 0) return;
  writeWide(text_, textLength_);
  textLength_ = 0;
}

void WindowsPlatform::writeWide(const wchar_t* text, unsigned long length) {
  DWORD written = 0;
  WriteConsoleW(terminal_, text, length, &written, nullptr);
}

void WindowsPlatform::doSequence(unsigned char final) {
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  const int first = parameterCount_ >= 1 ? parameters_[0] : 0;
  const int second = parameterCount_ >= 2 ? parameters_[1] : 0;
  switch (final) {
    case 'H':
      placeCursor(terminal_, info, std::max(first, 1) - 1, std::max(second, 1) - 1);
      break;
    case 'J':
      if (first == 2) blankRows(terminal_, info, 0, windowRows(info));
      break;
    case 'K':
      if (first == 2) blankRows(terminal_, info, info.dwCursorPosition.Y - info.srWindow.Top, 1);
      break;
    case 'r': {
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
void WindowsPlatform::doLineFeed() {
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

ScreenSize WindowsPlatform::screenSize() {
  if (terminal_ == nullptr) return {kFallbackRows, kFallbackColumns};
  const CONSOLE_SCREEN_BUFFER_INFO info = bufferInfo(terminal_);
  return {windowRows(info), windowColumns(info)};
}

std::optional<KeyCode> WindowsPlatform::keyOfRecord(const void* record) const {
  const auto& event = *static_cast<const INPUT_RECORD*>(record);
  if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown) return std::nullopt;
  const KEY_EVENT_RECORD& key = event.Event.KeyEvent;
  return consoleKeyCode(key.wVirtualKeyCode, key.dwControlKeyState,
                        characterByte(key.uChar.UnicodeChar, inputCodePage_));
}

KeyCode WindowsPlatform::readKey() {
  if (!stdinConsole_) return readInputByte();
  for (;;) {
    if (repeatsLeft_ > 0) {
      --repeatsLeft_;
      return repeatedKey_;
    }
    if (gBreakPressed.exchange(false)) return key::kBreak;
    if (gTerminateAsked) return key::kOutsideRequest;
    const HANDLE waits[] = {input_, gWakeUp};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0 + 1) continue;
    if (woke != WAIT_OBJECT_0) return key::kEndOfInput;
    INPUT_RECORD record{};
    DWORD got = 0;
    if (!ReadConsoleInputW(input_, &record, 1, &got)) return key::kEndOfInput;
    // Wine's terminal console wakes the read with no record for a Ctrl+C it
    // has turned into a signal.
    if (got == 0) continue;
    const std::optional<KeyCode> key = keyOfRecord(&record);
    if (!key) continue;
    repeatedKey_ = *key;
    repeatsLeft_ = std::max<unsigned>(record.Event.KeyEvent.wRepeatCount, 1) - 1;
    return *key;
  }
}

bool WindowsPlatform::keyWaiting() {
  if (!stdinConsole_) return false;
  if (repeatsLeft_ > 0 || gBreakPressed) return true;
  INPUT_RECORD records[64];
  DWORD got = 0;
  if (!PeekConsoleInputW(input_, records, 64, &got)) return false;
  for (DWORD i = 0; i < got; ++i) {
    if (keyOfRecord(&records[i])) return true;
  }
  return false;
}

void WindowsPlatform::discardTypeAhead() {
  if (!stdinConsole_) return;
  FlushConsoleInputBuffer(input_);
  repeatsLeft_ = 0;
  gBreakPressed = false;
}

void WindowsPlatform::setCursorShape(CursorShape shape) {
  if (shape == shownShape_ || terminal_ == nullptr) return;
  shownShape_ = shape;
  CONSOLE_CURSOR_INFO info = gSaved.cursor;
  if (shape != CursorShape::Default) {
    info.dwSize = shape == CursorShape::HalfBlock ? kHalfBlockCursor : kThinCursor;
    info.bVisible = TRUE;
  }
  SetConsoleCursorInfo(terminal_, &info);
  gSaved.cursorChanged = shape != CursorShape::Default;
}

void WindowsPlatform::pauseBriefly() {
  Sleep(kPauseMilliseconds);
}

int WindowsPlatform::openExistingForWriting(const char* name, FileHandle& handle) {
  // Others may go on reading and writing the file, as under DOS sharing.
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errnoFromWindowsError(GetLastError());
  // Kernel handles fit in 32 bits, also in a 64-bit process.
  handle = HandleToLong(file);
  return 0;
}

int WindowsPlatform::createFile(const char* name) {
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const int error = errnoFromWindowsError(GetLastError());
    return error == EEXIST ? 0 : error;
  }
  CloseHandle(file);
  return 0;
}

int WindowsPlatform::truncateFile(FileHandle handle) {
  const HANDLE file = handleOf(handle);
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER &&
      GetLastError() != NO_ERROR) {
    return errnoFromWindowsError(GetLastError());
  }
  return SetEndOfFile(file) ? 0 : errnoFromWindowsError(GetLastError());
}

int WindowsPlatform::writeFile(FileHandle handle, const char* bytes, std::size_t count,
                               std::size_t& stored) {
  stored = 0;
  while (stored < count) {
    DWORD written = 0;
    const DWORD part = static_cast<DWORD>(std::min(count - stored, kWriteChunk));
    if (!WriteFile(handleOf(handle), bytes + stored, part, &written, nullptr)) {
      return errnoFromWindowsError(GetLastError());
    }
    if (written == 0) return 0;
    stored += written;
  }
  return 0;
}

int WindowsPlatform::closeFile(FileHandle handle) {
  return CloseHandle(handleOf(handle)) ? 0 : errnoFromWindowsError(GetLastError());
}

TimeOfDay WindowsPlatform::localTimeOfDay() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, std::min<int>(now.wSecond, 59), now.wMilliseconds / 10};
}

OutsideRequest WindowsPlatform::outsideRequest() {
  if (gTerminateAsked) return OutsideRequest::Terminate;
  // With the keyboard as standard input the break keys are keys; otherwise
  // they ask the run to stop, as an interrupt does.
  if (!stdinConsole_ && gBreakPressed) return OutsideRequest::Break;
  return OutsideRequest::None;
}

}  // namespace placegen

#endif  // _WIN32
