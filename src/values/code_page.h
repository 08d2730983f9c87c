// Code page 437: the glyph each byte shows as on the console, and the byte a
// typed glyph stands for. The terminal speaks UTF-8; the program, bytes.
#pragma once

#include <string_view>

namespace placegen {

// The UTF-8 glyph a byte shows as.
std::string_view glyphFor(unsigned char byte);

// The byte from 0x80 up whose glyph is this code point, or -1 if none is.
int highByteForCodePoint(char32_t codePoint);

}  // namespace placegen
