#include "console/answer_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace placegen {
namespace {

using namespace key;

// Independent reference for KeyEffect::firstChanged: where two texts first differ.
std::size_t firstDifference(const std::string& before, const std::string& after) {
  const std::size_t common = std::min(before.size(), after.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (before[i] != after[i]) return i;
  }
  return before.size() == after.size() ? std::string::npos : common;
}

struct Outcome {
  KeyOutcome last = KeyOutcome::Editing;
  int bells = 0;
  bool toggledLabels = false;
};

// Applies the keys one by one and checks what must hold after every key: a
// bell leaves the line as it was, firstChanged names the first changed byte,
// the cursor stays inside the line and the line inside its limit.
Outcome applyKeys(AnswerLine& line, const std::vector<KeyCode>& keys) {
  Outcome outcome;
  for (const KeyCode key : keys) {
    const std::string textBefore = line.text;
    const std::size_t cursorBefore = line.cursor;
    const KeyEffect effect = applyKey(line, key);
    EXPECT_EQ(effect.firstChanged, firstDifference(textBefore, line.text)) << "key " << key;
    EXPECT_LE(line.cursor, line.text.size()) << "key " << key;
    EXPECT_LE(line.text.size(), kAnswerLineMax) << "key " << key;
    if (effect.bell) {
      ++outcome.bells;
      EXPECT_EQ(line.text, textBefore) << "key " << key;
      EXPECT_EQ(line.cursor, cursorBefore) << "key " << key;
    }
    outcome.last = effect.outcome;
    outcome.toggledLabels = outcome.toggledLabels || effect.toggleLabels;
  }
  return outcome;
}

struct EditCase {
  const char* name;
  std::string start;
  std::size_t startCursor;
  bool startInsert;
  std::vector<KeyCode> keys;
  std::string text;
  std::size_t cursor;
  bool insertMode;
  int bells;
  KeyOutcome last = KeyOutcome::Editing;
};

std::vector<EditCase> editCases() {
  const std::string full(kAnswerLineMax, 'x');
  const std::string almostFull(kAnswerLineMax - 1, 'x');
  return {
      // Entry with characters, Backspace and Enter.
      {.name = "typing appends",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {'a', 'b', 'c'},
       .text = "abc",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "control codes typed as characters",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26},
       .text = "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a",
       .cursor = 11,
       .insertMode = false,
       .bells = 0},
      {.name = "bytes 127 and 255 typed",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {127, 255, ' '},
       .text = "\x7f\xff ",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "backspace deletes before the cursor",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kBackspace},
       .text = "ab",
       .cursor = 2,
       .insertMode = false,
       .bells = 0},
      {.name = "backspace on an empty line does nothing",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kBackspace},
       .text = "",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "enter ends the entry wherever the cursor is",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {kEnter},
       .text = "abc",
       .cursor = 1,
       .insertMode = false,
       .bells = 0,
       .last = KeyOutcome::Enter},
      {.name = "break puts the cursor at the end",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {kBreak},
       .text = "abc",
       .cursor = 3,
       .insertMode = false,
       .bells = 0,
       .last = KeyOutcome::Break},
      {.name = "the 256th character is refused",
       .start = almostFull,
       .startCursor = 254,
       .startInsert = false,
       .keys = {'y', 'z'},
       .text = almostFull + "y",
       .cursor = 255,
       .insertMode = false,
       .bells = 1},
      {.name = "insert on a full line is refused",
       .start = full,
       .startCursor = 3,
       .startInsert = true,
       .keys = {'y'},
       .text = full,
       .cursor = 3,
       .insertMode = true,
       .bells = 1},
      {.name = "overwrite on a full line is allowed",
       .start = full,
       .startCursor = 0,
       .startInsert = false,
       .keys = {'y'},
       .text = "y" + full.substr(1),
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
      // Editing keys.
      {.name = "backspace at the start deletes the first character",
       .start = "abc",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kBackspace},
       .text = "bc",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "backspace in a run of equal bytes",
       .start = "aaab",
       .startCursor = 2,
       .startInsert = false,
       .keys = {kBackspace},
       .text = "aab",
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
      {.name = "del deletes under the cursor",
       .start = "abc",
       .startCursor = 1,
       .startInsert = false,
       .keys = {kDelete},
       .text = "ac",
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
      {.name = "del at the end does nothing",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kDelete},
       .text = "abc",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "left at the start does nothing",
       .start = "abc",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kLeft},
       .text = "abc",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "left then type overwrites",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kLeft, kLeft, 'X'},
       .text = "aXc",
       .cursor = 2,
       .insertMode = false,
       .bells = 0},
      {.name = "right moves inside the line",
       .start = "abc",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kRight, kRight},
       .text = "abc",
       .cursor = 2,
       .insertMode = false,
       .bells = 0},
      {.name = "right at the end types a space",
       .start = "ab",
       .startCursor = 2,
       .startInsert = false,
       .keys = {kRight},
       .text = "ab ",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "right at the end of a full line is refused",
       .start = full,
       .startCursor = kAnswerLineMax,
       .startInsert = true,
       .keys = {kRight},
       .text = full,
       .cursor = kAnswerLineMax,
       .insertMode = false,
       .bells = 1},
      {.name = "home then type overwrites",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kHome, 'X'},
       .text = "Xbc",
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
      {.name = "home, ins, type inserts",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kHome, kInsert, 'X'},
       .text = "Xabc",
       .cursor = 1,
       .insertMode = true,
       .bells = 0},
      {.name = "insert into a run of equal bytes",
       .start = "aab",
       .startCursor = 0,
       .startInsert = true,
       .keys = {'a'},
       .text = "aaab",
       .cursor = 1,
       .insertMode = true,
       .bells = 0},
      {.name = "overwrite with the same byte",
       .start = "abc",
       .startCursor = 0,
       .startInsert = false,
       .keys = {'a'},
       .text = "abc",
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
      {.name = "end",
       .start = "abc",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kEnd},
       .text = "abc",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "word left from the end",
       .start = "12 ab",
       .startCursor = 5,
       .startInsert = false,
       .keys = {kWordLeft},
       .text = "12 ab",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "word right from the start",
       .start = "12 ab",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kWordRight},
       .text = "12 ab",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "word left from inside a word",
       .start = "hello world",
       .startCursor = 8,
       .startInsert = false,
       .keys = {kWordLeft},
       .text = "hello world",
       .cursor = 6,
       .insertMode = false,
       .bells = 0},
      {.name = "word left over punctuation to the start",
       .start = "foo, bar",
       .startCursor = 8,
       .startInsert = false,
       .keys = {kWordLeft, kWordLeft, kWordLeft},
       .text = "foo, bar",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "word right over punctuation to the end",
       .start = "foo, bar!",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kWordRight, kWordRight, kWordRight},
       .text = "foo, bar!",
       .cursor = 9,
       .insertMode = false,
       .bells = 0},
      {.name = "word right skips leading non-word characters",
       .start = "  -ab",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kWordRight},
       .text = "  -ab",
       .cursor = 3,
       .insertMode = false,
       .bells = 0},
      {.name = "ctrl+end erases to the end",
       .start = "abcdef",
       .startCursor = 2,
       .startInsert = false,
       .keys = {kEraseToEnd},
       .text = "ab",
       .cursor = 2,
       .insertMode = false,
       .bells = 0},
      {.name = "home then ctrl+end erases the line",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kHome, kEraseToEnd},
       .text = "",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "esc erases the line",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {kEscape},
       .text = "",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "ctrl+u erases the line",
       .start = "abc",
       .startCursor = 2,
       .startInsert = false,
       .keys = {kEraseLine},
       .text = "",
       .cursor = 0,
       .insertMode = false,
       .bells = 0},
      {.name = "tab at position 3 types five spaces",
       .start = "abc",
       .startCursor = 3,
       .startInsert = false,
       .keys = {kTab},
       .text = "abc     ",
       .cursor = 8,
       .insertMode = false,
       .bells = 0},
      {.name = "tab at a stop types eight spaces",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kTab, kTab},
       .text = std::string(16, ' '),
       .cursor = 16,
       .insertMode = false,
       .bells = 0},
      {.name = "tab in insert mode",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {kTab},
       .text = "a       bc",
       .cursor = 8,
       .insertMode = true,
       .bells = 0},
      {.name = "tab in overwrite mode overwrites",
       .start = "abcdefghij",
       .startCursor = 2,
       .startInsert = false,
       .keys = {kTab},
       .text = "ab      ij",
       .cursor = 8,
       .insertMode = false,
       .bells = 0},
      {.name = "tab in overwrite mode lengthens the line",
       .start = "abc",
       .startCursor = 1,
       .startInsert = false,
       .keys = {kTab},
       .text = "a       ",
       .cursor = 8,
       .insertMode = false,
       .bells = 0},
      {.name = "tab past the limit is refused whole",
       .start = std::string(250, 'x'),
       .startCursor = 250,
       .startInsert = false,
       .keys = {kTab},
       .text = std::string(250, 'x'),
       .cursor = 250,
       .insertMode = false,
       .bells = 1},
      {.name = "tab to the last stop below the limit",
       .start = std::string(247, 'x'),
       .startCursor = 247,
       .startInsert = true,
       .keys = {kTab},
       .text = std::string(247, 'x') + " ",
       .cursor = 248,
       .insertMode = true,
       .bells = 0},
      {.name = "inserting tab that would push the line past the limit",
       .start = std::string(250, 'x'),
       .startCursor = 240,
       .startInsert = true,
       .keys = {kTab},
       .text = std::string(250, 'x'),
       .cursor = 240,
       .insertMode = true,
       .bells = 1},
      {.name = "overwriting tab inside a long line",
       .start = std::string(250, 'x'),
       .startCursor = 240,
       .startInsert = false,
       .keys = {kTab},
       .text = std::string(240, 'x') + std::string(8, ' ') + "xx",
       .cursor = 248,
       .insertMode = false,
       .bells = 0},
      {.name = "overwriting tab on a full line",
       .start = full,
       .startCursor = 0,
       .startInsert = false,
       .keys = {kTab},
       .text = "        " + full.substr(8),
       .cursor = 8,
       .insertMode = false,
       .bells = 0},
      {.name = "overwriting tab past the end of a full line",
       .start = full,
       .startCursor = 250,
       .startInsert = false,
       .keys = {kTab},
       .text = full,
       .cursor = 250,
       .insertMode = false,
       .bells = 1},
      {.name = "ins toggles",
       .start = "",
       .startCursor = 0,
       .startInsert = false,
       .keys = {kInsert, kInsert, kInsert},
       .text = "",
       .cursor = 0,
       .insertMode = true,
       .bells = 0},
      {.name = "refused keys ring and change nothing",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {0, 7, 12, 30, 31, kRefused},
       .text = "abc",
       .cursor = 1,
       .insertMode = true,
       .bells = 6},
      {.name = "ignored keys do nothing",
       .start = "abc",
       .startCursor = 1,
       .startInsert = true,
       .keys = {kIgnored, kCtrlJ},
       .text = "abc",
       .cursor = 1,
       .insertMode = false,
       .bells = 0},
  };
}

TEST(AnswerLineTest, KeySequences) {
  for (const EditCase& c : editCases()) {
    SCOPED_TRACE(c.name);
    AnswerLine line{c.start, c.startCursor, c.startInsert};
    const Outcome outcome = applyKeys(line, c.keys);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.cursor, c.cursor);
    EXPECT_EQ(line.insertMode, c.insertMode);
    EXPECT_EQ(outcome.bells, c.bells);
    EXPECT_EQ(outcome.last, c.last);
  }
}

TEST(AnswerLineTest, WhichKeysSwitchInsertModeOff) {
  const KeyCode switchOff[] = {kEnter,    kBreak,     kLeft,       kRight,  kHome,      kEnd,
                               kWordLeft, kWordRight, kEraseToEnd, kEscape, kEraseLine, kCtrlJ};
  const KeyCode keepIt[] = {kBackspace, kDelete, kTab, kToggleLabels, 'a', 1, 255, kIgnored, 7};
  for (const KeyCode key : switchOff) {
    AnswerLine line{"abc def", 4, true};
    applyKey(line, key);
    EXPECT_FALSE(line.insertMode) << "key " << key;
  }
  for (const KeyCode key : keepIt) {
    AnswerLine line{"abc def", 4, true};
    applyKey(line, key);
    EXPECT_TRUE(line.insertMode) << "key " << key;
  }
}

TEST(AnswerLineTest, CtrlTAsksForTheLabelLineOnly) {
  AnswerLine line{"abc", 1, false};
  const Outcome outcome = applyKeys(line, {kToggleLabels});
  EXPECT_TRUE(outcome.toggledLabels);
  EXPECT_EQ(line.text, "abc");
  EXPECT_EQ(line.cursor, 1u);
  EXPECT_FALSE(applyKey(line, 'x').toggleLabels);
}

// Random editing over few distinct bytes, so runs of equal bytes (where
// firstChanged is easiest to get wrong) are common, and with erasing rare
// enough that the line often runs into its limit; applyKeys checks each step.
TEST(AnswerLineTest, RandomEditingKeepsTheEffectHonest) {
  const KeyCode pool[] = {'a',     'a',   'b',    ' ',   ' ',  kBackspace, kDelete,    kTab,
                          kInsert, kLeft, kRight, kHome, kEnd, kWordLeft,  kWordRight, kRefused};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  AnswerLine line;
  std::vector<KeyCode> keys(1);
  for (int step = 1; step <= 50000; ++step) {
    keys[0] = pool[pick(random)];
    if (step % 1000 == 0) keys[0] = step % 2000 == 0 ? kEscape : kEraseToEnd;
    applyKeys(line, keys);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace placegen
