// The console display for a terminal whose screen the program cannot
// address: a dumb terminal (only text, CR, LF, BS and the bell reach it), or
// a terminal that shows only the echo of typing while standard output goes
// elsewhere, so that the prompts land wherever its cursor stands. Nothing is
// placed by absolute position and nothing is cleared: text goes out at the
// cursor, and the answer line is edited by moves relative to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/answer_line.h"
#include "console/terminal_bytes.h"
#include "platform/platform.h"

namespace placegen {

struct LineDisplay {
  Platform* platform = nullptr;
  // Only text, CR, LF, BS and the bell: the line is never taken as wrapped,
  // and the cursor moves back by BS and forward by writing again.
  bool dumb = false;
  // Standard output is the terminal: its text is shown here.
  bool showsOutput = false;
  // Standard output is a pipe whose reader (cat, tee) shows it on this
  // terminal: the prompt stands before the echo, and the reader's copy of
  // the answer and its line end takes the echo's place.
  bool outputEchoed = false;
  bool utf8 = true;
  int columns = 80;
  // Bytes written on the terminal's row since its last line end, counted
  // past the wrap: the column where an answer starts. The first
  // kRowTextHeld of them are kept, to be shown again when the terminal
  // comes back after a stop (the prompt before an answer).
  std::size_t rowLength = 0;
  std::string rowText;
  // The answer's echo: what the terminal shows of it, and where its cursor
  // stands (an index into it). At the last column the terminal waits to
  // wrap; its cursor is then still on that column.
  std::string shown;
  std::size_t answerStart = 0;
  std::size_t cursor = 0;
  bool wrapPending = false;
  TerminalBytes pending;  // bytes not yet written
};

// The bytes of a row kept for showing it again: more than any prompt.
inline constexpr std::size_t kRowTextHeld = 512;

void startLineDisplay(LineDisplay& display, Platform& platform, bool showsOutput);
// Text and line ends of the dialogue: written when the terminal shows
// standard output, else only counted (they reach the terminal through the
// reader of the pipe, if at all).
void putLineText(LineDisplay& display, std::string_view bytes);
void putLineBreak(LineDisplay& display);
void ringLineBell(LineDisplay& display);
void flushLineDisplay(LineDisplay& display);

// The echo of one answer line: started at the cursor, shown again after
// every key from its first changed byte, its cursor put at the line's.
void startAnswerEcho(LineDisplay& display);
void echoAnswer(LineDisplay& display, const AnswerLine& line, std::size_t firstChanged);
// The window changed size or came back after a stop, while the answer
// waits: the echo follows the new width (the terminal keeps the row's text
// and lays it out again at its new width), and after a stop, on the fresh
// row the shell left, the row is shown again (prompt and answer), its
// cursor at the line's.
void refreshAnswerEcho(LineDisplay& display, const AnswerLine& line);
// The cursor to the end of the answer (the run ends from the question).
void moveEchoToEnd(LineDisplay& display);
// Enter: with standard output shown here the line end follows; with output
// to a file the echo keeps its row and the cursor goes below it; with output
// to a pipe the cursor goes back to the answer's start, where the reader's
// copy of the answer rewrites it.
void finishAnswerEcho(LineDisplay& display);
// The run ends: the cursor is left at the start of a row.
void releaseLineDisplay(LineDisplay& display);

}  // namespace placegen
