#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "view/page/field_page.h"

namespace placegen::view {
namespace {

// The page of the lines of content, as written piece by piece.
std::string pageOf(std::string_view content, std::string* failure = nullptr,
                   std::size_t* pieces = nullptr) {
  std::string page;
  std::size_t count = 0;
  const ListLineSource lines = [content](const ListLineTaker& take) -> Outcome<> {
    ListLineFeed feed(take);
    if (Outcome<> added = feed.add(content); !added) return added;
    return feed.finish();
  };
  const Outcome<> result = writeListPage(lines, "list.txt", [&](std::string_view bytes) {
    page += bytes;
    ++count;
  });
  if (failure != nullptr && !result) *failure = result.failure();
  if (pieces != nullptr) *pieces = count;
  return page;
}

std::string part(const std::string& page, std::string_view id) {
  const std::string start = "id=\"placegen-" + std::string(id) + "\">";
  const std::size_t at = page.find(start);
  if (at == std::string::npos) return "(missing)";
  const std::size_t from = at + start.size();
  return page.substr(from, page.find("</script>", from) - from);
}

TEST(ViewPage, EveryPartOfTheTemplateFilled) {
  const std::string page = pageOf(
      "Derelict      A, 1 , 2 , 3 , 90 ,-90 ,0\r\n"
      "Derelict      B<x>, -1 ,-.5 , 1.234568E+07 , 720.5 , 0 ,0\r\n");
  EXPECT_EQ(page.find("{{"), std::string::npos);
  EXPECT_NE(page.find("<title>list.txt</title>"), std::string::npos);
  EXPECT_NE(page.find("placegen-view list.txt -o list.svg"), std::string::npos);
  // The file's own texts, one line each.
  EXPECT_EQ(part(page, "texts"), "1,2,3,90,-90\n-1,-.5,1.234568E+07,720.5,0\n");
  // Two one-byte type indices.
  EXPECT_EQ(part(page, "types"), "AAE=");
  // Angles as 24-bit shares of a turn, three bytes each: 90, 270 (-90);
  // 0.5 (720.5), 0. 0x400000, 0xC00000, 23302 = 0x5B06, little-endian.
  EXPECT_EQ(part(page, "angles"), "AABAAADABlsAAAAA");
  const std::string head = part(page, "head");
  EXPECT_NE(head.find("\"name\":\"B\\u003cx>\""), std::string::npos) << head;
  EXPECT_NE(head.find("\"count\":2,"), std::string::npos) << head;
  EXPECT_NE(head.find("\"centre\":[0,0.75,6172841.5]"), std::string::npos) << head;
}

TEST(ViewPage, PositionsRelativeToTheCentre) {
  // X 1 and 3 around 2, Y and Z all 0: relative X -1 and 1 as singles.
  const std::string page = pageOf(
      "Derelict      A, 1 , 0 , 0 , 0 , 0 ,0\n"
      "Derelict      A, 3 , 0 , 0 , 0 , 0 ,0\n");
  // -1.0f = 00 00 80 BF, 0, 0, then 1.0f = 00 00 80 3F, 0, 0.
  EXPECT_EQ(part(page, "positions"), "AACAvwAAAAAAAAAAAACAPwAAAAAAAAAA");
}

TEST(ViewPage, ABadLineWritesNothing) {
  std::string failure;
  std::size_t pieces = 0;
  const std::string page =
      pageOf("Derelict      A, 1 , 0 , 0 , 0 , 0 ,0\nDerelict A\n", &failure, &pieces);
  EXPECT_TRUE(failure.starts_with("2: expected")) << failure;
  EXPECT_EQ(pieces, 0u);
  EXPECT_EQ(page, "");
}

}  // namespace
}  // namespace placegen::view
