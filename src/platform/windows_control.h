// Control events and crashes on Windows: what the console's control handler
// (another thread) and the crash filter share with the run, and the console
// settings both of them put back.
#pragma once

#include <windows.h>

#include "platform/platform.h"

namespace placegen::windows {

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
SavedConsole& savedConsole();

// Puts back what savedConsole() says was changed, the raw keyboard left.
void putConsoleBack();

// The raw keyboard on the console's input, entered and left as a pair: no
// line editing, echo or Ctrl+C processing, and window-size events with the
// keys, so that the screen is redrawn. The first entry keeps the mode found,
// which the leave gives back, and computes the raw one from it, once; each
// does nothing when the input already has the mode it would set.
bool enterRawInput(HANDLE input);
void leaveRawInput();

// Once for the process: the console's own reaction to Ctrl+C and Ctrl+Break
// is off for the run, they reach it as the break key. Each run starts with
// the console not yet given back.
void installControlHandler();

// A break or a close event cancels this thread's blocking read of a
// redirected input.
void cancelReadsOfThisThreadOnBreak();

// Ctrl+C or Ctrl+Break came as a control event; take clears it.
bool breakPressed();
bool takeBreakPress();
void forgetBreakPress();

// The console is closing, or the user logging off or the system shutting down.
bool terminateAsked();

// The request of a control event. With the keyboard as standard input the
// break keys are keys; otherwise they ask the run to stop, as an interrupt does.
OutsideRequest outsideRequest(bool stdinConsole);

// Set whenever a control event came, for a wait for input.
HANDLE wakeUpEvent();

// The console is given back: a close event may now let the process go.
void consoleGivenBack();

}  // namespace placegen::windows
