// UTF-8 read by one rule wherever the programs read it: a lead byte from
// C2 to F4, each continuation byte 10xxxxxx, no overlong form, no surrogate
// (U+D800 to U+DFFF), nothing beyond U+10FFFF. A text is read whole
// (utf8CharacterAt), a stream a byte at a time (Utf8Reader).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace placegen {

// A character read: its code point and how many bytes it takes.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;  // 0 when no character starts there
};

// The character that starts text, ASCII included; length 0 when the text
// is empty or its first byte starts no well-formed character.
Utf8Character utf8CharacterAt(std::string_view text);

// A name (a file name, a command-line argument) as messages show it:
// printable ASCII and well-formed characters of two to four bytes as they
// are, control characters and bytes that are not UTF-8 as \xNN, so that a
// name cannot send control sequences to the terminal that shows the message.
// Its parts are handed to put one by one (which needs no memory), or
// gathered in a string.
template <typename Put>
void putEscapedName(std::string_view name, Put&& put) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // A well-formed character of two to four bytes stays as it is.
    const std::size_t length = utf8CharacterAt(name.substr(i)).length;
    if (length > 1) {
      put(name.substr(i, length));
      i += length - 1;
    } else if (byte >= 0x20 && byte < 0x7F) {
      put(name.substr(i, 1));
    } else {
      const char escape[4] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
      put(std::string_view(escape, sizeof escape));
    }
  }
}
std::string escapedName(std::string_view name);

// A character read a byte at a time, as the bytes come.
class Utf8Reader {
 public:
  enum class Step {
    Partial,    // more bytes are to come
    Character,  // codePoint() is complete
    Bad,        // the byte starts no character, or cannot go on the one begun,
                // which is then dropped; that byte is not taken
  };

  // Takes the next byte, the first of a character or one inside it.
  Step take(unsigned char byte);
  // Whether a character has begun and is not yet complete.
  bool inside() const { return remaining_ > 0; }
  // Drops a character begun (one cut short).
  void reset() { remaining_ = 0; }
  char32_t codePoint() const { return codePoint_; }

 private:
  char32_t codePoint_ = 0;
  std::uint8_t remaining_ = 0;  // continuation bytes still to come
  std::uint8_t low_ = 0x80;     // the range of the next continuation byte
  std::uint8_t high_ = 0xBF;
};

}  // namespace placegen
