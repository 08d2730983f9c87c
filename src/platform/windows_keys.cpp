#include "platform/windows_keys.h"

#include "values/key_policy.h"

namespace placegen {

namespace {

constexpr unsigned long kCtrlKeys = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
constexpr unsigned long kAltKeys = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;

bool isLetterOrDigitKey(unsigned virtualKey) {
  return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z');
}

// The cursor and editing keys the key policy names.
std::optional<NamedKey> namedKeyOf(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_UP:
      return NamedKey::Up;
    case VK_DOWN:
      return NamedKey::Down;
    case VK_PRIOR:
      return NamedKey::PageUp;
    case VK_NEXT:
      return NamedKey::PageDown;
    case VK_LEFT:
      return NamedKey::Left;
    case VK_RIGHT:
      return NamedKey::Right;
    case VK_HOME:
      return NamedKey::Home;
    case VK_END:
      return NamedKey::End;
    case VK_INSERT:
      return NamedKey::Insert;
    case VK_DELETE:
      return NamedKey::Delete;
    default:
      return std::nullopt;
  }
}

bool isModifierKey(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

// The typed character of a key press as a byte of the code page, -1 for
// none, or kNoCodePageByte.
int characterByte(wchar_t character, UINT codePage) {
  if (character == 0) return -1;
  if (character < 0x80) return static_cast<int>(character);
  char byte = 0;
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &character, 1, &byte, 1,
                                         nullptr, &usedDefault);
  if (length != 1 || usedDefault) return kNoCodePageByte;
  return static_cast<unsigned char>(byte);
}

}  // namespace

std::optional<KeyCode> consoleKeyCode(unsigned virtualKey, unsigned long controlState,
                                      int characterByte) {
  if (isModifierKey(virtualKey)) return std::nullopt;
  if (characterByte == kNoCodePageByte) return key::kRefused;
  // AltGr (Right Alt with Left Ctrl) types the characters of the keyboard's
  // third level; they are characters like any other.
  const bool altGr =
      (controlState & RIGHT_ALT_PRESSED) != 0 && (controlState & LEFT_CTRL_PRESSED) != 0;
  if (altGr && characterByte >= 0) return characterByte;
  const KeyModifiers modifiers{(controlState & SHIFT_PRESSED) != 0, (controlState & kAltKeys) != 0,
                               (controlState & kCtrlKeys) != 0};
  if (const std::optional<NamedKey> named = namedKeyOf(virtualKey)) {
    return namedKeyCode(*named, modifiers);
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F24) {
    return functionKeyCode(static_cast<int>(virtualKey - VK_F1) + 1, modifiers);
  }
  if (modifiers.alt) return altCharacterKeyCode(isLetterOrDigitKey(virtualKey));
  switch (virtualKey) {
    case VK_TAB:
      return namedKeyCode(NamedKey::Tab, modifiers);
    case VK_ESCAPE:  // by its key too: some consoles give it no character
      return key::kEscape;
    case VK_CANCEL:  // Ctrl+Break, where it comes as a key
      return key::kBreak;
    case VK_SNAPSHOT:
      return modifiers.ctrl ? key::kRefused : key::kIgnored;
    case '2':
      // Ctrl+2 is the null character, which the console gives as none.
      if (modifiers.ctrl && characterByte < 0) return key::kRefused;
      break;
    default:
      break;
  }
  return characterByte >= 0 ? characterByte : key::kIgnored;
}

std::optional<KeyCode> keyOfRecord(const INPUT_RECORD& record, UINT codePage) {
  if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) return std::nullopt;
  const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  return consoleKeyCode(key.wVirtualKeyCode, key.dwControlKeyState,
                        characterByte(key.uChar.UnicodeChar, codePage));
}

}  // namespace placegen
