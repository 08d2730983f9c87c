#include "generator/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "generator/derelict_type.h"
#include "generator/extended_sum.h"

namespace placegen {
namespace {

// ---------------------------------------------------------------------------
// Exact reference arithmetic. Every value met here (singles, draws, their
// products, doubles between 2^-200 and 2^131 in magnitude) is a whole
// multiple of 2^-260, so a sign and a 512-bit count of 2^-260 hold it exactly.

constexpr int kBase = -260;
constexpr int kLimbs = 8;

struct Wide {
  std::array<std::uint64_t, kLimbs> limb{};
};

// value * 2^shift (in units of 2^kBase), shift >= 0.
Wide wideOf(std::uint64_t value, int shift) {
  Wide w;
  const int index = shift / 64;
  const int offset = shift % 64;
  w.limb[index] = value << offset;
  if (offset != 0 && index + 1 < kLimbs) w.limb[index + 1] = value >> (64 - offset);
  return w;
}

int compare(const Wide& a, const Wide& b) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  }
  return 0;
}

Wide add(const Wide& a, const Wide& b) {
  Wide sum;
  std::uint64_t carry = 0;
  for (int i = 0; i < kLimbs; ++i) {
    const std::uint64_t partial = a.limb[i] + b.limb[i];
    const std::uint64_t total = partial + carry;
    carry = (partial < a.limb[i] || total < partial) ? 1 : 0;
    sum.limb[i] = total;
  }
  return sum;
}

Wide subtract(const Wide& a, const Wide& b) {  // a >= b
  Wide difference;
  std::uint64_t borrow = 0;
  for (int i = 0; i < kLimbs; ++i) {
    const std::uint64_t partial = a.limb[i] - b.limb[i];
    difference.limb[i] = partial - borrow;
    borrow = (a.limb[i] < b.limb[i] || partial < borrow) ? 1 : 0;
  }
  return difference;
}

int bitLength(const Wide& w) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (w.limb[i] != 0) return 64 * i + static_cast<int>(std::bit_width(w.limb[i]));
  }
  return 0;
}

bool bitAt(const Wide& w, int position) {
  return (w.limb[position / 64] >> (position % 64)) & 1;
}

bool anyBitBelow(const Wide& w, int position) {
  for (int i = 0; i < position / 64; ++i) {
    if (w.limb[i] != 0) return true;
  }
  const int offset = position % 64;
  return offset != 0 && (w.limb[position / 64] & ((std::uint64_t{1} << offset) - 1)) != 0;
}

Wide clearBelow(Wide w, int position) {
  for (int i = 0; i < position / 64; ++i) w.limb[i] = 0;
  const int offset = position % 64;
  if (offset != 0) w.limb[position / 64] &= ~((std::uint64_t{1} << offset) - 1);
  return w;
}

// Rounds to `bits` significant bits, nearest with ties to even, on a grid no
// finer than 2^smallestExponent.
Wide roundTo(const Wide& w, int bits, int smallestExponent) {
  const int length = bitLength(w);
  const int quantum = std::max(length - bits, smallestExponent - kBase);
  if (length == 0 || quantum <= 0) return w;
  const bool half = bitAt(w, quantum - 1);
  const bool sticky = anyBitBelow(w, quantum - 1);
  const bool odd = bitAt(w, quantum);
  Wide rounded = clearBelow(w, quantum);
  if (half && (sticky || odd)) rounded = add(rounded, wideOf(1, quantum));
  return rounded;
}

// Exact as long as w has at most 53 significant bits.
double toDouble(const Wide& w) {
  double value = 0;
  for (int i = kLimbs - 1; i >= 0; --i)
    value += std::ldexp(static_cast<double>(w.limb[i]), 64 * i + kBase);
  return value;
}

struct Exact {
  bool negative = false;
  Wide magnitude;
};

// Splits |value| into an odd integer times a power of two.
void splitDouble(double value, std::uint64_t& odd, int& exponent) {
  int binade = 0;
  odd = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(value), &binade), 53));
  exponent = binade - 53;
  while (odd != 0 && (odd & 1) == 0) {
    odd >>= 1;
    ++exponent;
  }
}

Exact exactOf(double value) {
  Exact x;
  x.negative = std::signbit(value);
  if (value == 0) return x;
  std::uint64_t odd = 0;
  int exponent = 0;
  splitDouble(value, odd, exponent);
  if (exponent < kBase) ADD_FAILURE() << std::hexfloat << value << " is below the model's grid";
  x.magnitude = wideOf(odd, exponent - kBase);
  return x;
}

// draw * radius * 2 from the integers: the draw is state / 2^24.
Exact exactSpan(std::uint32_t state, float radius) {
  Exact x;
  x.negative = std::signbit(radius);
  if (radius == 0 || state == 0) return x;
  std::uint64_t odd = 0;
  int exponent = 0;
  splitDouble(radius, odd, exponent);
  x.magnitude = wideOf(odd * state, exponent - 23 - kBase);
  return x;
}

// IEEE sign rules: an exact zero sum is negative only when both addends are.
Exact exactSum(const Exact& a, const Exact& b) {
  Exact sum;
  if (a.negative == b.negative) {
    sum.negative = a.negative;
    sum.magnitude = add(a.magnitude, b.magnitude);
    return sum;
  }
  const int order = compare(a.magnitude, b.magnitude);
  if (order == 0) return sum;
  const Exact& larger = order > 0 ? a : b;
  const Exact& smaller = order > 0 ? b : a;
  sum.negative = larger.negative;
  sum.magnitude = subtract(larger.magnitude, smaller.magnitude);
  return sum;
}

Exact negated(Exact x) {
  x.negative = !x.negative;
  return x;
}

// The single stored from an exact value, rounded once or first to a 64-bit
// significand; nothing when it leaves the single range.
std::optional<float> storedSingle(const Exact& x, bool throughExtended) {
  Wide w = x.magnitude;
  if (throughExtended) w = roundTo(w, 64, kBase);
  w = roundTo(w, 24, -149);
  if (compare(w, wideOf(1, 128 - kBase)) >= 0) return std::nullopt;
  const float magnitude = static_cast<float>(toDouble(w));
  return x.negative ? -magnitude : magnitude;
}

std::optional<float> modelSum(double a, double b) {
  return storedSingle(exactSum(exactOf(a), exactOf(b)), true);
}

// The single nearest to numerator / denominator (below 2^24 in magnitude).
float nearestSingleToRatio(std::int64_t numerator, std::int64_t denominator) {
  if (numerator == 0) return 0.0f;
  const std::uint64_t a = static_cast<std::uint64_t>(numerator < 0 ? -numerator : numerator);
  const std::uint64_t d = static_cast<std::uint64_t>(denominator);
  int shift = 24 + static_cast<int>(std::bit_width(d)) - static_cast<int>(std::bit_width(a));
  while (((a << shift) / d) >= (std::uint64_t{1} << 24)) --shift;
  while (((a << shift) / d) < (std::uint64_t{1} << 23)) ++shift;
  const std::uint64_t scaled = a << shift;
  std::uint64_t m = scaled / d;
  const std::uint64_t remainder = scaled % d;
  if (2 * remainder > d || (2 * remainder == d && (m & 1) != 0)) ++m;
  const float magnitude = static_cast<float>(std::ldexp(static_cast<double>(m), -shift));
  return numerator < 0 ? -magnitude : magnitude;
}

// floor(v * 10) / 10 from v's integer significand.
float modelFloorToTenth(float v) {
  if (v == 0 || std::fabs(v) >= 8388608.0f) return v;
  std::uint64_t odd = 0;
  int exponent = 0;
  splitDouble(v, odd, exponent);
  if (exponent >= 0) return v;  // a whole number
  const int drop = -exponent;
  const std::uint64_t product = odd * 10;  // below 2^28
  const std::uint64_t whole = drop >= 64 ? 0 : product >> drop;
  const bool fraction = drop >= 64 || (product & ((std::uint64_t{1} << drop) - 1)) != 0;
  const std::int64_t magnitude = static_cast<std::int64_t>(whole);
  return nearestSingleToRatio(v < 0 ? -magnitude - (fraction ? 1 : 0) : magnitude, 10);
}

// The closed form: k = 1800 - ceil(3600 s / 2^24), the angle the single
// nearest to k / 10.
std::int64_t angleTenths(std::uint32_t state) {
  return 1800 - ((std::int64_t{3600} * state + (1 << 24) - 1) >> 24);
}

float modelAngle(std::uint32_t state) {
  return nearestSingleToRatio(angleTenths(state), 10);
}

std::uint32_t nextState(std::uint32_t state) {
  return static_cast<std::uint32_t>((std::uint64_t{state} * 16598013 + 12820163) % (1 << 24));
}

std::uint32_t bitsOf(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// A stored single's bit pattern, or -1 for an overflow.
std::int64_t outcomeOf(std::optional<float> value) {
  return value ? std::int64_t{bitsOf(*value)} : -1;
}

std::int64_t outcomeOf(bool fits, float value) {
  return fits ? std::int64_t{bitsOf(value)} : -1;
}

// The emulated variant, and the native one where the build has it, each
// against the exact model, bit for bit.
void expectVariantsMatchModel(double a, double b) {
  const std::int64_t expected = outcomeOf(modelSum(a, b));
  float emulated = 0;
  const bool emulatedFits = extendedSumToSingleEmulated(a, b, emulated);
  EXPECT_EQ(outcomeOf(emulatedFits, emulated), expected) << std::hexfloat << a << " + " << b;
#if LDBL_MANT_DIG == 64
  float native = 0;
  const bool nativeFits = extendedSumToSingleNative(a, b, native);
  EXPECT_EQ(outcomeOf(nativeFits, native), expected) << std::hexfloat << a << " + " << b;
#endif
}

constexpr float kDraw1 = 0.2606469988822937f;  // the seeded example's draws
constexpr float kDraw2 = 0.0400005578994751f;
constexpr float kDraw3 = 0.5441640019416809f;
constexpr float kDraw4 = 0.9425013065338135f;
constexpr float kDraw5 = 0.7025064826011658f;

// ---------------------------------------------------------------------------

TEST(PlacementTest, WorkedExampleRowByRow) {
  PlacementRequest request;
  request.centreX = 100, request.centreY = 0, request.centreZ = -50;
  request.radiusX = 20, request.radiusY = 5, request.radiusZ = 20;
  computeRegionOrigin(request);
  EXPECT_EQ(request.originX, 80.0f);
  EXPECT_EQ(request.originY, -5.0f);
  EXPECT_EQ(request.originZ, -70.0f);

  struct Row {
    float draw, radius, origin;
    double unfloored;
    float result;
  };
  const Row rows[] = {
      {kDraw1, 20, 80, 90.42588043212890625, 90.4f},
      {kDraw2, 5, -5, -4.599994659423828125, -4.6f},
      {kDraw3, 20, -70, -48.233440399169921875, -48.3f},
      // Centre 0, radius -10: an exact tie between two singles, to the even one.
      {kDraw1, -10, 10, 4.787059783935546875, 4.7f},
      // Exactly a tenth before flooring.
      {0.3125f, 20, 80, 92.5, 92.5f},
  };
  for (const Row& row : rows) {
    const float unfloored =
        unflooredCoordinate(row.draw, row.radius, row.origin, FailureSite::CoordinateX);
    EXPECT_EQ(static_cast<double>(unfloored), row.unfloored) << row.draw << " " << row.radius;
    EXPECT_EQ(floorToTenth(unfloored), row.result) << row.draw << " " << row.radius;
  }
}

TEST(PlacementTest, AngleFromDraw) {
  struct Row {
    float draw, angle;
  };
  const Row rows[] = {
      {kDraw4, -159.4f}, {kDraw5, -73.0f},          {0.0f, 180.0f},
      {0.5f, 0.0f},      {0x1p-24f, 179.9f},        {1.0f - 0x1p-24f, -180.0f},
      {0.25f, 90.0f},    {4660 * 0x1p-24f, 179.9f}, {4661 * 0x1p-24f, 179.8f},
  };
  for (const Row& row : rows) EXPECT_EQ(angleFromDraw(row.draw), row.angle) << row.draw;
}

TEST(PlacementTest, AngleMatchesClosedFormForEveryState) {
  std::array<std::uint32_t, 3601> expected{};  // by tenths + 1800
  for (std::int64_t k = -1800; k <= 1800; ++k)
    expected[k + 1800] = bitsOf(nearestSingleToRatio(k, 10));
  for (std::uint32_t state = 0; state < (1u << 24); ++state) {
    const float angle = angleFromDraw(static_cast<float>(state) * 0x1p-24f);
    if (bitsOf(angle) != expected[angleTenths(state) + 1800]) {
      ADD_FAILURE() << "state " << state << ": " << angle << " vs " << modelAngle(state);
      return;
    }
  }
}

TEST(PlacementTest, FloorToTenth) {
  struct Row {
    float value, result;
  };
  const Row rows[] = {
      {-3.14f, -3.2f},
      {90.42588f, 90.4f},
      {-4.599995f, -4.6f},
      {0.7f, 0.6f},
      {0.9f, 0.8f},
      {1.4f, 1.3f},
      {0.3f, 0.3f},
      {2.7f, 2.7f},
      {12.3f, 12.3f},
      {-0.7f, -0.7f},
      {-50.05f, -50.1f},
      {0.05f, 0.0f},
      {-0.05f, -0.1f},
      {0x1p-149f, 0.0f},
      {-0x1p-149f, -0.1f},
      {8388607.5f, 8388607.5f},
      {8388608.0f, 8388608.0f},
      {-8388609.0f, -8388609.0f},
      {3e38f, 3e38f},
      {-FLT_MAX, -FLT_MAX},
  };
  for (const Row& row : rows) EXPECT_EQ(floorToTenth(row.value), row.result) << row.value;
}

// The single nearest to k / 10 is the quotient rounded to double and then to
// single (the quotient never lies near a point halfway between two singles);
// the product by 0.1 must give the same single for every k that occurs.
TEST(PlacementTest, TenthsToSingleIsTheNearestSingleForEveryTenth) {
  std::int64_t differing = 0;
  const auto limit = static_cast<std::int64_t>(kTenthsLimit);
  for (std::int64_t k = -limit; k <= limit; ++k) {
    const auto tenths = static_cast<double>(k);
    differing += tenthsToSingle(tenths) != static_cast<float>(tenths / 10.0);
  }
  EXPECT_EQ(differing, 0);
}

TEST(PlacementTest, ZeroRadiusStillTakesEveryDraw) {
  struct Row {
    float centre, result;
  };
  const Row rows[] = {{0.7f, 0.6f}, {-3.14f, -3.2f}, {12.3f, 12.3f}};
  for (const Row& row : rows) {
    PlacementRequest request;
    request.centreX = request.centreY = request.centreZ = row.centre;
    computeRegionOrigin(request);
    RandomSource random{0x5EF700};
    DerelictRecord record;
    placeDerelict(request, random, record);
    EXPECT_EQ(record.x, row.result) << row.centre;
    EXPECT_EQ(record.y, row.result) << row.centre;
    EXPECT_EQ(record.z, row.result) << row.centre;
    EXPECT_EQ(record.firstAngle, -159.4f);
    EXPECT_EQ(record.secondAngle, -73.0f);
    EXPECT_EQ(random.state, 0xB3D777u);
  }
}

TEST(PlacementTest, SeededWorkedExampleWithRandomType) {
  RandomSource random;
  seed(random, timeOfDaySeconds(TimeOfDay{12, 34, 56, 53}));
  PlacementRequest request;
  request.centreX = 100, request.centreY = 0, request.centreZ = -50;
  request.radiusX = 20, request.radiusY = 5, request.radiusZ = 20;
  request.derelictType = "RANDOM";
  computeRegionOrigin(request);
  DerelictRecord record;
  placeDerelict(request, random, record);
  record.typeName = chooseDerelictType(request.derelictType, random);
  EXPECT_EQ(record.x, 90.4f);
  EXPECT_EQ(record.y, -4.6f);
  EXPECT_EQ(record.z, -48.3f);
  EXPECT_EQ(record.firstAngle, -159.4f);
  EXPECT_EQ(record.secondAngle, -73.0f);
  EXPECT_EQ(record.typeName, "Junk0_panel");
  EXPECT_EQ(random.state, 0x7EB45Eu);
}

TEST(PlacementTest, OverflowEndsTheRunAtItsSite) {
  struct Row {
    int axis;
    bool inOrigin;
    FailureSite site;
  };
  const Row rows[] = {
      {0, true, FailureSite::RegionOriginX}, {1, true, FailureSite::RegionOriginY},
      {2, true, FailureSite::RegionOriginZ}, {0, false, FailureSite::CoordinateX},
      {1, false, FailureSite::CoordinateY},  {2, false, FailureSite::CoordinateZ},
  };
  for (const Row& row : rows) {
    PlacementRequest request;
    request.radiusX = request.radiusY = request.radiusZ = 1;
    float* centres[] = {&request.centreX, &request.centreY, &request.centreZ};
    float* radii[] = {&request.radiusX, &request.radiusY, &request.radiusZ};
    // Origin 6e38; or origin 0 with a box reaching 2 * FLT_MAX, which the
    // first three unseeded draws (0.71, 0.53, 0.58) all leave.
    *centres[row.axis] = row.inOrigin ? 3e38f : FLT_MAX;
    *radii[row.axis] = row.inOrigin ? -3e38f : FLT_MAX;
    RandomSource random;
    DerelictRecord record;
    record.x = record.y = record.z = record.firstAngle = record.secondAngle = 7;
    try {
      computeRegionOrigin(request);
      ASSERT_FALSE(row.inOrigin) << "axis " << row.axis;
      placeDerelict(request, random, record);
      ADD_FAILURE() << "no overflow, axis " << row.axis;
    } catch (const FatalErrorRaised& raised) {
      EXPECT_EQ(raised.error, FatalError::Overflow);
      EXPECT_EQ(raised.site, row.site) << "axis " << row.axis;
    }
    EXPECT_EQ(record.x, 7.0f);
    EXPECT_EQ(record.secondAngle, 7.0f);
  }
}

// Hand-made sums at the points where the two roundings act: single ties,
// 64-bit ties, the overflow threshold, the subnormal singles, zeros.
TEST(ExtendedSumTest, EdgeCases) {
  struct Row {
    double a, b;
    std::optional<float> result;
  };
  const std::optional<float> overflow;
  const Row rows[] = {
      {0x1p24, 1, 0x1p24f},                         // tie, to even
      {0x1p24, 3, 0x1.000004p24f},                  // tie, to even (up)
      {0x1p24, 0x1.0000000002p0, 0x1.000002p24f},   // a 64-bit step above the tie
      {0x1p24, 0x1.0000000001p0, 0x1p24f},          // 64-bit tie back onto it
      {0x1p24, 0x1.00000000018p0, 0x1.000002p24f},  // past the 64-bit tie
      {-0x1p24, -0x1.00000000018p0, -0x1.000002p24f},
      {FLT_MAX, 0x1p103, overflow},           // exactly halfway to 2^128
      {FLT_MAX, 0x1p103 - 0x1p40, overflow},  // reaches it in 64 bits
      {FLT_MAX, 0x1p103 - 0x1p63, overflow},  // 64-bit tie, to the threshold
      {FLT_MAX, 0x1p103 - 0x1p64, FLT_MAX},
      {-FLT_MAX, -0x1p103 + 0x1p40, overflow},
      {-FLT_MAX, -0x1p103 + 0x1p64, -FLT_MAX},
      {3e38, 3e38, overflow},
      {0x1p-149, 0x1p-150, 0x1p-148f},  // subnormal tie, to even
      {0x1p-150, 0, 0.0f},              // tie with zero
      {0x1p-150 + 0x1p-172, 0, 0x1p-149f},
      {-0x1p-150, 0, -0.0f},
      {0, -0.0, 0.0f},
      {-0.0, -0.0, -0.0f},
      {1, -1, 0.0f},
      {1, -0x1p-65, 1.0f},
  };
  for (const Row& row : rows) {
    expectVariantsMatchModel(row.a, row.b);
    EXPECT_EQ(outcomeOf(modelSum(row.a, row.b)), outcomeOf(row.result))
        << std::hexfloat << row.a << " + " << row.b;
  }
}

// Draw * radius * 2 + origin, each way a program might evaluate it.
struct Evaluations {
  std::optional<float> twice;  // 64-bit significand, then single: the rule
  std::optional<float> once;   // straight to single
  float viaDouble;
  float viaFloat;
};

Evaluations evaluate(std::uint32_t state, float radius, float origin) {
  const float r = static_cast<float>(state) * 0x1p-24f;
  const Exact sum = exactSum(exactSpan(state, radius), exactOf(origin));
  const double spanDouble = static_cast<double>(r) * radius * 2.0;
  const double sumDouble = spanDouble + origin;
  const float spanFloat = r * radius * 2.0f;
  const float sumFloat = spanFloat + origin;
  return {storedSingle(sum, true), storedSingle(sum, false), static_cast<float>(sumDouble),
          sumFloat};
}

// Sums lying within a 64-bit half-step (rounding twice differs from once) or a
// double half-step (double arithmetic differs) of a midpoint between two
// singles. Such a sum comes from a product state * m close to 2^47, scaled to
// half a single spacing of an origin in the same binade; the search picks m
// at random and a state that brings the product near, and the exact model
// judges each candidate.
TEST(ExtendedSumTest, SearchFindsSumsWhereThePrecisionMatters) {
  std::mt19937_64 generator(20240611);
  int onceDiffers = 0, doubleDiffers = 0, floatDiffers = 0;
  for (int attempt = 0; attempt < 400000; ++attempt) {
    const std::uint64_t m = (std::uint64_t{1} << 23) + generator() % (std::uint64_t{1} << 23);
    const std::uint64_t state = (std::uint64_t{1} << 47) / m + generator() % 2;
    const std::int64_t offset = static_cast<std::int64_t>(state * m) - (std::int64_t{1} << 47);
    if (state >= (1u << 24) || offset > (1 << 18) || offset < -(1 << 18)) continue;
    // Single spacing 2^g at the origin, 2^23 to 2^24 spacings from zero; the
    // radius m * 2^(g - 25) makes the span (state * m / 2^47) half a spacing.
    const int g = static_cast<int>(generator() % 100) - 40;
    const double units = static_cast<double>((1u << 23) + generator() % (1u << 23));
    const bool negative = generator() % 2 != 0;
    const float radius = static_cast<float>(std::ldexp(negative ? -double(m) : double(m), g - 25));
    const float origin = static_cast<float>(std::ldexp(negative ? -units : units, g));
    const Evaluations e = evaluate(static_cast<std::uint32_t>(state), radius, origin);
    const double span = static_cast<double>(static_cast<float>(state) * 0x1p-24f) * radius * 2.0;
    expectVariantsMatchModel(span, origin);
    onceDiffers += e.once != e.twice;
    doubleDiffers += e.viaDouble != *e.twice;
    floatDiffers += e.viaFloat != *e.twice;
  }
  EXPECT_GE(onceDiffers, 3);
  EXPECT_GE(doubleDiffers, 3);
  EXPECT_GE(floatDiffers, 3);
}

// Found by the search above, kept so every run checks them.
TEST(ExtendedSumTest, FoundInputsWhereThePrecisionMatters) {
  struct Row {
    std::uint32_t state;
    float radius, origin;
    float twice, once, viaDouble, viaFloat;
  };
  const Row rows[] = {
      // The exact sum within a 64-bit half-step of a midpoint: rounding once differs.
      {12582915u, -0x1.55555p-14f, -0x1.b622c6p+11f, -0x1.b622c8p+11f, -0x1.b622c6p+11f,
       -0x1.b622c8p+11f, -0x1.b622c8p+11f},
      {12482275u, -0x1.5815d6p-42f, -0x1.d283f8p-17f, -0x1.d283f8p-17f, -0x1.d283fap-17f,
       -0x1.d283f8p-17f, -0x1.d283f8p-17f},
      {16283784u, -0x1.07c1ep+2f, -0x1.2a4ff2p+27f, -0x1.2a4ff4p+27f, -0x1.2a4ff2p+27f,
       -0x1.2a4ff4p+27f, -0x1.2a4ff4p+27f},
      {14722856u, -0x1.23b898p+35f, -0x1.999382p+60f, -0x1.999384p+60f, -0x1.999382p+60f,
       -0x1.999384p+60f, -0x1.999384p+60f},
      // Within a double half-step but not a 64-bit one: double (and float) arithmetic differs.
      {12680473u, 0x1.52b50ap+44f, 0x1.7867e8p+69f, 0x1.7867eap+69f, 0x1.7867eap+69f,
       0x1.7867e8p+69f, 0x1.7867e8p+69f},
      {12584641u, 0x1.554954p-24f, 0x1.9b1fe8p+1f, 0x1.9b1feap+1f, 0x1.9b1feap+1f, 0x1.9b1fe8p+1f,
       0x1.9b1fe8p+1f},
      {10438927u, 0x1.9b7008p+19f, 0x1.e3008p+44f, 0x1.e30082p+44f, 0x1.e30082p+44f, 0x1.e3008p+44f,
       0x1.e3008p+44f},
      {13148185u, -0x1.46a898p+2f, -0x1.205694p+27f, -0x1.205696p+27f, -0x1.205696p+27f,
       -0x1.205694p+27f, -0x1.205694p+27f},
  };
  for (const Row& row : rows) {
    const Evaluations e = evaluate(row.state, row.radius, row.origin);
    ASSERT_TRUE(e.twice && e.once);
    EXPECT_EQ(*e.twice, row.twice) << row.state;
    EXPECT_EQ(*e.once, row.once) << row.state;
    EXPECT_EQ(e.viaDouble, row.viaDouble) << row.state;
    EXPECT_EQ(e.viaFloat, row.viaFloat) << row.state;
    EXPECT_TRUE(row.once != row.twice || row.viaDouble != row.twice) << row.state;
    const float r = static_cast<float>(row.state) * 0x1p-24f;
    EXPECT_EQ(unflooredCoordinate(r, row.radius, row.origin, FailureSite::CoordinateX), row.twice);
    expectVariantsMatchModel(static_cast<double>(r) * row.radius * 2.0, row.origin);
  }
}

// Random singles from the ranges that matter: zeros, small whole numbers,
// ordinary values, tiny and subnormal ones, huge ones, and the neighbourhoods
// of 2^23 and of the largest single; either sign.
float randomSingle(std::mt19937_64& generator) {
  const std::uint64_t bits = generator();
  const std::uint32_t sign = (bits & 1) != 0 ? 0x80000000u : 0;
  const std::uint32_t fraction = static_cast<std::uint32_t>(bits >> 8) & 0x7FFFFF;
  const std::uint32_t pick = static_cast<std::uint32_t>(bits >> 40) % 7;
  const std::uint32_t spread = static_cast<std::uint32_t>(bits >> 48);
  std::uint32_t pattern = 0;  // zero
  if (pick == 1) pattern = bitsOf(static_cast<float>(spread % 101));
  if (pick == 2) pattern = ((97 + spread % 61) << 23) | fraction;   // 2^-30 to 2^31
  if (pick == 3) pattern = ((spread % 32) << 23) | fraction;        // subnormal to 2^-96
  if (pick == 4) pattern = ((223 + spread % 32) << 23) | fraction;  // 2^96 to FLT_MAX
  if (pick == 5) pattern = bitsOf(8388608.0f) + spread % 17 - 8;
  if (pick == 6) pattern = 0x7F7FFFFFu - spread % 4096;
  return std::bit_cast<float>(pattern | sign);
}

// Pairs of doubles as the placement forms them (up to 53 significant bits,
// magnitudes from 2^-180 to 2^128), often with the second operand put within
// a hair of half a single spacing of the first, where the roundings differ.
TEST(ExtendedSumTest, VariantsMatchModelOnRandomSums) {
  std::mt19937_64 generator(1234);
  const auto randomDouble = [&generator](int exponent) {
    const double significand = static_cast<double>(generator() >> 11) * 0x1p-53 + 0.5;
    return std::ldexp(generator() % 2 != 0 ? -significand : significand, exponent);
  };
  for (int i = 0; i < 200000; ++i) {
    const int exponent = static_cast<int>(generator() % 308) - 180;
    // Either 53 significant bits or a single's 24, in [2^(exponent-1), 2^exponent).
    const double a = i % 2 == 0
                         ? randomDouble(exponent)
                         : std::ldexp(std::trunc(std::ldexp(randomDouble(0), 24)), exponent - 24);
    double b = 0;
    if (i % 4 < 2) {
      b = randomDouble(std::max(exponent - static_cast<int>(generator() % 80), -180));
    } else {
      // Half a single spacing of a, moved by a random tiny amount.
      const double nudge = std::ldexp(randomDouble(0), -20 - static_cast<int>(generator() % 30));
      b = std::ldexp(generator() % 2 != 0 ? -1.0 : 1.0, exponent - 25) * (1 + nudge);
    }
    expectVariantsMatchModel(a, b);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

TEST(PlacementTest, MatchesExactModelOnRandomRequests) {
  const FailureSite originSites[] = {FailureSite::RegionOriginX, FailureSite::RegionOriginY,
                                     FailureSite::RegionOriginZ};
  const FailureSite coordinateSites[] = {FailureSite::CoordinateX, FailureSite::CoordinateY,
                                         FailureSite::CoordinateZ};
  std::mt19937_64 generator(99);
  for (int i = 0; i < 100000; ++i) {
    PlacementRequest request;
    float* centres[] = {&request.centreX, &request.centreY, &request.centreZ};
    float* radii[] = {&request.radiusX, &request.radiusY, &request.radiusZ};
    std::optional<float> origins[3];
    std::optional<FailureSite> failure;
    for (int axis = 0; axis < 3; ++axis) {
      *centres[axis] = randomSingle(generator);
      *radii[axis] = randomSingle(generator);
      origins[axis] =
          storedSingle(exactSum(exactOf(*centres[axis]), negated(exactOf(*radii[axis]))), true);
      if (!origins[axis] && !failure) failure = originSites[axis];
    }
    try {
      computeRegionOrigin(request);
      ASSERT_FALSE(failure) << "no overflow, request " << i;
    } catch (const FatalErrorRaised& raised) {
      ASSERT_TRUE(failure && raised.site == *failure) << "request " << i;
      continue;
    }

    RandomSource random{static_cast<std::uint32_t>(generator() % (1u << 24))};
    std::uint32_t states[5];
    states[0] = nextState(random.state);
    for (int k = 1; k < 5; ++k) states[k] = nextState(states[k - 1]);
    float expected[5];
    const float computedOrigins[] = {request.originX, request.originY, request.originZ};
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_EQ(bitsOf(computedOrigins[axis]), bitsOf(*origins[axis]))
          << "request " << i << " axis " << axis;
      const std::optional<float> unfloored = storedSingle(
          exactSum(exactSpan(states[axis], *radii[axis]), exactOf(*origins[axis])), true);
      if (!unfloored && !failure) failure = coordinateSites[axis];
      expected[axis] = unfloored ? modelFloorToTenth(*unfloored) : 0;
    }
    expected[3] = modelAngle(states[3]);
    expected[4] = modelAngle(states[4]);

    DerelictRecord record;
    try {
      placeDerelict(request, random, record);
      ASSERT_FALSE(failure) << "no overflow, request " << i;
    } catch (const FatalErrorRaised& raised) {
      ASSERT_TRUE(failure && raised.site == *failure) << "request " << i;
      continue;
    }
    const float got[] = {record.x, record.y, record.z, record.firstAngle, record.secondAngle};
    for (int k = 0; k < 5; ++k) {
      ASSERT_EQ(bitsOf(got[k]), bitsOf(expected[k])) << "request " << i << " value " << k;
    }
    ASSERT_EQ(random.state, states[4]);
  }
}

}  // namespace
}  // namespace placegen
