#include "values/code_page.h"

#include <algorithm>
#include <array>

namespace placegen {

namespace {

// Code page 437: what each byte looks like on the console, as UTF-8.
constexpr std::array<std::string_view, 32> kControlGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
constexpr std::array<std::string_view, 128> kHighGlyphs = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0"};

constexpr std::string_view kAsciiGlyphs =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

char32_t codePointOf(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t codePoint = lead & (0x3F >> trailing);
  for (int i = 1; i <= trailing; ++i) {
    codePoint =
        (codePoint << 6) | (static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]) & 0x3F);
  }
  return codePoint;
}

}  // namespace

std::string_view glyphFor(unsigned char byte) {
  if (byte < 32) return kControlGlyphs[byte];
  if (byte == 127) return "⌂";
  if (byte >= 128) return kHighGlyphs[byte - 128];
  return kAsciiGlyphs.substr(byte - 32, 1);
}

int highByteForCodePoint(char32_t codePoint) {
  const auto found =
      std::find_if(kHighGlyphs.begin(), kHighGlyphs.end(),
                   [&](std::string_view glyph) { return codePointOf(glyph) == codePoint; });
  return found == kHighGlyphs.end() ? -1 : 0x80 + static_cast<int>(found - kHighGlyphs.begin());
}

}  // namespace placegen
