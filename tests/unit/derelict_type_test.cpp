#include "generator/derelict_type.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace placegen {
namespace {

using namespace std::string_view_literals;

// A source whose next draw is target / 2^24: one generator step undone.
RandomSource sourceWhoseNextDrawIs(std::uint32_t target) {
  constexpr std::uint32_t multiplier = 16598013;
  std::uint32_t inverse = multiplier;  // right in the low 3 bits; each step doubles that
  for (int i = 0; i < 4; ++i) inverse *= 2 - multiplier * inverse;
  return RandomSource{((target - 12820163) * inverse) & 0xFFFFFF};
}

std::string_view chooseWithNextDraw(std::uint32_t target) {
  RandomSource random = sourceWhoseNextDrawIs(target);
  const std::string_view name = chooseDerelictType(derelictTypeChoice("RANDOM"), random);
  EXPECT_EQ(random.state, target);
  return name;
}

// For each row, the number of generator states whose draw lies below its
// bound: the last of those states selects the row, the next one (a draw equal
// to the bound where the bound is a possible draw, as 0.125, 0.5, or the
// single 0.824999988 of state 13841203) the row after it.
TEST(DerelictTypeTest, EveryBoundSplitsTheStatesWhereItShould) {
  struct Row {
    std::uint32_t statesBelow;
    std::string_view name;
  };
  const Row rows[] = {
      {419431, "FragmentPanel0a"}, {838861, "FragmentPanel0b"}, {1258292, "FragmentPanel0c"},
      {1677722, "FragmentPanel1"}, {2097152, "FragmentPanel2"}, {2516583, "FragmentPanel3"},
      {2936013, "FragmentStrut"},  {4613735, "Junk0_antenna"},  {6291456, "Junk0_fin1"},
      {7969178, "Junk0_fin2"},     {8388608, "Junk0_panel"},    {9227469, "Junk0_sensors"},
      {10485760, "Junk1_partA"},   {12163482, "Junk1_partB"},   {13841203, "Junk1_shell"},
      {15099494, "Junk1_strut"},   {15518925, "Junk2_panelA"},  {15938355, "Junk2_panelB"},
      {16357786, "Junk2_panelC"},  {16777216, "Junk2_panelD"},
  };
  EXPECT_EQ(chooseWithNextDraw(0), "FragmentPanel0a");
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(chooseWithNextDraw(rows[i].statesBelow - 1), rows[i].name) << i;
    if (i + 1 < std::size(rows)) {
      EXPECT_EQ(chooseWithNextDraw(rows[i].statesBelow), rows[i + 1].name) << i;
    }
  }
}

TEST(DerelictTypeTest, KeywordDrawsOnceAndAnythingElseIsTheNameAsTyped) {
  struct Row {
    std::string_view answer;
    bool keyword;
  };
  const Row rows[] = {
      {"RANDOM", true},
      {"random", true},
      {"Random", true},
      {"rAnDoM", true},
      {"RAND0M", false},
      {"RANDOMS", false},
      {"RANDO", false},
      {" RANDOM", false},
      {"RANDOM ", false},
      {"RANDOM\0"sv, false},
      {"\xD2"
       "ANDOM",
       false},
      {"", false},
      {"Junk1_shell", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(isRandomKeyword(row.answer), row.keyword) << row.answer;
    RandomSource random{0x5EF700};
    const std::string_view name = chooseDerelictType(derelictTypeChoice(row.answer), random);
    if (row.keyword) {
      // The first draw of this state is 0.26, below 0.275.
      EXPECT_EQ(name, "Junk0_antenna"sv) << row.answer;
      EXPECT_EQ(random.state, 0x42B9C3u) << row.answer;
    } else {
      EXPECT_EQ(name.data(), row.answer.data()) << row.answer;
      EXPECT_EQ(name.size(), row.answer.size()) << row.answer;
      EXPECT_EQ(random.state, 0x5EF700u) << row.answer;
    }
  }
}

}  // namespace
}  // namespace placegen
