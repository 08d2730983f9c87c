// Code page 437: the glyph each byte shows as on the console, and the byte a
// typed glyph stands for. The terminal speaks UTF-8; the program, bytes.
#pragma once

#include <string_view>

namespace placegen {

// The UTF-8 glyph a byte shows as.
std::string_view glyphFor(unsigned char byte);

// The byte from 0x80 up whose glyph is this code point, or -1 if none is.
int highByteForCodePoint(char32_t codePoint);

// Where a byte is shown: as its glyph in UTF-8, or where only ASCII can be
// shown (a terminal without UTF-8), with '?' for what is not ASCII.
enum class GlyphShowing { Utf8, AsciiOnly };

// The one walk from a name's bytes to what shows, which the console, the
// picture and the scene share: printable ASCII (0x20 to 0x7E) goes through
// ascii, which writes it as itself or escaped for a format; any other byte
// shows as its glyph (never a control character), or as '?'.
template <typename Out, typename Ascii>
void appendShownByte(Out& out, unsigned char byte, GlyphShowing showing, Ascii ascii) {
  if (byte >= 0x20 && byte < 0x7F) {
    ascii(out, static_cast<char>(byte));
  } else if (showing == GlyphShowing::Utf8) {
    out += glyphFor(byte);
  } else {
    out += '?';
  }
}

// Printable ASCII as itself.
template <typename Out>
void appendShownByte(Out& out, unsigned char byte, GlyphShowing showing) {
  appendShownByte(out, byte, showing, [](Out& to, char ascii) { to += ascii; });
}

}  // namespace placegen
