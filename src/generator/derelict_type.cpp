// The type name of each derelict: the answer as typed, or with the keyword
// RANDOM a name drawn from a weighted table.
#include "generator/derelict_type.h"

#include "values/derelict_type_names.h"

namespace placegen {

namespace {

constexpr std::string_view kRandomKeyword = "RANDOM";

}  // namespace

// Each bound is the single a float literal of its decimal gives; a draw
// selects the first row whose bound lies above it.
constexpr std::array<DerelictTypeRow, 20> DerelictTypeTable = {{
    {0.025f, kRandomTypeNames[0]},  {0.05f, kRandomTypeNames[1]},   {0.075f, kRandomTypeNames[2]},
    {0.1f, kRandomTypeNames[3]},    {0.125f, kRandomTypeNames[4]},  {0.15f, kRandomTypeNames[5]},
    {0.175f, kRandomTypeNames[6]},  {0.275f, kRandomTypeNames[7]},  {0.375f, kRandomTypeNames[8]},
    {0.475f, kRandomTypeNames[9]},  {0.5f, kRandomTypeNames[10]},   {0.55f, kRandomTypeNames[11]},
    {0.625f, kRandomTypeNames[12]}, {0.725f, kRandomTypeNames[13]}, {0.825f, kRandomTypeNames[14]},
    {0.9f, kRandomTypeNames[15]},   {0.925f, kRandomTypeNames[16]}, {0.95f, kRandomTypeNames[17]},
    {0.975f, kRandomTypeNames[18]}, {1.0f, kRandomTypeNames[19]},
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
