#include "values/code_page.h"

#include <algorithm>
#include <array>

#include "values/utf8.h"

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

}  // namespace

std::string_view glyphFor(unsigned char byte) {
  if (byte < 32) return kControlGlyphs[byte];
  if (byte == 127) return "⌂";
  if (byte >= 128) return kHighGlyphs[byte - 128];
  return kAsciiGlyphs.substr(byte - 32, 1);
}

int highByteForCodePoint(char32_t codePoint) {
  const auto found = std::find_if(
      kHighGlyphs.begin(), kHighGlyphs.end(),
      [&](std::string_view glyph) { return utf8CharacterAt(glyph).codePoint == codePoint; });
  return found == kHighGlyphs.end() ? -1 : 0x80 + static_cast<int>(found - kHighGlyphs.begin());
}

}  // namespace placegen
