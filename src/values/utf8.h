// UTF-8 read by one rule wherever the programs read it: a lead byte from
// C2 to F4, each continuation byte 10xxxxxx, no overlong form, no surrogate
// (U+D800 to U+DFFF), nothing beyond U+10FFFF. A text is read whole
// (utf8CharacterAt), a stream a byte at a time (Utf8Reader).
#pragma once

#include <cstddef>
#include <cstdint>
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
