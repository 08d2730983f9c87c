// The type name of each derelict: the answer as typed, or with the keyword
// RANDOM a name drawn from a weighted table.
#include "generator/derelict_type.h"

namespace placegen {

namespace {

constexpr std::string_view kRandomKeyword = "RANDOM";

}  // namespace

// Each bound is the single a float literal of its decimal gives; a draw
// selects the first row whose bound lies above it.
const std::array<DerelictTypeRow, 20> DerelictTypeTable = {{
    {0.025f, "FragmentPanel0a"}, {0.05f, "FragmentPanel0b"}, {0.075f, "FragmentPanel0c"},
    {0.1f, "FragmentPanel1"},    {0.125f, "FragmentPanel2"}, {0.15f, "FragmentPanel3"},
    {0.175f, "FragmentStrut"},   {0.275f, "Junk0_antenna"},  {0.375f, "Junk0_fin1"},
    {0.475f, "Junk0_fin2"},      {0.5f, "Junk0_panel"},      {0.55f, "Junk0_sensors"},
    {0.625f, "Junk1_partA"},     {0.725f, "Junk1_partB"},    {0.825f, "Junk1_shell"},
    {0.9f, "Junk1_strut"},       {0.925f, "Junk2_panelA"},   {0.95f, "Junk2_panelB"},
    {0.975f, "Junk2_panelC"},    {1.0f, "Junk2_panelD"},
}};

bool isRandomKeyword(std::string_view typeAnswer) {
  if (typeAnswer.size() != kRandomKeyword.size()) return false;
  for (std::size_t i = 0; i < typeAnswer.size(); ++i) {
    // Only a-z fold; every other byte, from 0x80 up too, compares as it is.
    const char byte = typeAnswer[i];
    const char folded = (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - ('a' - 'A')) : byte;
    if (folded != kRandomKeyword[i]) return false;
  }
  return true;
}

std::string_view chooseDerelictType(std::string_view typeAnswer, RandomSource& random) {
  if (!isRandomKeyword(typeAnswer)) return typeAnswer;
  const float r = draw(random);
  // The bounds rise strictly, so the first row whose bound lies above the
  // draw comes after exactly the rows whose bounds do not. Counting them
  // takes no branch that the draw could send the wrong way. Every draw is
  // below the last bound, 1, so the count stops short of it.
  std::size_t row = 0;
  for (std::size_t i = 0; i + 1 < DerelictTypeTable.size(); ++i) {
    row += DerelictTypeTable[i].upperBound <= r ? 1u : 0u;
  }
  return DerelictTypeTable[row].name;
}

}  // namespace placegen
