#include "view/encode/svg_text.h"

#include <array>
#include <charconv>

#include "values/code_page.h"

namespace placegen::view {

namespace {

constexpr int kPixelDecimals = 1;

void appendEscaped(std::string& svg, char byte) {
  switch (byte) {
    case '<':
      svg += "&lt;";
      break;
    case '>':
      svg += "&gt;";
      break;
    case '&':
      svg += "&amp;";
      break;
    case '"':
      svg += "&quot;";
      break;
    case '\'':
      svg += "&apos;";
      break;
    default:
      svg += byte;
  }
}

// Printable ASCII as itself, escaped; every other byte as its glyph, which
// is never a character XML forbids or one that needs escaping.
void appendGlyph(std::string& svg, unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F) {
    appendEscaped(svg, static_cast<char>(byte));
  } else {
    svg += glyphFor(byte);
  }
}

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts text, or 0 if none does (overlong forms, surrogates, code points
// beyond U+10FFFF and the non-characters U+FFFE and U+FFFF, which XML
// forbids, are not well-formed here).
std::size_t utf8SequenceAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
  const bool fits = codePoint >= kSmallestOfLength[length] && codePoint <= 0x10FFFF;
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  const bool nonCharacter = codePoint == 0xFFFE || codePoint == 0xFFFF;
  return fits && !surrogate && !nonCharacter ? length : 0;
}

}  // namespace

void appendTypeName(std::string& svg, std::string_view name) {
  for (const char byte : name) appendGlyph(svg, static_cast<unsigned char>(byte));
}

void appendText(std::string& svg, std::string_view text) {
  while (!text.empty()) {
    const std::size_t sequence = utf8SequenceAt(text);
    if (sequence > 0) {
      svg += text.substr(0, sequence);
      text.remove_prefix(sequence);
    } else {
      appendGlyph(svg, static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    }
  }
}

std::size_t wellFormedUtf8At(std::string_view text) {
  return text.empty() ? 0 : utf8SequenceAt(text);
}

void appendPixels(std::string& svg, double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, kPixelDecimals)
                       .ptr;
  svg.append(text.data(), end);
}

}  // namespace placegen::view
