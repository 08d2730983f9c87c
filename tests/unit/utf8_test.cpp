#include "values/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace placegen {
namespace {

struct Utf8Case {
  std::string_view name;
  std::string_view text;
  char32_t codePoint;
  std::size_t length;  // 0: no character
};

// Each boundary of the rule on both sides, read whole and a byte at a time.
constexpr Utf8Case kCases[] = {
    {"ASCII", "A!", U'A', 1},
    {"NUL", std::string_view("\0x", 2), 0, 1},
    {"two bytes, lowest", "\xC2\x80", 0x80, 2},
    {"two bytes, highest", "\xDF\xBF", 0x7FF, 2},
    {"two bytes, overlong C0", "\xC0\x80", 0, 0},
    {"two bytes, overlong C1", "\xC1\xBF", 0, 0},
    {"three bytes, lowest", "\xE0\xA0\x80", 0x800, 3},
    {"three bytes, overlong", "\xE0\x9F\xBF", 0, 0},
    {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
    {"first surrogate", "\xED\xA0\x80", 0, 0},
    {"last surrogate", "\xED\xBF\xBF", 0, 0},
    {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
    {"three bytes, highest", "\xEF\xBF\xBF", 0xFFFF, 3},
    {"four bytes, lowest", "\xF0\x90\x80\x80", 0x10000, 4},
    {"four bytes, overlong", "\xF0\x8F\xBF\xBF", 0, 0},
    {"four bytes, highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    {"lead F5", "\xF5\x80\x80\x80", 0, 0},
    {"lead FF", "\xFF", 0, 0},
    {"lone continuation", "\x80", 0, 0},
    {"a character of the text's start only", "\xC3\xA9\xC3\xA9", 0xE9, 2},
    {"continuation missing",
     "\xC3"
     "A",
     0, 0},
    {"third byte no continuation",
     "\xE2\x82"
     "A",
     0, 0},
    {"fourth byte no continuation", "\xF0\x9F\x98\xC3", 0, 0},
    {"cut short by the text's end", "\xE2\x82", 0, 0},
    {"empty", "", 0, 0},
};

TEST(Utf8, OneRuleWholeAndByteAtATime) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Utf8Character whole = utf8CharacterAt(c.text);
    EXPECT_EQ(whole.length, c.length);
    if (c.length > 0) {
      EXPECT_EQ(whole.codePoint, c.codePoint);
    }
    // The same bytes fed one at a time: a character at exactly its length,
    // or Bad before it (or never complete, when the text is cut short).
    Utf8Reader reader;
    std::size_t completeAt = 0;
    for (std::size_t i = 0; i < c.text.size() && completeAt == 0; ++i) {
      const Utf8Reader::Step step = reader.take(static_cast<unsigned char>(c.text[i]));
      if (step == Utf8Reader::Step::Bad) break;
      if (step == Utf8Reader::Step::Character) completeAt = i + 1;
    }
    EXPECT_EQ(completeAt, c.length);
    if (c.length > 0) {
      EXPECT_EQ(reader.codePoint(), c.codePoint);
    }
  }
}

// After a character cut short the reader starts afresh with the byte that
// cut it, as a stream's reader does.
TEST(Utf8, ReaderStartsAfreshAfterABadByte) {
  Utf8Reader reader;
  EXPECT_EQ(reader.take(0xE2), Utf8Reader::Step::Partial);
  EXPECT_TRUE(reader.inside());
  EXPECT_EQ(reader.take('A'), Utf8Reader::Step::Bad);
  EXPECT_FALSE(reader.inside());
  EXPECT_EQ(reader.take('A'), Utf8Reader::Step::Character);
  EXPECT_EQ(reader.codePoint(), U'A');
  EXPECT_EQ(reader.take(0xE0), Utf8Reader::Step::Partial);
  reader.reset();
  EXPECT_EQ(reader.take(0x9F), Utf8Reader::Step::Bad);  // no longer E0's second byte
}

}  // namespace
}  // namespace placegen
