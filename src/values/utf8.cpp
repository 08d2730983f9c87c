#include "values/utf8.h"

namespace placegen {

Utf8Reader::Step Utf8Reader::take(unsigned char byte) {
  if (remaining_ == 0) {
    low_ = 0x80;
    high_ = 0xBF;
    if (byte < 0x80) {
      codePoint_ = byte;
      return Step::Character;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
      remaining_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      remaining_ = 2;
      // The second byte of E0 would make an overlong form below A0, and
      // that of ED a surrogate from A0 on.
      if (byte == 0xE0) low_ = 0xA0;
      if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      remaining_ = 3;
      // F0 below 90 would be overlong; F4 from 90 on beyond U+10FFFF.
      if (byte == 0xF0) low_ = 0x90;
      if (byte == 0xF4) high_ = 0x8F;
    } else {
      return Step::Bad;
    }
    codePoint_ = byte & (0x3Fu >> remaining_);
    return Step::Partial;
  }
  if (byte < low_ || byte > high_) {
    remaining_ = 0;
    return Step::Bad;
  }
  low_ = 0x80;
  high_ = 0xBF;
  codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
  return --remaining_ == 0 ? Step::Character : Step::Partial;
}

Utf8Character utf8CharacterAt(std::string_view text) {
  Utf8Reader reader;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (reader.take(static_cast<unsigned char>(text[i]))) {
      case Utf8Reader::Step::Partial:
        break;
      case Utf8Reader::Step::Character:
        return {reader.codePoint(), i + 1};
      case Utf8Reader::Step::Bad:
        return {};
    }
  }
  return {};
}

std::string escapedName(std::string_view name) {
  std::string shown;
  putEscapedName(name, [&shown](std::string_view part) { shown += part; });
  return shown;
}

}  // namespace placegen
