#include "view/encode/base64.h"

namespace placegen::view {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned byteAt(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

}  // namespace

void appendBase64(std::string& text, std::string_view bytes) {
  text.reserve(text.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Each three bytes are four letters of six bits each.
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned group =
        byteAt(bytes, i) << 16 | byteAt(bytes, i + 1) << 8 | byteAt(bytes, i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[group >> shift & 0x3F];
  }
  // One or two bytes left: two or three letters, and '=' up to four.
  const std::size_t left = bytes.size() - i;
  if (left == 0) return;
  const unsigned group = byteAt(bytes, i) << 16 | (left == 2 ? byteAt(bytes, i + 1) << 8 : 0);
  text += kAlphabet[group >> 18 & 0x3F];
  text += kAlphabet[group >> 12 & 0x3F];
  text += left == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
  text += '=';
}

}  // namespace placegen::view
