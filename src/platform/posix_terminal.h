// The terminal on a POSIX system: its raw keyboard mode, the bytes written
// to it, its size and its cursor shapes.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace placegen::posix {

// Raw keyboard: every key arrives as its bytes at once; Ctrl+C, Ctrl+Z,
// Ctrl+\, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O are bytes, not signals or flow
// control; Enter is 13 and Ctrl+J 10.
termios rawModes(termios modes);

// The raw keyboard on standard input, entered and left as a pair. The first
// entry keeps the modes found, which every leave gives back, and computes the
// raw ones from them, once. An entry sets the raw modes unless the terminal
// has them already (it looks, rather than trusting what it did last); a
// leave gives the found modes back, outside the foreground only while the
// terminal still has the raw ones (the shell's own stay). After the first
// entry both are async-signal-safe: the stop, continue and crash handlers use
// them as the run does. A leave waits for what was written to go out unless
// atOnce (a crash, whose output may never go), and returns whether the run
// held the keyboard raw.
bool enterRawMode();
bool leaveRawMode(bool atOnce = false);

// How many bytes waited to be read when an entry into the raw keyboard last
// changed the modes, which came through the cooked modes before it (with
// ICRNL, Enter as 10): asked once, then 0 until an entry makes it raw again
// (at the start, or taking the keyboard back after a stop). Async-signal-safe
// to set; the run takes it.
std::size_t cookedInputQueued();

// The run's process group is the terminal's foreground group: only then may
// it touch the terminal (its modes, its screen). Async-signal-safe.
bool inForeground(int fd);

// TERM says the Linux console, which has cursor shapes of its own.
bool isLinuxConsole();

// TERM is dumb, empty or unset: the terminal shows control sequences as
// text, so none is sent.
bool isDumbTerminal();

// All of the bytes, across interrupted writes (posix_writes.h). A vanished
// reader (EPIPE) or terminal loses them: nothing to save.
void writeAll(int fd, std::string_view bytes);

// The terminal's size, or 25 by 80 when it cannot tell.
ScreenSize askScreenSize(int terminalFd);

// The sequence that shows a cursor shape.
std::string_view cursorShapeSequence(CursorShape shape, bool linuxConsole);

}  // namespace placegen::posix
