// Signals on a POSIX system. The handlers only set flags (and, for a crash or
// a stop, give the terminal back with async-signal-safe calls); waits for
// input see the signal and the run looks at the flags between steps. A signal
// that was ignored when the program started stays ignored (nohup, a
// background job of a shell without job control); a crash is restored for
// all the same.
#pragma once

#include <termios.h>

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
// the first call. A run continued after a stop counts as one.
bool takeResize();

// The screen is to be drawn again, at the size the terminal reports then: the
// window changed size (SIGWINCH), or the terminal came back to us (SIGCONT).
// Async-signal-safe; it wakes a wait for input, whose key read returns
// key::kScreenChanged. The take clears it.
void requestRepaint();
bool takeRepaintRequest();

// Whether the run was continued (SIGCONT) since the last call: the terminal
// has its raw modes again, and what else the run had set up on it must be
// sent again.
bool takeContinued();

// What a crash or a stop puts back: the terminal modes found at start and
// the raw ones a continued run takes again (nullptr: none), and the terminal
// the restore sequence goes to (-1: none).
void handlersKnowModes(const termios* saved, const termios* raw);
void handlersKnowTerminal(int terminalFd);

enum class InputWait { Ready, TimedOut, Interrupted, Failed };

// Waits until fd can be read, timeoutMs runs out (-1: no limit), or a
// signal comes. Failed when the wait itself fails (errno says why).
InputWait waitForInput(int fd, int timeoutMs);

}  // namespace placegen::posix
