// Terminal bytes to key codes.
//
// What the terminals we meet (xterm, VTE, tmux, GNU screen, the Linux console,
// rxvt-unicode) send, as one grammar:
//
//   key       := ESC sequence             a cursor, editing or function key
//              | ESC ESC sequence         the same key with Alt (rxvt-unicode)
//              | ESC byte                 Alt with that byte's key
//              | byte                     its own code; 127 (Backspace) reads as 8
//   sequence  := introducer body
//   introducer:= '['  (CSI)  |  'O'  (SS3)
//   body      := '[' byte                 CSI only: Linux console F1-F5, ESC [ [ A..E
//              | params intermediates final
//   params    := { 0x30-0x3F }            read as numbers p0 ; p1 (an empty number is 0)
//   intermediates := { 0x20-0x2F }
//   final     := 0x40-0x7E
//              | '$' right after digits   CSI only: rxvt-unicode's Shift form, ESC [ 7 $
//
// A finished sequence names a key and a modifier m (1 = none; m - 1 has the
// bits Shift 1, Alt 2, Ctrl 4, Meta 8, and Meta counts as Alt):
//
//   CSI p0 ~    CSI p0 ; m ~              p0: 1 7 Home, 2 Ins, 3 Del, 4 8 End,
//                                         5 PgUp, 6 PgDn, 11-15 F1-F5, 17-21 F6-F10,
//                                         23-26 F11-F14, 28 29 F15 F16, 31-34 F17-F20
//   CSI p0 $  ^  @                        the same keys with Shift, Ctrl, Ctrl+Shift
//   CSI or SS3  [1 ;] [m]  A B C D        Up Down Right Left
//                          H F            Home End
//                          P Q R S        F1-F4
//                                         (the lone number is m: CSI 5 D, SS3 5 D;
//                                         placegen never asks for the cursor
//                                         position, so CSI 1 ; m R is always F3)
//   CSI a b c d   SS3 a b c d             Shift / Ctrl with Up Down Right Left (rxvt-unicode)
//   CSI Z                                 Shift+Tab
//   SS3 M, SS3 j..y, SS3 X                application keypad: Enter, * + , - . / 0-9, =
//
// Where TERM names st (stKeys), before the rest:
//
//   CSI 4 h, CSI 4 l, CSI L               Ins, Shift+Ins, Ctrl+Ins
//   CSI P, CSI 2 K, CSI M                 Del, Shift+Del, Ctrl+Del (not F1)
//   CSI 2 J, CSI J, CSI K                 Shift+Home, Ctrl+End, Shift+End
//
// While the terminal's replies to the start's questions are awaited:
//
//   ESC P string ESC \                    a device control string, never typed;
//                                         P 0|1 $ r n SP q reports cursor shape n
//   CSI ? params c                        the attributes' reply, the last to come,
//                                         of any length up to kReplyMax
//
// A reply begun is waited for however long its pieces take (the escape
// timeout does not cut it). ESC P with nothing after it within the timeout
// is Alt+P as ever, and so is ESC P followed by what cannot be a reply to
// DECRQSS (anything but 0|1 $ r and then printable text): the bytes after it
// are typed. CAN or SUB (24, 26) cancels the string, and an ESC that does not
// end it drops it and starts what follows.
//
// The 8-bit controls SS3, DCS, CSI and ST (0x8F, 0x90, 0x9B, 0x9C; alone or
// UTF-8 encoded) act as ESC O, ESC P, ESC [ and ESC \ where they cannot be
// characters: on a UTF-8 terminal always (outside a character: inside one
// they are its bytes), elsewhere while the replies are awaited (code page
// 437 has glyphs there).
//
// Anything else is swallowed and gives no key: an unknown final, private
// markers (< = > ?), ':', intermediates, more than two numbers, a control byte
// or a byte from 0x80 inside, or a body longer than kSequenceBodyMax (these
// are discarded up to their final byte, so no part of them is ever typed).
// ESC inside a sequence drops it and starts a new one.
//
// ESC is the Esc key, an Alt prefix and the start of a sequence alike; only
// timing tells them apart. When no byte follows within the timeout: ESC alone
// is Esc, ESC ESC is Esc twice, ESC [ and ESC O are Alt+[ and Alt+O, and a
// sequence cut short is dropped.
//
// What a named key with its modifiers means to the answer line is the key
// policy's (key_policy.h); the decoder names the key. F13-F20 are Shift+F3 to
// Shift+F10 on rxvt-unicode and the Linux console, where Shift+F1 and Shift+F2
// arrive as plain F11 and F12. Alt with a letter or digit is refused; Alt
// with any other byte means nothing.
#include "values/terminal_keys.h"

#include <algorithm>
#include <optional>

#include "values/code_page.h"
#include "values/key_policy.h"

namespace placegen {
namespace {

using State = KeyDecoder::State;

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kDel = 0x7F;
constexpr unsigned char kCsi = '[';
constexpr unsigned char kSs3 = 'O';
constexpr unsigned char kKeypadEqualsFinal = 'X';  // SS3 X: the keypad's = key
constexpr unsigned char kDcs = 'P';                // ESC P starts a device control string
constexpr unsigned char kStringTerminator = '\\';  // ESC \ ends it
constexpr unsigned char kCancel = 0x18;
// The 8-bit forms of SS3, DCS, CSI and ST (C1 controls), and the first byte
// of their UTF-8 encoding.
constexpr unsigned char kC1Ss3 = 0x8F;
constexpr unsigned char kC1Dcs = 0x90;
constexpr unsigned char kC1Csi = 0x9B;
constexpr unsigned char kC1StringTerminator = 0x9C;
constexpr unsigned char kUtf8C1Lead = 0xC2;
constexpr unsigned char kSubstitute = 0x1A;
constexpr int kReportedShapeMax = 99;

constexpr unsigned kShift = 1;
constexpr unsigned kAlt = 2;
constexpr unsigned kCtrl = 4;
constexpr unsigned kMeta = 8;
constexpr int kModifierParameterMax = 16;  // 1 + Shift + Alt + Ctrl + Meta

constexpr int kNumbersMax = 2;
constexpr int kNumberValueMax = 9999;  // larger numbers stay at this value

bool isParameterByte(unsigned char b) {
  return b >= 0x30 && b <= 0x3F;
}
bool isIntermediateByte(unsigned char b) {
  return b >= 0x20 && b <= 0x2F;
}
bool isFinalByte(unsigned char b) {
  return b >= 0x40 && b <= 0x7E;
}
bool isDigit(unsigned char b) {
  return b >= '0' && b <= '9';
}

bool isLetterOrDigit(unsigned char b) {
  return isDigit(b) || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

void pushKey(KeyDecoder& d, KeyCode key) {
  // A caller that feeds no more than kKeyReadMax bytes between takes never
  // fills the queue; past that, keys are lost as from a full keyboard buffer.
  if (d.keyCount == kKeyQueueMax) return;
  d.keys[(d.firstKey + d.keyCount) % kKeyQueueMax] = key;
  ++d.keyCount;
}

KeyCode plainByteKey(KeyDecoder& d, unsigned char b, bool cooked) {
  const bool pairedLineFeed = d.afterCarriageReturn;
  d.afterCarriageReturn = b == key::kEnter;
  if (b == key::kCtrlJ && (cooked || d.lineFeedIsKeypadEnter)) return key::kEnter;
  if (b == key::kCtrlJ && d.lineFeedIsEnter) return pairedLineFeed ? key::kIgnored : key::kEnter;
  return b == kDel ? key::kBackspace : b;
}

KeyCode altByteKey(unsigned char b) {
  return altCharacterKeyCode(isLetterOrDigit(b));
}

// The numbers of a sequence's body, p0 ; p1; an empty number is 0.
struct Numbers {
  int count = 0;
  int value[kNumbersMax] = {0, 0};
};

// False for anything but digits and at most one ';'.
bool readNumbers(const KeyDecoder& d, Numbers& numbers) {
  if (d.bodyLength == 0) return true;
  numbers.count = 1;
  for (std::size_t i = 0; i < d.bodyLength; ++i) {
    const unsigned char b = d.body[i];
    if (b == ';') {
      if (numbers.count == kNumbersMax) return false;
      ++numbers.count;
    } else if (isDigit(b)) {
      int& value = numbers.value[numbers.count - 1];
      value = std::min(value * 10 + (b - '0'), kNumberValueMax);
    } else {
      return false;
    }
  }
  return true;
}

bool bodyIsDigits(const KeyDecoder& d) {
  for (std::size_t i = 0; i < d.bodyLength; ++i) {
    if (!isDigit(d.body[i])) return false;
  }
  return d.bodyLength > 0;
}

// Modifier bits from the parameter m (0, the default, and 1 mean none).
std::optional<unsigned> modifierBits(int m) {
  if (m > kModifierParameterMax) return std::nullopt;
  return m <= 1 ? 0u : static_cast<unsigned>(m - 1);
}

// The modifier bits as the key policy takes them.
KeyModifiers modifiersOf(unsigned bits) {
  return {(bits & kShift) != 0, (bits & (kAlt | kMeta)) != 0, (bits & kCtrl) != 0};
}

KeyCode editingKey(NamedKey k, unsigned modifiers) {
  return namedKeyCode(k, modifiersOf(modifiers));
}

KeyCode functionKey(int number, unsigned modifiers) {
  return functionKeyCode(number, modifiersOf(modifiers));
}

// The key of CSI p0 ~ (and of rxvt-unicode's $ ^ @ endings).
std::optional<KeyCode> numberedKeyCode(int p0, unsigned modifiers) {
  switch (p0) {
    case 1:
    case 7:
      return editingKey(NamedKey::Home, modifiers);
    case 2:
      return editingKey(NamedKey::Insert, modifiers);
    case 3:
      return editingKey(NamedKey::Delete, modifiers);
    case 4:
    case 8:
      return editingKey(NamedKey::End, modifiers);
    case 5:
      return editingKey(NamedKey::PageUp, modifiers);
    case 6:
      return editingKey(NamedKey::PageDown, modifiers);
    default:
      break;
  }
  // F1-F20 skip the numbers 16, 22, 27 and 30 (the VT220's gaps).
  if (p0 >= 11 && p0 <= 15) return functionKey(p0 - 10, modifiers);
  if (p0 >= 17 && p0 <= 21) return functionKey(p0 - 11, modifiers);
  if (p0 >= 23 && p0 <= 26) return functionKey(p0 - 12, modifiers);
  if (p0 >= 28 && p0 <= 29) return functionKey(p0 - 13, modifiers);
  if (p0 >= 31 && p0 <= 34) return functionKey(p0 - 14, modifiers);
  return std::nullopt;
}

std::optional<KeyCode> tildeKeyCode(const Numbers& numbers, unsigned char final,
                                    unsigned prefixModifiers) {
  std::optional<unsigned> modifiers;
  switch (final) {
    case '~':
      modifiers = numbers.count == 2 ? modifierBits(numbers.value[1]) : 0u;
      break;
    case '$':
      if (numbers.count == 1) modifiers = kShift;
      break;
    case '^':
      if (numbers.count == 1) modifiers = kCtrl;
      break;
    default:  // '@'
      if (numbers.count == 1) modifiers = kCtrl | kShift;
      break;
  }
  if (!modifiers || numbers.count == 0) return std::nullopt;
  return numberedKeyCode(numbers.value[0], *modifiers | prefixModifiers);
}

// The modifier of a key with a letter final: CSI 1 ; m X, or a lone m.
std::optional<unsigned> letterKeyModifiers(const Numbers& numbers) {
  if (numbers.count == 0) return 0u;
  if (numbers.count == 2 && numbers.value[0] > 1) return std::nullopt;
  return modifierBits(numbers.value[numbers.count - 1]);
}

std::optional<KeyCode> letterKeyCode(const Numbers& numbers, unsigned char final,
                                     unsigned prefixModifiers) {
  const std::optional<unsigned> found = letterKeyModifiers(numbers);
  if (!found) return std::nullopt;
  const unsigned modifiers = *found | prefixModifiers;
  switch (final) {
    case 'A':
      return editingKey(NamedKey::Up, modifiers);
    case 'B':
      return editingKey(NamedKey::Down, modifiers);
    case 'C':
      return editingKey(NamedKey::Right, modifiers);
    case 'D':
      return editingKey(NamedKey::Left, modifiers);
    case 'H':
      return editingKey(NamedKey::Home, modifiers);
    case 'F':
      return editingKey(NamedKey::End, modifiers);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return functionKey(final - 'P' + 1, modifiers);
    default:
      return std::nullopt;
  }
}

// rxvt-unicode's Shift+arrow (CSI a..d) and Ctrl+arrow (SS3 a..d), and the
// application keypad (SS3 M, SS3 j..y: the byte less 0x40 is the key's own;
// SS3 X is =).
std::optional<KeyCode> bareKeyCode(unsigned char introducer, unsigned char final,
                                   unsigned prefixModifiers) {
  if (final >= 'a' && final <= 'd') {
    constexpr NamedKey arrows[] = {NamedKey::Up, NamedKey::Down, NamedKey::Right, NamedKey::Left};
    const unsigned modifiers = (introducer == kCsi ? kShift : kCtrl) | prefixModifiers;
    return editingKey(arrows[final - 'a'], modifiers);
  }
  // Shift+Tab; an Esc before it is not looked at.
  if (introducer == kCsi && final == 'Z') return namedKeyCode(NamedKey::Tab, {.shift = true});
  if (introducer == kSs3 &&
      (final == 'M' || final == kKeypadEqualsFinal || (final >= 'j' && final <= 'y'))) {
    if (prefixModifiers != 0) return key::kIgnored;
    return final == kKeypadEqualsFinal ? '=' : final - 0x40;
  }
  return std::nullopt;
}

// st's editing keys (its config.h key table, numeric keypad; the keypad's
// Ins and Del send the same): Ins CSI 4 h (Shift+Ins CSI 4 l, Ctrl+Ins
// CSI L), Del CSI P (Shift+Del CSI 2 K, Ctrl+Del CSI M), Shift+Home CSI 2 J,
// Ctrl+End CSI J, Shift+End CSI K. Its Home is CSI H with any modifier.
std::optional<KeyCode> stKeyCode(const Numbers& numbers, unsigned char final,
                                 unsigned prefixModifiers) {
  const bool bare = numbers.count == 0;
  const int p0 = numbers.count == 1 ? numbers.value[0] : -1;
  std::optional<NamedKey> named;
  unsigned modifiers = 0;
  if (p0 == 4 && (final == 'h' || final == 'l')) {
    named = NamedKey::Insert;
    modifiers = final == 'l' ? kShift : 0;
  } else if (bare && final == 'L') {
    named = NamedKey::Insert;
    modifiers = kCtrl;
  } else if (bare && final == 'P') {
    named = NamedKey::Delete;
  } else if (bare && final == 'M') {
    named = NamedKey::Delete;
    modifiers = kCtrl;
  } else if (p0 == 2 && final == 'K') {
    named = NamedKey::Delete;
    modifiers = kShift;
  } else if (p0 == 2 && final == 'J') {
    named = NamedKey::Home;
    modifiers = kShift;
  } else if (bare && final == 'J') {
    named = NamedKey::End;
    modifiers = kCtrl;
  } else if (bare && final == 'K') {
    named = NamedKey::End;
    modifiers = kShift;
  }
  if (!named) return std::nullopt;
  return editingKey(*named, modifiers | prefixModifiers);
}

// The attributes' reply, CSI ? ... c: the terminal has answered every
// question asked before it.
bool isAttributesReply(const KeyDecoder& d, unsigned char final) {
  return d.introducer == kCsi && final == 'c' && d.bodyLength > 0 && d.body[0] == '?';
}

void finishSequence(KeyDecoder& d, unsigned char final) {
  d.state = State::Ground;
  if (isAttributesReply(d, final)) {
    d.repliesAwaited = false;
    return;
  }
  Numbers numbers;
  if (!readNumbers(d, numbers)) return;
  const unsigned prefixModifiers = d.altPrefix ? kAlt : 0;
  std::optional<KeyCode> key;
  const bool tilde =
      d.introducer == kCsi && (final == '~' || final == '$' || final == '^' || final == '@');
  if (d.stKeys && d.introducer == kCsi) key = stKeyCode(numbers, final, prefixModifiers);
  if (!key && tilde) key = tildeKeyCode(numbers, final, prefixModifiers);
  if (!key && !tilde) {
    if (numbers.count == 0) key = bareKeyCode(d.introducer, final, prefixModifiers);
    if (!key) key = letterKeyCode(numbers, final, prefixModifiers);
  }
  if (key) pushKey(d, *key);
}

void startSequence(KeyDecoder& d, unsigned char introducer) {
  d.state = State::Sequence;
  d.introducer = introducer;
  d.bodyLength = 0;
  d.longLength = 0;
  d.longReply = false;
}

void startDeviceString(KeyDecoder& d, bool byC1) {
  d.state = State::DeviceString;
  d.bodyLength = 0;
  d.longLength = 0;
  d.stringByC1 = byC1;
  d.stringC2 = false;
}

// SS3, DCS and CSI in their 8-bit form: controls where they cannot be
// characters, which is on a UTF-8 terminal (no character starts with a byte
// from 0x80 to 0xBF, and U+0080 to U+009F are no code page 437 glyphs), and
// elsewhere while the replies are awaited (code page 437 has glyphs there).
bool isC1Introducer(char32_t c) {
  return c == kC1Ss3 || c == kC1Dcs || c == kC1Csi;
}

bool readsAsC1(const KeyDecoder& d, char32_t c) {
  return isC1Introducer(c) && (d.utf8Input || d.repliesAwaited);
}

void startC1(KeyDecoder& d, char32_t c) {
  d.altPrefix = false;
  if (c == kC1Dcs) {
    startDeviceString(d, true);
  } else {
    startSequence(d, c == kC1Csi ? kCsi : kSs3);
  }
}

void startEscape(KeyDecoder& d) {
  d.state = State::Escape;
  d.altPrefix = false;
}

void feedEscape(KeyDecoder& d, unsigned char b) {
  if (d.altPrefix && b != kCsi && b != kSs3) {
    // ESC ESC then no sequence: the first Esc stands alone.
    pushKey(d, key::kEscape);
    startEscape(d);
  }
  if (b == kCsi || b == kSs3) {
    startSequence(d, b);
  } else if (b == kDcs && d.repliesAwaited) {
    startDeviceString(d, false);
  } else if (b == kEsc) {
    d.altPrefix = true;
  } else {
    pushKey(d, altByteKey(b));
    d.state = State::Ground;
  }
}

void feedSequence(KeyDecoder& d, unsigned char b) {
  if (d.introducer == kCsi && d.bodyLength == 0 && b == '[') {
    d.state = State::LinuxFunctionKey;
  } else if (isFinalByte(b) || (b == '$' && d.introducer == kCsi && bodyIsDigits(d))) {
    finishSequence(d, b);
  } else if (!isParameterByte(b) && !isIntermediateByte(b)) {
    d.state = State::Swallowing;  // a control byte or a byte from 0x80 inside
    d.longReply = false;
  } else if (d.bodyLength == kSequenceBodyMax) {
    // Too long to be a key; CSI ? may still be the attributes' reply.
    d.state = State::Swallowing;
    d.longReply = d.introducer == kCsi && d.body[0] == '?';
    d.longLength = kSequenceBodyMax + 1;
  } else {
    d.body[d.bodyLength++] = b;
  }
}

// DECRPSS for DECSCUSR: 0 or 1, "$r", the shape's number, " q".
void finishDeviceString(KeyDecoder& d) {
  d.state = State::Ground;
  const std::size_t length = d.bodyLength;
  if (length < 5 || length >= kSequenceBodyMax || d.longLength > 0) return;
  const unsigned char* body = d.body;
  if ((body[0] != '0' && body[0] != '1') || body[1] != '$' || body[2] != 'r' ||
      body[length - 2] != ' ' || body[length - 1] != 'q') {
    return;
  }
  int shape = 0;
  for (std::size_t i = 3; i < length - 2; ++i) {
    if (!isDigit(body[i])) return;
    shape = shape * 10 + (body[i] - '0');
    if (shape > kReportedShapeMax) return;
  }
  d.reportedCursorShape = shape;
}

// Whether the byte can come next in a reply to DECRQSS: 0 or 1, "$r", then
// the setting's text.
bool fitsReply(const KeyDecoder& d, unsigned char b) {
  switch (d.longLength > 0 ? kSequenceBodyMax : d.bodyLength) {
    case 0:
      return b == '0' || b == '1';
    case 1:
      return b == '$';
    case 2:
      return b == 'r';
    default:
      return b >= 0x20 && b <= 0x7E;
  }
}

void feedGround(KeyDecoder& d, unsigned char byte, bool cooked);

// What looked like a reply's start is not one (Alt+P, then typing): its keys
// are those of the bytes, none lost.
void breakDeviceString(KeyDecoder& d, unsigned char b) {
  d.state = State::Ground;
  if (!d.stringByC1) pushKey(d, altByteKey(kDcs));
  for (std::size_t i = 0; i < d.bodyLength; ++i) pushKey(d, plainByteKey(d, d.body[i], false));
  if (d.stringC2) feedGround(d, kUtf8C1Lead, false);
  if (d.state == State::Utf8) {
    feedByte(d, b);
  } else {
    feedGround(d, b, false);
  }
}

void feedDeviceString(KeyDecoder& d, unsigned char b) {
  if (d.stringC2 && b == kC1StringTerminator) {
    finishDeviceString(d);  // ST as UTF-8
  } else if (d.stringC2 || (!fitsReply(d, b) && b != kEsc && b != kCancel && b != kSubstitute &&
                            b != kC1StringTerminator && !(d.utf8Input && b == kUtf8C1Lead))) {
    breakDeviceString(d, b);
  } else if (b == kEsc) {
    d.state = State::DeviceStringEscape;
  } else if (b == kCancel || b == kSubstitute) {
    d.state = State::Ground;
  } else if (b == kC1StringTerminator) {
    finishDeviceString(d);
  } else if (b == kUtf8C1Lead) {
    d.stringC2 = true;
  } else if (d.bodyLength < kSequenceBodyMax) {
    d.body[d.bodyLength++] = b;
  } else if (d.longLength < kReplyMax) {
    ++d.longLength;  // a longer string is read to its end, and means nothing
  }
}

void feedDeviceStringEscape(KeyDecoder& d, unsigned char b) {
  if (b == kStringTerminator) {
    finishDeviceString(d);
    return;
  }
  startEscape(d);
  feedEscape(d, b);
}

void feedLinuxFunctionKey(KeyDecoder& d, unsigned char b) {
  if (b >= 'A' && b <= 'E') pushKey(d, functionKey(b - 'A' + 1, d.altPrefix ? kAlt : 0));
  d.state = State::Ground;
}

void startUtf8(KeyDecoder& d, unsigned char lead) {
  if (d.utf8.take(lead) == Utf8Reader::Step::Bad) {
    pushKey(d, key::kIgnored);  // a byte that starts no character
    return;
  }
  d.state = State::Utf8;
}

// Only bytes from 0x80 up are typed this way: a glyph of a control code (the
// heart of byte 3, say) must not act as that key.
void feedUtf8(KeyDecoder& d, unsigned char b) {
  const Utf8Reader::Step step = d.utf8.take(b);
  if (step == Utf8Reader::Step::Partial) return;
  d.state = State::Ground;
  if (step == Utf8Reader::Step::Character && isC1Introducer(d.utf8.codePoint())) {
    startC1(d, d.utf8.codePoint());
    return;
  }
  // A character that code page 437 cannot hold cannot be typed: refused; so
  // is a form that is no character (overlong, a surrogate, beyond U+10FFFF),
  // whose further continuation bytes are then ignored.
  const int typed =
      step == Utf8Reader::Step::Character ? highByteForCodePoint(d.utf8.codePoint()) : -1;
  pushKey(d, typed >= 0 ? typed : key::kRefused);
}

void feedGround(KeyDecoder& d, unsigned char byte, bool cooked) {
  if (byte == kEsc) {
    startEscape(d);
  } else if (readsAsC1(d, byte)) {
    startC1(d, byte);
  } else if (byte >= 0x80 && d.utf8Input) {
    startUtf8(d, byte);
  } else {
    pushKey(d, plainByteKey(d, byte, cooked));
  }
}

// The attributes' reply, however long, up to its final byte.
void feedSwallowing(KeyDecoder& d, unsigned char byte) {
  if (isFinalByte(byte)) {
    if (d.longReply && byte == 'c' && d.longLength <= kReplyMax) d.repliesAwaited = false;
    d.state = State::Ground;
  } else if (d.longLength <= kReplyMax) {
    ++d.longLength;
  }
}

// A reply begun is waited for as long as it takes: the string of a shape's
// reply, and CSI ? (the attributes') while the replies are awaited.
bool waitsForReply(const KeyDecoder& d) {
  switch (d.state) {
    case State::DeviceString:
      return d.bodyLength > 0 || d.longLength > 0 || d.stringC2;
    case State::Sequence:
      return d.repliesAwaited && d.introducer == kCsi && d.bodyLength > 0 && d.body[0] == '?';
    case State::Swallowing:
      return d.repliesAwaited && d.longReply;
    default:
      return false;
  }
}

}  // namespace

void feedByte(KeyDecoder& d, unsigned char byte) {
  const bool cooked = d.cookedBytes > 0;
  if (cooked) --d.cookedBytes;
  if (d.state == State::Utf8 && (byte & 0xC0) != 0x80) {
    d.state = State::Ground;  // a character cut short: dropped
    d.utf8.reset();
  }
  if (byte == kEsc && d.state != State::Ground && d.state != State::Escape &&
      d.state != State::DeviceString && d.state != State::DeviceStringEscape) {
    startEscape(d);  // ESC inside a sequence drops it and starts a new one
    return;
  }
  switch (d.state) {
    case State::Ground:
      feedGround(d, byte, cooked);
      break;
    case State::Escape:
      feedEscape(d, byte);
      break;
    case State::Sequence:
      feedSequence(d, byte);
      break;
    case State::LinuxFunctionKey:
      feedLinuxFunctionKey(d, byte);
      break;
    case State::Swallowing:
      feedSwallowing(d, byte);
      break;
    case State::Utf8:
      feedUtf8(d, byte);
      break;
    case State::DeviceString:
      feedDeviceString(d, byte);
      break;
    case State::DeviceStringEscape:
      feedDeviceStringEscape(d, byte);
      break;
  }
}

void expireTimeout(KeyDecoder& d) {
  if (waitsForReply(d)) return;
  if (d.state == State::Escape) {
    if (d.altPrefix) pushKey(d, key::kEscape);
    pushKey(d, key::kEscape);
  } else if (d.state == State::Sequence && d.bodyLength == 0) {
    // ESC [ or ESC O and nothing more: Alt with '[' or 'O'.
    if (d.altPrefix) pushKey(d, key::kEscape);
    pushKey(d, altByteKey(d.introducer));
  } else if (d.state == State::DeviceString && !d.stringByC1) {
    pushKey(d, altByteKey(kDcs));  // ESC P alone
  }
  d.state = State::Ground;
  d.altPrefix = false;
}

bool isPending(const KeyDecoder& d) {
  return d.state != State::Ground;
}

bool takeKey(KeyDecoder& d, KeyCode& key) {
  if (d.keyCount == 0) return false;
  key = d.keys[d.firstKey];
  d.firstKey = (d.firstKey + 1) % kKeyQueueMax;
  --d.keyCount;
  return true;
}

}  // namespace placegen
