#include "values/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace placegen {
namespace {

// The one walk from bytes to what shows, at each edge of printable ASCII:
// ASCII through the caller's escape, the rest as glyphs or '?'.
TEST(ShownByte, AsciiEscapedOtherBytesGlyphsOrQuestionMarks) {
  const struct {
    unsigned char byte;
    std::string_view glyph;  // with UTF-8
    std::string_view ascii;  // without
  } cases[] = {
      {0x00, " ", "?"}, {0x01, "☺", "?"},    {0x1F, "▼", "?"},
      {0x20, " ", " "}, {'&', "[&]", "[&]"}, {0x7E, "~", "~"},
      {0x7F, "⌂", "?"}, {0x80, "Ç", "?"},    {0xFF, "\u00a0", "?"},
  };
  const auto escaped = [](std::string& out, char byte) {
    if (byte == '&') {
      out += "[&]";
    } else {
      out += byte;
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    std::string utf8;
    std::string asciiOnly;
    appendShownByte(utf8, c.byte, GlyphShowing::Utf8, escaped);
    appendShownByte(asciiOnly, c.byte, GlyphShowing::AsciiOnly, escaped);
    EXPECT_EQ(utf8, c.glyph);
    EXPECT_EQ(asciiOnly, c.ascii);
  }
}

}  // namespace
}  // namespace placegen
