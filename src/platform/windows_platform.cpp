#include "platform/windows_platform.h"

#include <windows.h>

#include <algorithm>

#include "platform/system_platform.h"
#include "platform/windows_clock.h"
#include "platform/windows_console_writer.h"
#include "platform/windows_control.h"
#include "platform/windows_files.h"
#include "platform/windows_keys.h"

namespace placegen {

namespace {

constexpr DWORD kPauseMilliseconds = 20;
// Cursor heights in per cent of the character cell: the thin cursor of the
// overwrite mode and the half-height block of the insert mode.
constexpr DWORD kThinCursor = 20;
constexpr DWORD kHalfBlockCursor = 50;
// The screen shows code page 437 glyphs; typed characters become bytes of
// the same code page, so what is typed is what is shown and stored.
constexpr UINT kGlyphCodePage = 437;
// Light grey on black: what the dialogue is drawn in, whatever the program
// before us left.
constexpr WORD kDefaultAttributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;

}  // namespace

int runOnSystemPlatform(const std::function<int(Platform&)>& program) {
  WindowsPlatform platform;
  return program(platform);
}

WindowsPlatform::WindowsPlatform() {
  windows::installControlHandler();
  input_ = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  standardStreams_.input = input_;
  standardStreams_.output = output;
  DWORD mode = 0;
  stdinConsole_ =
      input_ != nullptr && input_ != INVALID_HANDLE_VALUE && GetConsoleMode(input_, &mode);
  DWORD outputMode = 0;
  stdoutConsole_ =
      output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &outputMode);
  stdoutPipe_ = !stdoutConsole_ && output != nullptr && output != INVALID_HANDLE_VALUE &&
                GetFileType(output) == FILE_TYPE_PIPE;
  if (stdoutConsole_) {
    terminal_ = output;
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
  windows::SavedConsole& saved = windows::savedConsole();
  if (stdinConsole_) {
    windows::enterRawInput(input_);
    saved.inputCodePage = GetConsoleCP();
    if (saved.inputCodePage != kGlyphCodePage) {
      saved.codePageChanged = SetConsoleCP(kGlyphCodePage) != 0;
    }
    inputCodePage_ = GetConsoleCP();
  } else {
    windows::cancelReadsOfThisThreadOnBreak();
  }
  if (terminal_ != nullptr) {
    saved.terminal = terminal_;
    GetConsoleCursorInfo(terminal_, &saved.cursor);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(terminal_, &info) && info.wAttributes != kDefaultAttributes) {
      saved.attributes = info.wAttributes;
      saved.attributesChanged = SetConsoleTextAttribute(terminal_, kDefaultAttributes) != 0;
    }
    writer_.emplace(terminal_);
  }
}

WindowsPlatform::~WindowsPlatform() {
  restoreConsole();
  if (ownTerminal_) CloseHandle(terminal_);
}

void WindowsPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  streams_.sendOutput();
  windows::putConsoleBack();
  shownShape_ = CursorShape::Default;
  streams_.handBackReadAhead();
  // The control handler stays: a Ctrl+C from here on must not change the
  // exit status. A close event may now let the process go.
  windows::consoleGivenBack();
}

void WindowsPlatform::writeTerminal(std::string_view bytes) {
  if (writer_) writer_->write(bytes);
}

ScreenSize WindowsPlatform::screenSize() {
  return consoleWindowSize(terminal_);
}

KeyCode WindowsPlatform::readKey() {
  if (!stdinConsole_) return readInputByte();
  for (;;) {
    if (repeatsLeft_ > 0) {
      --repeatsLeft_;
      return repeatedKey_;
    }
    if (windows::takeBreakPress()) return key::kBreak;
    if (windows::terminateAsked()) return key::kOutsideRequest;
    const HANDLE waits[] = {input_, windows::wakeUpEvent()};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0 + 1) continue;
    if (woke != WAIT_OBJECT_0) return key::kEndOfInput;
    INPUT_RECORD record{};
    DWORD got = 0;
    if (!ReadConsoleInputW(input_, &record, 1, &got)) return key::kEndOfInput;
    // Wine's terminal console wakes the read with no record for a Ctrl+C it
    // has turned into a signal.
    if (got == 0) continue;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) return key::kScreenChanged;
    const std::optional<KeyCode> key = keyOfRecord(record, inputCodePage_);
    if (!key) continue;
    repeatedKey_ = *key;
    repeatsLeft_ = std::max<unsigned>(record.Event.KeyEvent.wRepeatCount, 1) - 1;
    return *key;
  }
}

void WindowsPlatform::discardTypeAhead() {
  if (!stdinConsole_) return;
  FlushConsoleInputBuffer(input_);
  repeatsLeft_ = 0;
  windows::forgetBreakPress();
}

void WindowsPlatform::setCursorShape(CursorShape shape) {
  if (shape == shownShape_ || terminal_ == nullptr) return;
  shownShape_ = shape;
  windows::SavedConsole& saved = windows::savedConsole();
  CONSOLE_CURSOR_INFO info = saved.cursor;
  if (shape != CursorShape::Default) {
    info.dwSize = shape == CursorShape::HalfBlock ? kHalfBlockCursor : kThinCursor;
    info.bVisible = TRUE;
  }
  SetConsoleCursorInfo(terminal_, &info);
  saved.cursorChanged = shape != CursorShape::Default;
}

void WindowsPlatform::pauseBriefly() {
  Sleep(kPauseMilliseconds);
}

int WindowsPlatform::openExistingForWriting(const char* name, FileHandle& handle) {
  return windows::openExistingForWriting(name, handle);
}

int WindowsPlatform::createFile(const char* name) {
  return windows::createFile(name);
}

int WindowsPlatform::truncateFile(FileHandle handle) {
  return windows::truncateFile(handle);
}

int WindowsPlatform::writeFile(FileHandle handle, const char* bytes, std::size_t count,
                               std::size_t& stored) {
  return windows::writeFile(handle, bytes, count, stored);
}

int WindowsPlatform::closeFile(FileHandle handle) {
  return windows::closeFile(handle);
}

TimeOfDay WindowsPlatform::localTimeOfDay() {
  return windows::localTimeOfDay();
}

OutsideRequest WindowsPlatform::outsideRequest() {
  return windows::outsideRequest(stdinConsole_);
}

}  // namespace placegen
