// How wide a text is drawn, from the font's advance table, and how a text is
// shortened or wrapped to a width. Texts here are UTF-8 as they will show
// (type names already turned into their glyphs), not yet escaped for XML.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace placegen::view {

struct TextStyle {
  double size = 12;  // pixels
  bool bold = false;
};

// The font's line box around the baseline, as shares of the font size.
inline constexpr double kFontAscent = 0.93;
inline constexpr double kFontDescent = 0.24;

// The width in pixels, with a share added for the rounding of renderers.
double textWidth(std::string_view text, TextStyle style);

// The text, or as much of its start as fits with an ellipsis after it.
std::string shortenedToWidth(std::string_view text, double width, TextStyle style);

// The text in lines no wider than width, broken after blanks; a word wider
// than width on its own is shortened.
std::vector<std::string> wrappedToWidth(std::string_view text, double width, TextStyle style);

}  // namespace placegen::view
