#include "console/line_display.h"

#include <algorithm>

#include "platform/control_sequences.h"
#include "values/code_page.h"

namespace placegen {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Without UTF-8 only plain ASCII can be shown as it is.
void appendShownByte(LineDisplay& display, unsigned char byte) {
  placegen::appendShownByte(display.pending, byte,
                            display.utf8 ? GlyphShowing::Utf8 : GlyphShowing::AsciiOnly);
}

// Where an index of the echo lies: its row (0 = the answer's first) and
// column, the line wrapping at the terminal's width.
struct EchoCell {
  std::size_t row;
  std::size_t column;
};

EchoCell cellOf(const LineDisplay& display, std::size_t index) {
  const std::size_t linear = display.answerStart + index;
  const auto width = static_cast<std::size_t>(display.columns);
  return {linear / width, linear % width};
}

// Writes the echo's bytes from its cursor on, the cursor following them.
void writeEcho(LineDisplay& display, std::string_view bytes) {
  for (const char c : bytes) {
    appendShownByte(display, static_cast<unsigned char>(c));
    // The terminal holds its cursor on the last column until the next byte.
    display.wrapPending = !display.dumb && cellOf(display, display.cursor).column + 1 ==
                                               static_cast<std::size_t>(display.columns);
    ++display.cursor;
  }
}

// A dumb terminal's cursor goes back by BS and forward by writing again what
// it passes; the line is never taken as wrapped there.
void moveDumbEchoTo(LineDisplay& display, std::size_t target) {
  if (target < display.cursor) {
    display.pending.append(display.cursor - target, '\b');
    display.cursor = target;
  } else {
    writeEcho(display,
              std::string_view(display.shown).substr(display.cursor, target - display.cursor));
  }
}

void appendMove(TerminalBytes& out, std::size_t count, char final) {
  if (count > 0) sequence::appendRelativeMove(out, static_cast<int>(count), final);
}

// Up and sideways by relative moves; down by CR and line feeds, which also
// scroll when the row is not there yet.
void moveEchoTo(LineDisplay& display, std::size_t target) {
  if (display.dumb) {
    moveDumbEchoTo(display, target);
    return;
  }
  if (target == display.cursor && !display.wrapPending) return;
  const EchoCell to = cellOf(display, target);
  EchoCell from = cellOf(display, display.wrapPending ? display.cursor - 1 : display.cursor);
  // CR also ends the terminal's wait to wrap, which would send the next
  // byte to the row below.
  if (display.wrapPending || to.row > from.row) {
    display.pending += '\r';
    from.column = 0;
  }
  if (to.row < from.row) {
    appendMove(display.pending, from.row - to.row, sequence::kCursorUpFinal);
  } else {
    display.pending.append(to.row - from.row, '\n');
  }
  if (to.column > from.column) {
    appendMove(display.pending, to.column - from.column, sequence::kCursorForwardFinal);
  } else {
    appendMove(display.pending, from.column - to.column, sequence::kCursorBackFinal);
  }
  display.cursor = target;
  display.wrapPending = false;
}

// With the cursor after the last byte written, whether the terminal waits
// to wrap: that byte took a row's last column.
bool waitsToWrap(const LineDisplay& display) {
  return !display.dumb && display.cursor == display.shown.size() &&
         display.answerStart + display.cursor > 0 && cellOf(display, display.cursor).column == 0;
}

bool reachesTerminal(const LineDisplay& display) {
  return display.showsOutput || display.outputEchoed;
}

}  // namespace

void startLineDisplay(LineDisplay& display, Platform& platform, bool showsOutput) {
  display.platform = &platform;
  display.pending.setDrain(terminalDrain(platform));
  display.dumb = platform.terminalKind() == TerminalKind::Dumb;
  display.showsOutput = showsOutput;
  display.outputEchoed = !showsOutput && platform.stdoutIsPipe();
  display.utf8 = platform.terminalUsesUtf8();
  display.rowText.reserve(kRowTextHeld);
}

void putLineText(LineDisplay& display, std::string_view bytes) {
  if (display.showsOutput) {
    for (const char c : bytes) appendShownByte(display, static_cast<unsigned char>(c));
  }
  if (reachesTerminal(display)) {
    const std::size_t room = kRowTextHeld - std::min(kRowTextHeld, display.rowText.size());
    display.rowText.append(bytes.substr(0, room));
    display.rowLength += bytes.size();
  }
}

void putLineBreak(LineDisplay& display) {
  if (display.showsOutput) display.pending += kLineEnd;
  if (reachesTerminal(display)) {
    display.rowLength = 0;
    display.rowText.clear();
  }
}

void ringLineBell(LineDisplay& display) {
  display.pending += '\a';
}

void flushLineDisplay(LineDisplay& display) {
  display.pending.flush();
}

void startAnswerEcho(LineDisplay& display) {
  display.columns = std::max(1, display.platform->screenSize().columns);
  display.rowText.resize(std::min(display.rowText.size(), display.rowLength));
  display.answerStart = display.rowLength;
  display.shown.clear();
  display.cursor = 0;
  display.wrapPending = false;
}

void echoAnswer(LineDisplay& display, const AnswerLine& line, std::size_t firstChanged) {
  if (firstChanged != std::string::npos && firstChanged <= display.shown.size()) {
    moveEchoTo(display, firstChanged);
    writeEcho(display, std::string_view(line.text).substr(firstChanged));
    // Blanks over what a longer earlier line left behind.
    if (display.shown.size() > line.text.size())
      writeEcho(display, std::string(display.shown.size() - line.text.size(), ' '));
    display.shown = line.text;
  }
  moveEchoTo(display, line.cursor);
  display.rowLength = display.answerStart + display.shown.size();
}

void refreshAnswerEcho(LineDisplay& display, const AnswerLine& line) {
  const bool returned = display.platform->takeTerminalReturn();
  display.columns = std::max(1, display.platform->screenSize().columns);
  if (returned) {
    // The row from its start: what is kept of it, blanks for the rest.
    display.pending += '\r';
    for (const char c : display.rowText) appendShownByte(display, static_cast<unsigned char>(c));
    if (display.answerStart > display.rowText.size())
      display.pending.append(display.answerStart - display.rowText.size(), ' ');
    display.cursor = 0;
    display.wrapPending = waitsToWrap(display);
    writeEcho(display, display.shown);
  } else {
    // The text stays where it was, and the cursor with it, now at the new
    // width.
    display.wrapPending = waitsToWrap(display);
  }
  moveEchoTo(display, line.cursor);
}

void moveEchoToEnd(LineDisplay& display) {
  moveEchoTo(display, display.shown.size());
}

void finishAnswerEcho(LineDisplay& display) {
  if (display.outputEchoed) {
    moveEchoTo(display, 0);
    display.rowLength = display.answerStart;
    return;
  }
  moveEchoToEnd(display);
  if (!display.showsOutput) {
    display.pending += kLineEnd;
    display.rowLength = 0;
  }
}

void releaseLineDisplay(LineDisplay& display) {
  // Behind a pipe the reader's copy ends the row, not the echo.
  if (!display.outputEchoed && display.rowLength != 0) {
    display.pending += kLineEnd;
    display.rowLength = 0;
  }
  flushLineDisplay(display);
}

}  // namespace placegen
