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
      {"typing appends", "", 0, false, {'a', 'b', 'c'}, "abc", 3, false, 0},
      {"control codes typed as characters",
       "",
       0,
       false,
       {1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26},
       "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a",
       11,
       false,
       0},
      {"bytes 127 and 255 typed", "", 0, false, {127, 255, ' '}, "\x7f\xff ", 3, false, 0},
      {"backspace deletes before the cursor", "abc", 3, false, {kBackspace}, "ab", 2, false, 0},
      {"backspace on an empty line does nothing", "", 0, false, {kBackspace}, "", 0, false, 0},
      {"enter ends the entry wherever the cursor is",
       "abc",
       1,
       true,
       {kEnter},
       "abc",
       1,
       false,
       0,
       KeyOutcome::Enter},
      {"break puts the cursor at the end",
       "abc",
       1,
       true,
       {kBreak},
       "abc",
       3,
       false,
       0,
       KeyOutcome::Break},
      {"the 256th character is refused",
       almostFull,
       254,
       false,
       {'y', 'z'},
       almostFull + "y",
       255,
       false,
       1},
      {"insert on a full line is refused", full, 3, true, {'y'}, full, 3, true, 1},
      {"overwrite on a full line is allowed",
       full,
       0,
       false,
       {'y'},
       "y" + full.substr(1),
       1,
       false,
       0},

      // Editing keys.
      {"backspace at the start deletes the first character",
       "abc",
       0,
       false,
       {kBackspace},
       "bc",
       0,
       false,
       0},
      {"backspace in a run of equal bytes", "aaab", 2, false, {kBackspace}, "aab", 1, false, 0},
      {"del deletes under the cursor", "abc", 1, false, {kDelete}, "ac", 1, false, 0},
      {"del at the end does nothing", "abc", 3, false, {kDelete}, "abc", 3, false, 0},
      {"left at the start does nothing", "abc", 0, false, {kLeft}, "abc", 0, false, 0},
      {"left then type overwrites", "abc", 3, false, {kLeft, kLeft, 'X'}, "aXc", 2, false, 0},
      {"right moves inside the line", "abc", 0, false, {kRight, kRight}, "abc", 2, false, 0},
      {"right at the end types a space", "ab", 2, false, {kRight}, "ab ", 3, false, 0},
      {"right at the end of a full line is refused",
       full,
       kAnswerLineMax,
       true,
       {kRight},
       full,
       kAnswerLineMax,
       false,
       1},
      {"home then type overwrites", "abc", 3, false, {kHome, 'X'}, "Xbc", 1, false, 0},
      {"home, ins, type inserts", "abc", 3, false, {kHome, kInsert, 'X'}, "Xabc", 1, true, 0},
      {"insert into a run of equal bytes", "aab", 0, true, {'a'}, "aaab", 1, true, 0},
      {"overwrite with the same byte", "abc", 0, false, {'a'}, "abc", 1, false, 0},
      {"end", "abc", 0, false, {kEnd}, "abc", 3, false, 0},
      {"word left from the end", "12 ab", 5, false, {kWordLeft}, "12 ab", 3, false, 0},
      {"word right from the start", "12 ab", 0, false, {kWordRight}, "12 ab", 3, false, 0},
      {"word left from inside a word",
       "hello world",
       8,
       false,
       {kWordLeft},
       "hello world",
       6,
       false,
       0},
      {"word left over punctuation to the start",
       "foo, bar",
       8,
       false,
       {kWordLeft, kWordLeft, kWordLeft},
       "foo, bar",
       0,
       false,
       0},
      {"word right over punctuation to the end",
       "foo, bar!",
       0,
       false,
       {kWordRight, kWordRight, kWordRight},
       "foo, bar!",
       9,
       false,
       0},
      {"word right skips leading non-word characters",
       "  -ab",
       0,
       false,
       {kWordRight},
       "  -ab",
       3,
       false,
       0},
      {"ctrl+end erases to the end", "abcdef", 2, false, {kEraseToEnd}, "ab", 2, false, 0},
      {"home then ctrl+end erases the line",
       "abc",
       3,
       false,
       {kHome, kEraseToEnd},
       "",
       0,
       false,
       0},
      {"esc erases the line", "abc", 1, true, {kEscape}, "", 0, false, 0},
      {"ctrl+u erases the line", "abc", 2, false, {kEraseLine}, "", 0, false, 0},
      {"tab at position 3 types five spaces", "abc", 3, false, {kTab}, "abc     ", 8, false, 0},
      {"tab at a stop types eight spaces",
       "",
       0,
       false,
       {kTab, kTab},
       std::string(16, ' '),
       16,
       false,
       0},
      {"tab in insert mode", "abc", 1, true, {kTab}, "a       bc", 8, true, 0},
      {"tab in overwrite mode overwrites",
       "abcdefghij",
       2,
       false,
       {kTab},
       "ab      ij",
       8,
       false,
       0},
      {"tab in overwrite mode lengthens the line",
       "abc",
       1,
       false,
       {kTab},
       "a       ",
       8,
       false,
       0},
      {"tab past the limit is refused whole",
       std::string(250, 'x'),
       250,
       false,
       {kTab},
       std::string(250, 'x'),
       250,
       false,
       1},
      {"tab to the last stop below the limit",
       std::string(247, 'x'),
       247,
       true,
       {kTab},
       std::string(247, 'x') + " ",
       248,
       true,
       0},
      {"inserting tab that would push the line past the limit",
       std::string(250, 'x'),
       240,
       true,
       {kTab},
       std::string(250, 'x'),
       240,
       true,
       1},
      {"overwriting tab inside a long line",
       std::string(250, 'x'),
       240,
       false,
       {kTab},
       std::string(240, 'x') + std::string(8, ' ') + "xx",
       248,
       false,
       0},
      {"overwriting tab on a full line",
       full,
       0,
       false,
       {kTab},
       "        " + full.substr(8),
       8,
       false,
       0},
      {"overwriting tab past the end of a full line",
       full,
       250,
       false,
       {kTab},
       full,
       250,
       false,
       1},
      {"ins toggles", "", 0, false, {kInsert, kInsert, kInsert}, "", 0, true, 0},
      {"refused keys ring and change nothing",
       "abc",
       1,
       true,
       {0, 7, 12, 30, 31, kRefused},
       "abc",
       1,
       true,
       6},
      {"ignored keys do nothing", "abc", 1, true, {kIgnored, kCtrlJ}, "abc", 1, false, 0},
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
