// The type name of each derelict: the answer as typed, or with the keyword
// RANDOM a name drawn from a weighted table.
#include "generator/derelict_type.h"

namespace placegen {

namespace {

constexpr std::string_view kRandomKeyword = "RANDOM";

}  // namespace

// Each bound is the single a float literal of its decimal gives; a draw
// selects the first row whose bound lies above it.
constexpr std::array<DerelictTypeRow, 20> DerelictTypeTable = {{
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

namespace {

// The draws fall into kDrawBucketCount equal buckets of [0, 1); the bounds lie
// further apart than a bucket is wide, so each bucket holds at most one. Per
// bucket: the row of a draw at its start, and the bound that row ends at, so
// that a draw's row is that row, or the next when the draw reaches its bound.
constexpr std::size_t kDrawBucketCount = 64;
constexpr float kBucketsPerUnit = static_cast<float>(kDrawBucketCount);

struct DrawBucket {
  std::size_t row;
  float rowBound;
};

constexpr std::array<DrawBucket, kDrawBucketCount> drawBuckets() {
  std::array<DrawBucket, kDrawBucketCount> buckets{};
  std::size_t row = 0;
  for (std::size_t bucket = 0; bucket < kDrawBucketCount; ++bucket) {
    const float start = static_cast<float>(bucket) / kBucketsPerUnit;
    while (DerelictTypeTable[row].upperBound <= start) ++row;
    buckets[bucket] = {row, DerelictTypeTable[row].upperBound};
  }
  return buckets;
}

constexpr auto kDrawBuckets = drawBuckets();

constexpr bool boundsLieAtLeastABucketApart() {
  for (std::size_t i = 0; i + 1 < DerelictTypeTable.size(); ++i) {
    const float gap = DerelictTypeTable[i + 1].upperBound - DerelictTypeTable[i].upperBound;
    if (gap * kBucketsPerUnit < 1.0f) return false;
  }
  return true;
}
static_assert(boundsLieAtLeastABucketApart());

// One draw's name from DerelictTypeTable: the first row whose bound lies
// above the draw.
std::string_view drawDerelictType(RandomSource& random) {
  const float r = draw(random);
  // r x 64 is exact (a power of two) and below 64; the conversion takes its
  // whole part. Every draw is below the last bound, 1, so the row after a
  // reached bound is always in the table.
  const DrawBucket& bucket = kDrawBuckets[static_cast<std::size_t>(r * kBucketsPerUnit)];
  return DerelictTypeTable[bucket.row + (bucket.rowBound <= r ? 1u : 0u)].name;
}

}  // namespace

DerelictTypeChoice derelictTypeChoice(std::string_view typeAnswer) {
  return {typeAnswer, isRandomKeyword(typeAnswer)};
}

std::string_view chooseDerelictType(const DerelictTypeChoice& choice, RandomSource& random) {
  return choice.drawn ? drawDerelictType(random) : choice.answer;
}

}  // namespace placegen
