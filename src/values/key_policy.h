// What the cursor, editing and function keys mean to the answer line, with
// the modifiers held. The same rules on every system: the terminal's decoder
// and the Windows console's key map both name the key and ask here.
#pragma once

#include "values/key_codes.h"

namespace placegen {

// Keys that have no character code of their own.
enum class NamedKey { Up, Down, Right, Left, Home, End, Insert, Delete, PageUp, PageDown, Tab };

struct KeyModifiers {
  bool shift = false;
  bool alt = false;  // Meta counts as Alt
  bool ctrl = false;
};

// Shift leaves a named key as it is and Alt makes it mean nothing; Ctrl
// turns Left, Right and End into the word moves and the erase to the end,
// refuses Home, PgUp and PgDn and makes Up, Down, Ins and Del mean nothing.
// Up, Down, PgUp, PgDn and Shift+Tab are refused.
KeyCode namedKeyCode(NamedKey key, KeyModifiers modifiers);

// F1 to F20 (number 1 to 20): F1-F12 alone do nothing; with a modifier they
// are refused, and so are F13 and up.
KeyCode functionKeyCode(int number, KeyModifiers modifiers);

// Alt with a key that types a character: refused for a letter or digit;
// otherwise (Alt+Enter, Alt+Backspace, Alt+punctuation) nothing, rather than
// Esc and the key, which would erase the line first.
KeyCode altCharacterKeyCode(bool letterOrDigit);

}  // namespace placegen
