#include "console/prompted_input.h"

#include <algorithm>

#include "console/answer_line.h"
#include "console/run_ending.h"
#include "values/answer_reading.h"

namespace placegen {

namespace {

constexpr std::string_view kPromptEnd = "? ";
constexpr std::string_view kRedoFromStart = "Redo from start";

// Where the answer line stands on the screen: the place of its first byte in
// the screen's line that holds the prompt. The screen keeps that line whole
// and lays it out anew when the window changes size.
struct AnswerPlace {
  std::size_t start = 0;
};

void moveCursorTo(Screen& screen, const AnswerPlace& place, std::size_t index) {
  moveInLine(screen, place.start + index);
}

// Shows the line again from its first changed byte, blanks what a longer
// earlier line left behind, and puts the cursor at its place.
void redrawAnswer(Screen& screen, const AnswerPlace& place, const AnswerLine& line,
                  std::size_t firstChanged, std::size_t shownLength) {
  if (firstChanged != std::string::npos && firstChanged <= shownLength) {
    std::string shown = line.text.substr(std::min(firstChanged, line.text.size()));
    if (shownLength > line.text.size()) shown.append(shownLength - line.text.size(), ' ');
    putLineText(screen, place.start + firstChanged, shown);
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
  if (console.mode == ConsoleMode::Output || insertMode == shownInsertMode) return;
  if (drawsScreen(console)) flushScreen(console.screen);
  if (drawsLines(console)) flushLineDisplay(console.lines);
  console.platform->setCursorShape(insertMode ? CursorShape::HalfBlock : CursorShape::Normal);
  shownInsertMode = insertMode;
}

// The run ends from inside the question: the cursor goes to the end of the
// answer first, so "*Break*" or the report follows the typed text.
void leaveAtEnd(Console& console, const AnswerPlace& place, const AnswerLine& line) {
  if (drawsScreen(console)) moveCursorTo(console.screen, place, line.text.size());
  if (drawsLines(console)) moveEchoToEnd(console.lines);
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
  std::string shown(prompt);
  shown += kPromptEnd;
  writeText(console, shown);
  return enterAnswerLine(console);
}

}  // namespace

std::string enterAnswerLine(Console& console) {
  AnswerLine line;
  AnswerPlace place;
  bool shownInsertMode = false;
  if (drawsScreen(console)) {
    place.start = console.screen.lineCursor;
    console.platform->setCursorShape(CursorShape::Normal);
  }
  if (drawsLines(console)) {
    startAnswerEcho(console.lines);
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
    if (key == key::kScreenChanged) {
      if (drawsScreen(console)) {
        refreshScreenSize(console.screen);
        repaintScreen(console.screen);
      }
      if (drawsLines(console)) refreshAnswerEcho(console.lines, line);
      continue;
    }
    if (key == key::kInputFailed) {
      leaveAtEnd(console, place, line);
      raiseFatalError(FatalError::DeviceIoError, FailureSite::ReadAnswer);
    }
    const std::size_t shownLength = line.text.size();
    const KeyEffect effect = applyKey(line, key);
    if (effect.bell) writeBell(console);
    if (drawsScreen(console)) {
      if (effect.toggleLabels) toggleLabelLine(console.screen);
      redrawAnswer(console.screen, place, line, effect.firstChanged, shownLength);
      followInsertMode(console, line.insertMode, shownInsertMode);
    }
    if (drawsLines(console)) {
      echoAnswer(console.lines, line, effect.firstChanged);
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
  if (drawsLines(console)) finishAnswerEcho(console.lines);
  if (outputRedirected(console)) {
    console.platform->writeOutput(line.text);
    if (drawsScreen(console)) putLineEnd(console.screen);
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
