/*
 * Turns a key the caller has already identified, with its modifiers, into the code the answer line
 * acts on. The functions keep no state and do not call each other; each handles one kind of key.
 */
#include "values/key_policy.h"

namespace placegen {

KeyCode namedKeyCode(NamedKey key, KeyModifiers modifiers) {
  // Tested first so that Alt outranks the rest: Alt+Ctrl+Left is ignored, not a word move.
  if (modifiers.alt) return key::kIgnored;
  const bool ctrl = modifiers.ctrl;
  switch (key) {
    case NamedKey::Up:
    case NamedKey::Down:
      return ctrl ? key::kIgnored : key::kRefused;
    case NamedKey::PageUp:
    case NamedKey::PageDown:
      return key::kRefused;
    case NamedKey::Left:
      return ctrl ? key::kWordLeft : key::kLeft;
    case NamedKey::Right:
      return ctrl ? key::kWordRight : key::kRight;
    case NamedKey::Home:
      return ctrl ? key::kRefused : key::kHome;
    case NamedKey::End:
      return ctrl ? key::kEraseToEnd : key::kEnd;
    case NamedKey::Insert:
      return ctrl ? key::kIgnored : key::kInsert;
    case NamedKey::Delete:
      return ctrl ? key::kIgnored : key::kDelete;
    case NamedKey::Tab:
      // Only here does Shift count; Ctrl+Tab stays a plain Tab.
      return modifiers.shift ? key::kRefused : key::kTab;
  }
  return key::kIgnored;
}

KeyCode functionKeyCode(int number, KeyModifiers modifiers) {
  const bool unmodified = !modifiers.shift && !modifiers.alt && !modifiers.ctrl;
  // F12 alone is ignored; F13 alone and Shift+F1 are refused.
  return number <= 12 && unmodified ? key::kIgnored : key::kRefused;
}

KeyCode altCharacterKeyCode(bool letterOrDigit) {
  return letterOrDigit ? key::kRefused : key::kIgnored;
}

}  // namespace placegen
