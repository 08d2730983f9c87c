// Text and numbers as they go into the SVG file, which is UTF-8 XML: every
// text escaped, and no byte that XML forbids.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace placegen::view {

// A type name: its bytes are those placegen took from the keyboard, shown as
// placegen shows them (code page 437 glyphs), with <, >, &, " and ' escaped.
void appendTypeName(std::string& svg, std::string_view name);

// Text such as a file name: well-formed UTF-8 stays as it is, and any other
// byte, or a control character, is shown as its code page 437 glyph.
void appendText(std::string& svg, std::string_view text);

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts text, or 0 if none does (nor for the code points XML forbids): how
// appendText tells UTF-8 from code page 437 bytes, also for other formats.
std::size_t wellFormedUtf8At(std::string_view text);

// A pixel coordinate or length, with one decimal ("12.5", "-0.3").
void appendPixels(std::string& svg, double value);

}  // namespace placegen::view
