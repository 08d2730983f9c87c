// Signals on a POSIX system. The handlers only set flags (and, for a crash or
// a stop, give the terminal back with async-signal-safe calls); waits for
// input see the signal and the run looks at the flags between steps. A signal
// that was ignored when the program started stays ignored (nohup, a
// background job of a shell without job control); a crash is restored for
// all the same.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace placegen::posix {

// Once for the process: the handlers, and the pipe that wakes a wait.
void installSignalHandlers();

// Termination (SIGTERM, SIGHUP and every other signal whose default action
// ends the process) before a break (SIGINT); it stays set.
OutsideRequest signalledRequest();

// The termination signal that came, or 0.
int terminationSignal();

// Whether the run is to end at a request from outside: a termination, or a
// break not yet dropped.
bool endingAsked();

// A break asked from outside is dropped, as a break key typed ahead is.
void forgetBreakRequest();

// Ends the process by the signal, as its default action does.
void endBySignal(int signal);

// Whether the window size changed (SIGWINCH) since the last call; true on
// the first call. A terminal taken again after a stop counts as one.
bool takeResize();

// The screen is to be drawn again, at the size the terminal reports then: the
// window changed size (SIGWINCH), or the terminal came back to us after a
// stop. Async-signal-safe; it wakes a wait for input, whose key read returns
// key::kScreenChanged. The take clears it.
void requestRepaint();
bool takeRepaintRequest();

// What a stop or a crash gives back on the terminal (control_sequences.h,
// kHandBackTail), told by the run as it changes the terminal: the terminal
// the bytes go to (-1: none), the sequence that shows the cursor shape found
// at start (at most kHandBackShapeMax bytes), whether the run set the
// application keypad, and the row (0-based) of the label line while one is
// shown (-1: none).
inline constexpr std::size_t kHandBackShapeMax = 15;
void handlersKnowTerminal(int terminalFd);
void handBackCursorShape(std::string_view sequence);
void handBackKeypad(bool applicationSet);
void handBackLabelLine(int row);

// Whether a stop gave the terminal back (its modes and its screen) since the
// run last took it: until it takes it again, in the foreground, the run
// leaves the terminal alone. A continue in the foreground puts the raw modes
// back at once; the rest (the keypad, the cursor shape, the screen) is the
// run's.
bool terminalGivenBack();
void terminalTakenAgain();

enum class InputWait { Ready, TimedOut, Interrupted, Failed };

// Waits until fd can be read, timeoutMs runs out (-1: no limit), or a
// signal comes; fd -1 waits for a signal or the time alone. Failed when the
// wait itself fails (errno says why).
InputWait waitForInput(int fd, int timeoutMs);

}  // namespace placegen::posix
