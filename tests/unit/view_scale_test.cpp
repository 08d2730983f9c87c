#include "view/view_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "view/type_legend.h"
#include "view/view_style.h"

namespace placegen::view {
namespace {

TEST(ViewScale, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<double, double> cases[] = {
      {0.7, 1},      {1, 1},     {1.01, 2},         {2, 2},       {2.1, 5},     {5.5, 10}, {37, 50},
      {0.013, 0.02}, {0.1, 0.1}, {0.30000001, 0.5}, {1.3e7, 2e7}, {4e-7, 5e-7},
  };
  for (const auto& [minimum, step] : cases) {
    EXPECT_DOUBLE_EQ(roundStep(minimum), step) << minimum;
  }
  EXPECT_DOUBLE_EQ(nextRoundStep(1), 2);
  EXPECT_DOUBLE_EQ(nextRoundStep(2), 5);
  EXPECT_DOUBLE_EQ(nextRoundStep(5), 10);
  EXPECT_DOUBLE_EQ(nextRoundStep(0.05), 0.1);
}

std::vector<std::string> labelsOf(AxisRange range, double step) {
  const AxisTicks ticks = ticksWithin(range, step);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < ticks.count; ++i)
    labels.push_back(tickLabel(tickValue(ticks, i), step, range));
  return labels;
}

TEST(ViewScale, TicksAreTheRoundNumbersWithinTheRangeEndsIncluded) {
  using Labels = std::vector<std::string>;
  EXPECT_EQ(labelsOf({-6.6, 6.5}, 5), (Labels{"-5", "0", "5"}));
  EXPECT_EQ(labelsOf({80.1, 119.9}, 10), (Labels{"90", "100", "110"}));
  EXPECT_EQ(labelsOf({0, 10}, 5), (Labels{"0", "5", "10"}));
  // 0.3 and 0.7 are no exact multiples of 0.1 in a double, yet ticks.
  EXPECT_EQ(labelsOf({0.3, 0.7}, 0.1), (Labels{"0.3", "0.4", "0.5", "0.6", "0.7"}));
  EXPECT_EQ(labelsOf({-0.26, 0.26}, 0.2), (Labels{"-0.2", "0", "0.2"}));
  EXPECT_EQ(labelsOf({-0.3, -0.1}, 0.5), (Labels{}));
  // From 10^7 on, as the list file writes such numbers.
  EXPECT_EQ(labelsOf({1.0000001e7, 1.0000041e7}, 20), (Labels{"1.000002E+07", "1.000004E+07"}));
  EXPECT_EQ(labelsOf({-1e8, 1e8}, 1e8), (Labels{"-1E+08", "0", "1E+08"}));
}

TEST(ViewScale, SharedStepKeepsTicksAndLabelsApart) {
  const TickSpacing spacing{30, 7.5, 12};
  // 5 units are 30 pixels, too few for "100" (22.5 pixels and a 12 pixel gap).
  const std::array<AxisRange, 1> hundred = {{{0, 100}}};
  EXPECT_DOUBLE_EQ(sharedTickStep(hundred, 6, spacing), 10);
  // 0.05 would be 30 pixels apart, but "0.05" and its gap take 42.
  const std::array<AxisRange, 1> unit = {{{0, 1}}};
  EXPECT_DOUBLE_EQ(sharedTickStep(unit, 600, spacing), 0.1);
  // The widest labels of any range set the step for all: "-1000.0" needs
  // 64.5 pixels, more than 0.1 units give.
  const std::array<AxisRange, 2> both = {{{0, 1}, {-1000, -990}}};
  EXPECT_DOUBLE_EQ(sharedTickStep(both, 600, spacing), 0.2);
  EXPECT_DOUBLE_EQ(sharedTickStep(both, 100, spacing), 1);
}

SpaceBox boxOf(std::initializer_list<std::array<float, 3>> points) {
  DerelictList list;
  for (const auto& [x, y, z] : points) list.derelicts.push_back({x, y, z, 0, 0, 0});
  return boxAround(list);
}

void expectRange(AxisRange range, double low, double high) {
  EXPECT_DOUBLE_EQ(range.low, low);
  EXPECT_DOUBLE_EQ(range.high, high);
}

TEST(ViewScale, FramesPadTheBoxAndKeepFlatAxesVisible) {
  const SpaceBox box = boxOf({{0, 5, 50}, {100, 5, 0}, {20, 5, 10}});
  expectRange(box.x, 0, 100);
  expectRange(box.y, 5, 5);
  expectRange(box.z, 0, 50);
  const SpaceBox frame = frameAround(box);
  expectRange(frame.x, -4, 104);     // 4 % of the longest extent on each side
  expectRange(frame.y, -2.5, 12.5);  // at least 15 % of it
  expectRange(frame.z, -4, 54);
  // One point: a unit around it, or a share of its size.
  const SpaceBox point = frameAround(boxOf({{90.5f, -4.5f, 0}}));
  expectRange(point.x, 90, 91);
  expectRange(point.z, -0.5, 0.5);
  expectRange(frameAround(boxOf({{1e7f, 0, 0}})).x, 1e7 - 5e3, 1e7 + 5e3);
}

TEST(ViewScale, OneScaleFitsTheThreeViewsSideBySide) {
  // Top 40 by 40, front 40 by 10, side 40 by 10: 120 units across.
  const SpaceBox wide{{0, 40}, {0, 10}, {0, 40}};
  EXPECT_DOUBLE_EQ(equalScale(wide, 720, 400), 6);
  // A tall Y: the height decides.
  const SpaceBox tall{{0, 10}, {0, 100}, {0, 10}};
  EXPECT_DOUBLE_EQ(equalScale(tall, 720, 400), 4);
}

TEST(ViewStyle, DotsShrinkAndFadeAsTheyGrowMany) {
  DotStyle previous = dotStyleFor(1);
  EXPECT_TRUE(previous.headings);
  for (const std::size_t count : {150u, 300u, 1000u, 2000u, 2001u, 10000u, 32767u}) {
    SCOPED_TRACE(count);
    const DotStyle style = dotStyleFor(count);
    EXPECT_LE(style.radius, previous.radius);
    EXPECT_LE(style.opacity, previous.opacity);
    EXPECT_GT(style.radius, 0.5);
    EXPECT_GT(style.opacity, 0.2);
    EXPECT_EQ(style.headings, count <= 2000);
    previous = style;
  }
  EXPECT_LT(dotStyleFor(32767).radius, dotStyleFor(150).radius / 2);
  EXPECT_LT(dotStyleFor(32767).opacity, dotStyleFor(150).opacity / 2);
}

TEST(ViewStyle, PaletteColoursInOrderOfAppearanceThenGrey) {
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_NE(typeColour(i), kNeutralColour);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(typeColour(i), typeColour(j));
  }
  EXPECT_EQ(typeColour(20), kNeutralColour);
  EXPECT_EQ(typeColour(1000), kNeutralColour);
}

TEST(ViewLegend, ByCountTiesInOrderOfAppearanceTheRestSummedUp) {
  DerelictList list;
  for (std::size_t i = 0; i < 30; ++i) {
    list.typeNames.push_back("t" + std::to_string(i));
    list.typeCounts.push_back(i == 7 ? 50 : i % 3 + 1);
  }
  std::vector<LegendRow> rows = legendRows(list);
  ASSERT_EQ(rows.size(), kMostLegendRows);
  EXPECT_EQ(rows[0].typeIndex, 7u);
  EXPECT_EQ(rows[1].typeIndex, 2u);  // count 3, the first of them
  EXPECT_EQ(rows[2].typeIndex, 5u);
  const LegendRow& rest = rows.back();
  EXPECT_EQ(rest.summedTypes, 30 - (kMostLegendRows - 1));
  std::size_t shown = 0;
  for (const LegendRow& row : rows) shown += row.count;
  EXPECT_EQ(shown, std::accumulate(list.typeCounts.begin(), list.typeCounts.end(), std::size_t{0}));
  list.typeNames.resize(3);
  list.typeCounts.resize(3);
  rows = legendRows(list);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.back().summedTypes, 0u);
}

}  // namespace
}  // namespace placegen::view
