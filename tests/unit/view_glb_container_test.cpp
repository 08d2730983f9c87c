#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "view/scene/glb_container.h"

namespace placegen::view {
namespace {

using namespace std::string_literals;

std::string glbOf(std::string_view json, std::string_view binary) {
  std::string container(kGlbHeadSize, '\x55');
  container += json;
  EXPECT_TRUE(completeGlb(container, binary));
  return container;
}

// Every byte: the header ("glTF", version 2, total length), the JSON chunk
// (length, "JSON", the text padded with blanks to 4 bytes) and the BIN
// chunk (length, "BIN\0", the data padded with zeros), all little-endian.
TEST(ViewGlbContainer, HeaderAndPaddedChunksByteForByte) {
  EXPECT_EQ(glbOf(R"({"a":1})", "\x01\x02\x03\x04\x05"),
            "glTF\x02\0\0\0"
            "\x2c\0\0\0"
            "\x08\0\0\0"
            "JSON"
            R"({"a":1} )"
            "\x08\0\0\0"
            "BIN\0"
            "\x01\x02\x03\x04\x05\0\0\0"s);
  // Already aligned: no padding; the length counts in all bytes.
  const std::string json(0x104, '{');
  const std::string aligned = glbOf(json, "\xff\xfe\xfd\xfc");
  EXPECT_EQ(aligned.size(), 12u + 8 + 0x104 + 8 + 4);
  EXPECT_EQ(aligned.substr(0, 20),
            "glTF\x02\0\0\0"
            "\x24\x01\0\0"
            "\x04\x01\0\0"
            "JSON"s);
  EXPECT_EQ(aligned.substr(20 + 0x104),
            "\x04\0\0\0"
            "BIN\0"
            "\xff\xfe\xfd\xfc"s);
}

TEST(ViewGlbContainer, NoBinaryDataNoBinChunk) {
  EXPECT_EQ(glbOf("{}", ""),
            "glTF\x02\0\0\0"
            "\x18\0\0\0"
            "\x04\0\0\0"
            "JSON"
            "{}  "s);
  EXPECT_EQ(glbOf("{\"b\":2}\n", ""),
            "glTF\x02\0\0\0"
            "\x1c\0\0\0"
            "\x08\0\0\0"
            "JSON"
            "{\"b\":2}\n"s);
}

}  // namespace
}  // namespace placegen::view
