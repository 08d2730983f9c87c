#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "view/encode/svg_text.h"

namespace placegen::view {
namespace {

std::string typeNameText(std::string_view name) {
  std::string svg;
  appendTypeName(svg, name);
  return svg;
}

std::string plainText(std::string_view text) {
  std::string svg;
  appendText(svg, text);
  return svg;
}

TEST(ViewSvgText, TypeNamesAreEscapedAndShownAsPlacegenShowsTheirBytes) {
  EXPECT_EQ(typeNameText("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
  EXPECT_EQ(typeNameText("Junk0_fin2, x"), "Junk0_fin2, x");
  // Code page 437: 0x82 is é, 0x01 a smiling face, 0x7F a house; none is a
  // byte that XML forbids.
  EXPECT_EQ(typeNameText("\x82\x01\x7f"), "é☺⌂");
  EXPECT_EQ(typeNameText(std::string_view("\0", 1)), " ");
}

TEST(ViewSvgText, OtherTextKeepsWellFormedUtf8) {
  EXPECT_EQ(plainText("données <1>.txt"), "données &lt;1&gt;.txt");
  EXPECT_EQ(plainText("\xF0\x9F\x99\x82"), "\xF0\x9F\x99\x82");
  // A lone high byte, an overlong form, a surrogate, a cut sequence, a lead
  // byte beyond UTF-8 and a control byte show as code page 437 glyphs.
  EXPECT_EQ(plainText("\x82"), "é");
  EXPECT_EQ(plainText("\xC0\x80"), "└Ç");
  EXPECT_EQ(plainText("\xED\xA0\x80"), "φáÇ");
  EXPECT_EQ(plainText("\xE2\x82"), "Γé");
  EXPECT_EQ(plainText("\xF8\x90\x80\x80"), "°ÉÇÇ");
  EXPECT_EQ(plainText("\x1b"), "←");
}

}  // namespace
}  // namespace placegen::view
