#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/picture/text_measure.h"

namespace placegen::view {
namespace {

constexpr TextStyle kRegular{12, false};
constexpr TextStyle kBold{16, true};

TEST(ViewTextMeasure, WidthsFromTheFontsAdvances) {
  // DejaVu Sans: "W" 2025 and "i" 569 of 2048 units, bold "W" 2259; a
  // character the table lacks takes the widest advance.
  EXPECT_NEAR(textWidth("Wi", kRegular), (2025 + 569) / 2048.0 * 12 * 1.03, 1e-9);
  EXPECT_NEAR(textWidth("W", kBold), 2259 / 2048.0 * 16 * 1.03, 1e-9);
  EXPECT_GT(textWidth("☺", kRegular), 0);
  EXPECT_GE(textWidth("日", kRegular), textWidth("W", kRegular));
  EXPECT_EQ(textWidth("", kRegular), 0);
}

TEST(ViewTextMeasure, ShortenedAndWrappedToFit) {
  const std::string name = "FragmentPanel0a_with_a_long_tail";
  const std::string cut = shortenedToWidth(name, 80, kRegular);
  EXPECT_LE(textWidth(cut, kRegular), 80);
  EXPECT_TRUE(cut.ends_with("…"));
  EXPECT_TRUE(name.starts_with(cut.substr(0, cut.size() - 3)));
  EXPECT_EQ(shortenedToWidth("short", 80, kRegular), "short");
  const std::vector<std::string> lines = wrappedToWidth("Top: X across, Z down", 90, kBold);
  EXPECT_EQ(lines, (std::vector<std::string>{"Top: X", "across, Z", "down"}));
  for (const std::string& line : lines) EXPECT_LE(textWidth(line, kBold), 90);
  EXPECT_EQ(wrappedToWidth("one line", 500, kRegular), (std::vector<std::string>{"one line"}));
}

}  // namespace
}  // namespace placegen::view
