// The one table of what cursor, editing and function keys mean with each
// modifier, as both the terminal's decoder and the Windows console map them.
#include "values/key_policy.h"

#include <gtest/gtest.h>

namespace placegen {
namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};

TEST(KeyPolicyTest, NamedKeys) {
  const struct {
    NamedKey key;
    KeyModifiers modifiers;
    KeyCode expected;
  } cases[] = {
      {NamedKey::Left, kNone, key::kLeft},
      {NamedKey::Right, kNone, key::kRight},
      {NamedKey::Home, kNone, key::kHome},
      {NamedKey::End, kNone, key::kEnd},
      {NamedKey::Insert, kNone, key::kInsert},
      {NamedKey::Delete, kNone, key::kDelete},
      {NamedKey::Tab, kNone, key::kTab},
      {NamedKey::Up, kNone, key::kRefused},
      {NamedKey::Down, kNone, key::kRefused},
      {NamedKey::PageUp, kNone, key::kRefused},
      {NamedKey::PageDown, kNone, key::kRefused},
      // Shift leaves a key as it is, but Shift+Tab is refused.
      {NamedKey::Left, kShift, key::kLeft},
      {NamedKey::Home, kShift, key::kHome},
      {NamedKey::Up, kShift, key::kRefused},
      {NamedKey::Tab, kShift, key::kRefused},
      // Ctrl.
      {NamedKey::Left, kCtrl, key::kWordLeft},
      {NamedKey::Right, kCtrlShift, key::kWordRight},
      {NamedKey::End, kCtrl, key::kEraseToEnd},
      {NamedKey::Home, kCtrl, key::kRefused},
      {NamedKey::PageUp, kCtrl, key::kRefused},
      {NamedKey::PageDown, kCtrl, key::kRefused},
      {NamedKey::Up, kCtrl, key::kIgnored},
      {NamedKey::Down, kCtrl, key::kIgnored},
      {NamedKey::Insert, kCtrl, key::kIgnored},
      {NamedKey::Delete, kCtrl, key::kIgnored},
      {NamedKey::Tab, kCtrl, key::kTab},
      {NamedKey::Tab, kCtrlShift, key::kRefused},
      // Alt makes any named key mean nothing.
      {NamedKey::Left, kAlt, key::kIgnored},
      {NamedKey::Home, KeyModifiers{.alt = true, .ctrl = true}, key::kIgnored},
      {NamedKey::Up, kAlt, key::kIgnored},
      {NamedKey::PageDown, kAlt, key::kIgnored},
      {NamedKey::Tab, KeyModifiers{.shift = true, .alt = true}, key::kIgnored},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(namedKeyCode(c.key, c.modifiers), c.expected)
        << "key " << static_cast<int>(c.key) << ", shift " << c.modifiers.shift << ", alt "
        << c.modifiers.alt << ", ctrl " << c.modifiers.ctrl;
  }
}

TEST(KeyPolicyTest, FunctionKeys) {
  const struct {
    int number;
    KeyModifiers modifiers;
    KeyCode expected;
  } cases[] = {
      {1, kNone, key::kIgnored},  {12, kNone, key::kIgnored}, {13, kNone, key::kRefused},
      {20, kNone, key::kRefused}, {1, kShift, key::kRefused}, {10, kCtrl, key::kRefused},
      {12, kAlt, key::kRefused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(functionKeyCode(c.number, c.modifiers), c.expected) << "F" << c.number;
  }
}

}  // namespace
}  // namespace placegen
