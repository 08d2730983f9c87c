// What each key does to the answer line.
//
// Keys by code (the code a key also has as a byte of redirected input):
//   32-255, 1, 4, 15, 16, 17, 19, 22-26  typed: overwrite or insert at the cursor
//   13 Enter, 3 Break                    end the entry (Break leaves the cursor at the end)
//   8 Backspace, Del                     delete before / under the cursor
//   29 Left, 28 Right, 11 Home, 14 End   move (Right at the end types a space)
//   2, 6                                 word moves (word characters: A-Z a-z 0-9)
//   5 erase to the end, 27 and 21 erase the whole line
//   9 Tab                                spaces up to the next multiple of 8
//   18 Ins, 20 label line                switch insert mode, show or hide the labels
//   0, 7, 12, 30, 31, key::kRefused      the bell, nothing else
//   10, key::kIgnored, anything else     nothing
// Enter, Break, Ctrl+J and the moving and erasing keys switch insert mode off
// before they act; the other keys leave it alone.
//
// Tab in overwrite mode overwrites the cells up to the tab stop with spaces and
// lengthens the line where the stop lies past its end, so the cursor always
// lands on the stop; either way the line may not grow beyond 255 bytes.
#include "console/answer_line.h"

#include <algorithm>

namespace placegen {
namespace {

constexpr std::size_t kTabWidth = 8;
constexpr std::size_t kUnchanged = std::string::npos;

bool isWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The control codes that are typed like characters rather than acting as keys.
bool isTypedCharacter(KeyCode key) {
  return (key >= 32 && key <= 255) || key == 1 || key == 4 || (key >= 15 && key <= 17) ||
         key == 19 || (key >= 22 && key <= 26);
}

// Ctrl+2, Ctrl+G, Ctrl+L, Ctrl+^, Ctrl+_ and every key the decoder marks refused.
bool isRefusedKey(KeyCode key) {
  return key == 0 || key == 7 || key == 12 || key == 30 || key == 31 || key == key::kRefused;
}

bool switchesInsertModeOff(KeyCode key) {
  switch (key) {
    case key::kEnter:
    case key::kBreak:
    case key::kCtrlJ:
    case key::kLeft:
    case key::kRight:
    case key::kHome:
    case key::kEnd:
    case key::kWordLeft:
    case key::kWordRight:
    case key::kEraseToEnd:
    case key::kEscape:
    case key::kEraseLine:
      return true;
    default:
      return false;
  }
}

KeyEffect bellEffect() {
  return KeyEffect{.bell = true};
}

KeyEffect changedFrom(std::size_t index) {
  return KeyEffect{.firstChanged = index};
}

// First index at or after `from` whose byte is not `c`; the size when none.
std::size_t runEnd(const std::string& text, std::size_t from, char c) {
  while (from < text.size() && text[from] == c) ++from;
  return from;
}

// Puts `count` copies of `c` at the cursor, inserted or overwriting as insert
// mode says, and moves the cursor after them. Refused whole with the bell when
// the line would grow beyond its limit.
KeyEffect putCharacters(AnswerLine& line, char c, std::size_t count) {
  std::string& text = line.text;
  const std::size_t stop = line.cursor + count;
  const std::size_t newSize = line.insertMode ? text.size() + count : std::max(text.size(), stop);
  if (newSize > kAnswerLineMax) return bellEffect();
  // Inserting into a run of the same byte only changes the text at the run's
  // end; overwriting changes nothing up to the first cell that differs.
  std::size_t firstChanged = runEnd(text, line.cursor, c);
  if (line.insertMode) {
    text.insert(line.cursor, count, c);
  } else {
    if (firstChanged >= stop) firstChanged = kUnchanged;
    text.replace(line.cursor, std::min(count, text.size() - line.cursor), count, c);
  }
  line.cursor = stop;
  return changedFrom(firstChanged);
}

KeyEffect deleteAt(AnswerLine& line, std::size_t index) {
  // Deleting from a run of the same byte shortens the run at its end.
  const std::size_t firstChanged = runEnd(line.text, index + 1, line.text[index]) - 1;
  line.text.erase(index, 1);
  return changedFrom(firstChanged);
}

KeyEffect backspace(AnswerLine& line) {
  if (line.text.empty()) return {};
  if (line.cursor == 0) return deleteAt(line, 0);
  --line.cursor;
  return deleteAt(line, line.cursor);
}

KeyEffect deleteUnderCursor(AnswerLine& line) {
  if (line.cursor >= line.text.size()) return {};
  return deleteAt(line, line.cursor);
}

KeyEffect eraseFrom(AnswerLine& line, std::size_t index) {
  if (index >= line.text.size()) return {};
  line.text.erase(index);
  return changedFrom(index);
}

// Back over non-word characters, then over word characters: the cursor lands
// on the first character of the word before it, or at the start.
void moveWordLeft(AnswerLine& line) {
  std::size_t i = line.cursor;
  while (i > 0 && !isWordCharacter(line.text[i - 1])) --i;
  while (i > 0 && isWordCharacter(line.text[i - 1])) --i;
  line.cursor = i;
}

// Forward over word characters, then over non-word characters: the cursor
// lands on the first character of the next word, or at the end.
void moveWordRight(AnswerLine& line) {
  const std::size_t size = line.text.size();
  std::size_t i = line.cursor;
  while (i < size && isWordCharacter(line.text[i])) ++i;
  while (i < size && !isWordCharacter(line.text[i])) ++i;
  line.cursor = i;
}

KeyEffect moveRight(AnswerLine& line) {
  if (line.cursor < line.text.size()) {
    ++line.cursor;
    return {};
  }
  return putCharacters(line, ' ', 1);
}

}  // namespace

KeyEffect applyKey(AnswerLine& line, KeyCode key) {
  if (switchesInsertModeOff(key)) line.insertMode = false;
  if (isTypedCharacter(key)) return putCharacters(line, static_cast<char>(key), 1);
  if (isRefusedKey(key)) return bellEffect();
  switch (key) {
    case key::kEnter:
      return KeyEffect{.outcome = KeyOutcome::Enter};
    case key::kBreak:
      line.cursor = line.text.size();
      return KeyEffect{.outcome = KeyOutcome::Break};
    case key::kBackspace:
      return backspace(line);
    case key::kDelete:
      return deleteUnderCursor(line);
    case key::kLeft:
      if (line.cursor > 0) --line.cursor;
      return {};
    case key::kRight:
      return moveRight(line);
    case key::kHome:
      line.cursor = 0;
      return {};
    case key::kEnd:
      line.cursor = line.text.size();
      return {};
    case key::kWordLeft:
      moveWordLeft(line);
      return {};
    case key::kWordRight:
      moveWordRight(line);
      return {};
    case key::kEraseToEnd:
      return eraseFrom(line, line.cursor);
    case key::kEscape:
    case key::kEraseLine:
      line.cursor = 0;
      return eraseFrom(line, 0);
    case key::kTab:
      return putCharacters(line, ' ', kTabWidth - line.cursor % kTabWidth);
    case key::kInsert:
      line.insertMode = !line.insertMode;
      return {};
    case key::kToggleLabels:
      return KeyEffect{.toggleLabels = true};
    default:  // Ctrl+J, key::kIgnored and any key without a meaning here
      return {};
  }
}

}  // namespace placegen
