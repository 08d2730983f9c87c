// The terminal on a POSIX system: its raw keyboard mode, the bytes written
// to it, its size and its cursor shapes.
#pragma once

#include <termios.h>

#include <string_view>

#include "platform/platform.h"

namespace placegen::posix {

// Raw keyboard: every key arrives as its bytes at once; Ctrl+C, Ctrl+Z,
// Ctrl+\, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O are bytes, not signals or flow
// control; Enter is 13 and Ctrl+J 10.
termios rawModes(termios modes);

// TERM says the Linux console, which has cursor shapes of its own.
bool isLinuxConsole();

// TERM is dumb, empty or unset: the terminal shows control sequences as
// text, so none is sent.
bool isDumbTerminal();

// All of the bytes, across interrupted writes (posix_writes.h). A vanished
// reader (EPIPE) or terminal loses them: nothing to save.
void writeAll(int fd, std::string_view bytes);

// Sets the terminal's modes once what was written has gone out; a signal
// that cuts the wait short does not leave them unset. Async-signal-safe.
bool setModes(int fd, const termios& modes);

// The terminal's size, or 25 by 80 when it cannot tell.
ScreenSize askScreenSize(int terminalFd);

// The sequence that shows a cursor shape.
std::string_view cursorShapeSequence(CursorShape shape, bool linuxConsole);

}  // namespace placegen::posix
