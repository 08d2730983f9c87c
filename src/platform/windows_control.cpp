#include "platform/windows_control.h"

#include <atomic>

namespace placegen::windows {

namespace {

// Windows ends the process 5 seconds after a close event; the ending of the
// run gets most of that time.
constexpr DWORD kCloseWaitMilliseconds = 4000;

// The break keys arrive here as CTRL_C_EVENT or CTRL_BREAK_EVENT whenever
// the console still turns them into signals: Ctrl+Break always, and Ctrl+C
// where the console ignores the input mode (wine's terminal console sends it
// as SIGINT).
std::atomic<bool> gBreakPressed{false};
std::atomic<bool> gTerminateAsked{false};
HANDLE gWakeUp = nullptr;      // set by the handler: a wait for input looks at the flags
HANDLE gEnded = nullptr;       // set once the console is given back
HANDLE gMainThread = nullptr;  // its blocking read of a redirected input is cancelled
LPTOP_LEVEL_EXCEPTION_FILTER gEarlierCrashFilter = nullptr;
SavedConsole gSaved;
DWORD gRawInputMode = 0;
bool gRawInputKnown = false;

constexpr DWORD kRawInputOff =
    ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;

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

}  // namespace

SavedConsole& savedConsole() {
  return gSaved;
}

void putConsoleBack() {
  if (gSaved.cursorChanged) SetConsoleCursorInfo(gSaved.terminal, &gSaved.cursor);
  leaveRawInput();
  if (gSaved.codePageChanged) SetConsoleCP(gSaved.inputCodePage);
  gSaved.cursorChanged = gSaved.codePageChanged = false;
}

bool enterRawInput(HANDLE input) {
  if (gSaved.inputModeChanged) return true;
  if (!gRawInputKnown) {
    DWORD found = 0;
    if (!GetConsoleMode(input, &found)) return false;
    gSaved.input = input;
    gSaved.inputMode = found;
    gRawInputMode = (found & ~kRawInputOff) | ENABLE_WINDOW_INPUT;
    gRawInputKnown = true;
  }
  gSaved.inputModeChanged = SetConsoleMode(gSaved.input, gRawInputMode) != 0;
  return gSaved.inputModeChanged;
}

void leaveRawInput() {
  if (!gSaved.inputModeChanged) return;
  gSaved.inputModeChanged = false;
  SetConsoleMode(gSaved.input, gSaved.inputMode);
}

void installControlHandler() {
  if (gWakeUp == nullptr) {
    gWakeUp = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    gEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
    gEarlierCrashFilter = SetUnhandledExceptionFilter(onCrash);
  }
  ResetEvent(gEnded);
}

void cancelReadsOfThisThreadOnBreak() {
  if (gMainThread != nullptr) return;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gMainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
}

bool breakPressed() {
  return gBreakPressed;
}

bool takeBreakPress() {
  return gBreakPressed.exchange(false);
}

void forgetBreakPress() {
  gBreakPressed = false;
}

bool terminateAsked() {
  return gTerminateAsked;
}

OutsideRequest outsideRequest(bool stdinConsole) {
  if (gTerminateAsked) return OutsideRequest::Terminate;
  if (!stdinConsole && gBreakPressed) return OutsideRequest::Break;
  return OutsideRequest::None;
}

HANDLE wakeUpEvent() {
  return gWakeUp;
}

void consoleGivenBack() {
  SetEvent(gEnded);
}

}  // namespace placegen::windows
