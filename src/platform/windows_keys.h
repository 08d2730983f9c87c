// Console key presses to key codes on Windows, by the key policy's rules.
#pragma once

#include <windows.h>

#include <optional>

#include "values/key_codes.h"

namespace placegen {

// The character of a key press that the input code page has no byte for:
// it cannot be typed, and is refused.
inline constexpr int kNoCodePageByte = -2;

// The key code of one key press as the console reports it: its virtual-key
// code, the modifier state (dwControlKeyState) and its character as a byte of
// the console's input code page, -1 when it has no character, or
// kNoCodePageByte. No key at all for a lone modifier or lock key (Shift,
// Ctrl, Alt, Caps Lock and the like).
std::optional<KeyCode> consoleKeyCode(unsigned virtualKey, unsigned long controlState,
                                      int characterByte);

// The key of an input record: a key going down, typed in codePage; no key
// for any other event.
std::optional<KeyCode> keyOfRecord(const INPUT_RECORD& record, UINT codePage);

}  // namespace placegen
