// The answer line under entry and what each key does to it. Pure: the caller
// shows the result on the screen.
#pragma once

#include <cstddef>
#include <string>

#include "values/key_codes.h"

namespace placegen {

inline constexpr std::size_t kAnswerLineMax = 255;

struct AnswerLine {
  std::string text;        // 0 to 255 bytes
  std::size_t cursor = 0;  // 0 .. text.size()
  bool insertMode = false;
};

enum class KeyOutcome {
  Editing,  // entry goes on
  Enter,    // the answer is complete
  Break,    // the break key: the run ends
};

struct KeyEffect {
  KeyOutcome outcome = KeyOutcome::Editing;
  bool bell = false;
  // First position of the text that changed; npos when the text is unchanged.
  std::size_t firstChanged = std::string::npos;
  bool toggleLabels = false;  // Ctrl+T: show or hide the function-key labels
};

// Applies one key (a character code 0-255 or one of key::kDelete,
// key::kRefused, key::kIgnored) to the line.
KeyEffect applyKey(AnswerLine& line, KeyCode key);

}  // namespace placegen
