#include "view/encode/svg_text.h"

#include <array>
#include <charconv>

#include "values/code_page.h"
#include "values/utf8.h"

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
  appendShownByte(svg, byte, GlyphShowing::Utf8, appendEscaped);
}

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts text, or 0 if none does (the non-characters U+FFFE and U+FFFF,
// which XML forbids, are not well-formed here).
std::size_t utf8SequenceAt(std::string_view text) {
  const Utf8Character character = utf8CharacterAt(text);
  const bool nonCharacter = character.codePoint == 0xFFFE || character.codePoint == 0xFFFF;
  return character.length > 1 && !nonCharacter ? character.length : 0;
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
