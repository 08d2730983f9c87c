#include "console/prompted_input.h"

#include <algorithm>

#include "console/answer_line.h"
#include "console/run_ending.h"
#include "values/answer_reading.h"

namespace placegen {

namespace {

constexpr std::string_view kPromptEnd = "? ";
constexpr std::string_view kRedoFromStart = "Redo from start";

// Where the answer line stands on the screen: the cell of the first byte of
// the prompt shown before it, with which it is laid out. The row goes up with
// the text area's scrolling, so positions are kept against the screen's
// scroll count; columns follow the screen's width.
struct AnswerPlace {
  long long row = 0;
  long long column = 0;
  std::uint64_t scrolls = 0;
  std::string_view prompt;
};

struct ScreenPosition {
  long long row;  // above the text area (below 0) for a line taller than it
  int column;
};

// The place of a prompt that ends at the cursor.
AnswerPlace placeBefore(const Screen& screen, std::string_view prompt) {
  const long long end = static_cast<long long>(screen.cursorRow) * screen.columns +
                        screen.cursorColumn - static_cast<long long>(prompt.size());
  const long long row =
      end >= 0 ? end / screen.columns : -((-end + screen.columns - 1) / screen.columns);
  return {row, end - row * screen.columns, screen.scrolls, prompt};
}

// The row of the prompt's first byte now.
long long promptRow(const Screen& screen, const AnswerPlace& place) {
  return place.row - static_cast<long long>(screen.scrolls - place.scrolls);
}

long long linearOf(const AnswerPlace& place, std::size_t index) {
  return place.column + static_cast<long long>(place.prompt.size() + index);
}

ScreenPosition positionOf(const Screen& screen, const AnswerPlace& place, std::size_t index) {
  const long long linear = linearOf(place, index);
  return {promptRow(screen, place) + linear / screen.columns,
          static_cast<int>(linear % screen.columns)};
}

// The first byte of the line on a row of the text area.
std::size_t firstVisibleIndex(const Screen& screen, const AnswerPlace& place) {
  const long long hiddenCells = -promptRow(screen, place) * screen.columns - linearOf(place, 0);
  return hiddenCells > 0 ? static_cast<std::size_t>(hiddenCells) : 0;
}

// A cursor above the text area stands on its top row.
void moveCursorTo(Screen& screen, const AnswerPlace& place, std::size_t index) {
  const ScreenPosition position = positionOf(screen, place, index);
  setCursor(screen, static_cast<int>(std::max(0LL, position.row)), position.column);
}

// Shows the line again from its first changed byte, blanks what a longer
// earlier line left behind, and puts the cursor at its place. Rows above the
// text area are not drawn.
void redrawAnswer(Screen& screen, const AnswerPlace& place, const AnswerLine& line,
                  std::size_t firstChanged, std::size_t shownLength) {
  if (firstChanged != std::string::npos && firstChanged <= shownLength) {
    std::string shown = line.text.substr(std::min(firstChanged, line.text.size()));
    if (shownLength > line.text.size()) shown.append(shownLength - line.text.size(), ' ');
    const std::size_t from = std::max(firstChanged, firstVisibleIndex(screen, place));
    if (from - firstChanged < shown.size()) {
      moveCursorTo(screen, place, from);
      putText(screen, std::string_view(shown).substr(from - firstChanged));
    }
  }
  moveCursorTo(screen, place, line.cursor);
}

// The window changed size (or came back to us): the prompt and the answer are
// laid out again from the prompt's first cell at the new width, the text
// moved up as far as the line's end needs, and the whole screen repainted.
void relayAnswer(Screen& screen, const AnswerPlace& place, const AnswerLine& line) {
  const std::string blanks(place.prompt.size() + line.text.size(), ' ');
  storeText(screen, promptRow(screen, place), place.column, blanks);
  // The grid keeps the line's first row in the text area.
  setCursor(screen, static_cast<int>(std::max(0LL, promptRow(screen, place))), 0);
  refreshScreenSize(screen);
  const ScreenPosition end = positionOf(screen, place, line.text.size());
  if (end.row > lastTextRow(screen)) {
    shiftTextAreaUp(screen, static_cast<int>(end.row - lastTextRow(screen)));
  }
  storeText(screen, promptRow(screen, place), place.column, place.prompt);
  storeText(screen, promptRow(screen, place), linearOf(place, 0), line.text);
  repaintScreen(screen);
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
  if (!(console.hasScreen || console.hasLineDisplay) || insertMode == shownInsertMode) return;
  if (console.hasScreen) flushScreen(console.screen);
  if (console.hasLineDisplay) flushLineDisplay(console.lines);
  console.platform->setCursorShape(insertMode ? CursorShape::HalfBlock : CursorShape::Normal);
  shownInsertMode = insertMode;
}

// The run ends from inside the question: the cursor goes to the end of the
// answer first, so "*Break*" or the report follows the typed text.
void leaveAtEnd(Console& console, const AnswerPlace& place, const AnswerLine& line) {
  if (console.hasScreen) moveCursorTo(console.screen, place, line.text.size());
  if (console.hasLineDisplay) moveEchoToEnd(console.lines);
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
  // A redirected output shows no prompt on the screen.
  return enterAnswerLine(console, console.stdoutIsConsole ? shown : std::string_view());
}

}  // namespace

std::string enterAnswerLine(Console& console, std::string_view shownPrompt) {
  AnswerLine line;
  AnswerPlace place;
  bool shownInsertMode = false;
  if (console.hasScreen) {
    place = placeBefore(console.screen, shownPrompt);
    console.platform->setCursorShape(CursorShape::Normal);
  }
  if (console.hasLineDisplay) {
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
      if (console.hasScreen) relayAnswer(console.screen, place, line);
      continue;
    }
    if (key == key::kInputFailed) {
      leaveAtEnd(console, place, line);
      raiseFatalError(FatalError::DeviceIoError, FailureSite::ReadAnswer);
    }
    const std::size_t shownLength = line.text.size();
    const KeyEffect effect = applyKey(line, key);
    if (effect.bell) writeBell(console);
    if (console.hasScreen) {
      if (effect.toggleLabels) toggleLabelLine(console.screen);
      redrawAnswer(console.screen, place, line, effect.firstChanged, shownLength);
      followInsertMode(console, line.insertMode, shownInsertMode);
    }
    if (console.hasLineDisplay) {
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
  if (console.hasLineDisplay) finishAnswerEcho(console.lines);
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
