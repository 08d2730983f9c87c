// Signals on a POSIX system. The handlers only set flags (and, for a crash,
// give the terminal back with async-signal-safe calls); waits for input see
// the signal and the run looks at the flags between steps.
#pragma once

#include <termios.h>

#include "platform/platform.h"

namespace placegen::posix {

// Once for the process: the handlers, and the pipe that wakes a wait.
void installSignalHandlers();

// Termination (SIGTERM, SIGHUP) before a break (SIGINT); it stays set.
OutsideRequest signalledRequest();

// The termination signal that came, or 0.
int terminationSignal();

// Ends the process by the signal, as its default action does.
void endBySignal(int signal);

// Whether the window size changed (SIGWINCH) since the last call; true on
// the first call.
bool takeResize();

// The screen is to be drawn again, at the size the terminal reports then: the
// window changed size (SIGWINCH), or the terminal came back to us.
// Async-signal-safe; it wakes a wait for input, whose key read returns
// key::kScreenChanged. The take clears it.
void requestRepaint();
bool takeRepaintRequest();

// What a crash handler puts back: the terminal modes (nullptr: none), and
// the terminal it writes its restore sequence to (-1: none).
void crashRestoresModes(const termios* modes);
void crashRestoresTerminal(int terminalFd);

enum class InputWait { Ready, TimedOut, Interrupted };

// Waits until fd can be read, timeoutMs runs out (-1: no limit), or a
// signal comes.
InputWait waitForInput(int fd, int timeoutMs);

}  // namespace placegen::posix
