#include "console/prompted_input.h"

#include "console/answer_line.h"
#include "console/answer_reading.h"
#include "console/run_ending.h"

namespace placegen {

namespace {

constexpr std::string_view kPromptEnd = "? ";
constexpr std::string_view kRedoFromStart = "Redo from start";

// Where the answer line stands on the screen: its first byte's cell. The row
// goes up with the text area's scrolling, so positions are kept against the
// screen's scroll count.
struct AnswerPlace {
  int row = 0;
  int column = 0;
  std::uint64_t scrolls = 0;
};

struct ScreenPosition {
  int row;
  int column;
};

ScreenPosition positionOf(const Screen& screen, const AnswerPlace& place, std::size_t index) {
  const long long scrolled = static_cast<long long>(screen.scrolls - place.scrolls);
  const long long linear = place.column + static_cast<long long>(index);
  const long long row = place.row - scrolled + linear / screen.columns;
  return {static_cast<int>(row), static_cast<int>(linear % screen.columns)};
}

void moveCursorTo(Screen& screen, const AnswerPlace& place, std::size_t index) {
  const ScreenPosition position = positionOf(screen, place, index);
  setCursor(screen, position.row, position.column);
}

// Shows the line again from its first changed byte, blanks what a longer
// earlier line left behind, and puts the cursor at its place.
void redrawAnswer(Screen& screen, const AnswerPlace& place, const AnswerLine& line,
                  std::size_t firstChanged, std::size_t shownLength) {
  if (firstChanged != std::string::npos && firstChanged <= shownLength) {
    moveCursorTo(screen, place, firstChanged);
    putText(screen, std::string_view(line.text).substr(firstChanged));
    if (shownLength > line.text.size())
      putText(screen, std::string(shownLength - line.text.size(), ' '));
  }
  moveCursorTo(screen, place, line.cursor);
}

// From a redirected input a line end is 13 10, 13 alone or 10 alone: the 10
// of a 13 10 pair does nothing, any other 10 ends the answer like 13, so
// that a Unix text file answers one question per line.
KeyCode nextKey(Console& console) {
  if (console.stdinIsConsole) return console.platform->readKey();
  KeyCode byte = console.platform->readInputByte();
  const bool afterCarriageReturn = console.lastInputByte == key::kEnter;
  console.lastInputByte = byte;
  if (byte == key::kCtrlJ && !afterCarriageReturn) byte = key::kEnter;
  return byte;
}

void followInsertMode(Console& console, bool insertMode, bool& shownInsertMode) {
  if (!console.hasScreen || insertMode == shownInsertMode) return;
  flushScreen(console.screen);
  console.platform->setCursorShape(insertMode ? CursorShape::HalfBlock : CursorShape::Normal);
  shownInsertMode = insertMode;
}

// The run ends from inside the question: the cursor goes to the end of the
// answer first, so "*Break*" or the report follows the typed text.
void leaveAtEnd(Console& console, const AnswerPlace& place, const AnswerLine& line) {
  if (console.hasScreen) moveCursorTo(console.screen, place, line.text.size());
}

template <typename Reading>
bool reportRefusal(Console& console, const Reading& reading) {
  if (reading.refusal == Refusal::None) return false;
  writeLineEnd(console);
  if (reading.refusal == Refusal::Overflow) {
    writeText(console, "Overflow");
    writeLineEnd(console);
  } else if (reading.refusal == Refusal::TypeMismatch) {
    writeText(console, "Type mismatch");
    writeLineEnd(console);
  }
  writeText(console, kRedoFromStart);
  writeLineEnd(console);
  return true;
}

// Prompts and takes one answer line: the common first half of every question.
std::string promptAndEnter(Console& console, std::string_view prompt) {
  writeText(console, prompt);
  writeText(console, kPromptEnd);
  return enterAnswerLine(console);
}

}  // namespace

std::string enterAnswerLine(Console& console) {
  AnswerLine line;
  AnswerPlace place;
  bool shownInsertMode = false;
  if (console.hasScreen) {
    place = {console.screen.cursorRow, console.screen.cursorColumn, console.screen.scrolls};
    console.platform->setCursorShape(CursorShape::Normal);
  }
  for (;;) {
    // Whoever drives us through pipes sees everything before we wait.
    flushConsole(console);
    const KeyCode key = nextKey(console);
    if (key == key::kOutsideRequest) {
      leaveAtEnd(console, place, line);
      honourOutsideRequest(*console.platform);
      continue;
    }
    if (key == key::kEndOfInput) {
      leaveAtEnd(console, place, line);
      raiseFatalError(FatalError::InputPastEndOfFile, FailureSite::ReadAnswer);
    }
    if (key == key::kInputFailed) {
      leaveAtEnd(console, place, line);
      raiseFatalError(FatalError::DeviceIoError, FailureSite::ReadAnswer);
    }
    if (console.hasScreen) refreshScreenSize(console.screen);
    const std::size_t shownLength = line.text.size();
    const KeyEffect effect = applyKey(line, key);
    if (effect.bell) writeBell(console);
    if (console.hasScreen) {
      if (effect.toggleLabels) toggleLabelLine(console.screen);
      redrawAnswer(console.screen, place, line, effect.firstChanged, shownLength);
      followInsertMode(console, line.insertMode, shownInsertMode);
    }
    if (effect.outcome == KeyOutcome::Break) {
      leaveAtEnd(console, place, line);
      breakRun();
    }
    if (effect.outcome == KeyOutcome::Enter) break;
  }
  // The line end goes below the row the cursor stands on. A redirected
  // output gets the whole answer before its line end; the screen's cursor
  // moves to a new row as well.
  if (!console.stdoutIsConsole) {
    console.platform->writeOutput(line.text);
    if (console.hasScreen) putLineEnd(console.screen);
  }
  writeLineEnd(console);
  return std::move(line.text);
}

float askSingle(Console& console, std::string_view prompt) {
  for (;;) {
    const SingleReading reading = readSingleAnswer(promptAndEnter(console, prompt));
    if (!reportRefusal(console, reading)) return reading.value;
  }
}

std::int16_t askInteger(Console& console, std::string_view prompt) {
  for (;;) {
    const IntegerReading reading = readIntegerAnswer(promptAndEnter(console, prompt));
    if (!reportRefusal(console, reading)) return reading.value;
  }
}

std::string askText(Console& console, std::string_view prompt) {
  for (;;) {
    TextReading reading = readTextAnswer(promptAndEnter(console, prompt));
    if (!reportRefusal(console, reading)) return std::move(reading.value);
  }
}

}  // namespace placegen
