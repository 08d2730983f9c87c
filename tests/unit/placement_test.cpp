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

#include "exact_reference.h"
#include "generator/derelict_type.h"

namespace placegen {
namespace {

using reference::exactOf;
using reference::exactSpan;
using reference::exactSum;
using reference::negated;
using reference::splitDouble;
using reference::storedSingle;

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
    EXPECT_EQ(floorToTenth(unfloored).value, row.result) << row.draw << " " << row.radius;
  }
}

TEST(PlacementTest, AngleTenthsFromDraw) {
  struct Row {
    float draw, angle;
  };
  const Row rows[] = {
      {kDraw4, -159.4f}, {kDraw5, -73.0f},          {0.0f, 180.0f},
      {0.5f, 0.0f},      {0x1p-24f, 179.9f},        {1.0f - 0x1p-24f, -180.0f},
      {0.25f, 90.0f},    {4660 * 0x1p-24f, 179.9f}, {4661 * 0x1p-24f, 179.8f},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tenthsToSingle(angleTenthsFromDraw(row.draw)), row.angle) << row.draw;
  }
}

TEST(PlacementTest, AngleMatchesClosedFormForEveryState) {
  std::array<std::uint32_t, 3601> expected{};  // by tenths + 1800
  for (std::int64_t k = -1800; k <= 1800; ++k)
    expected[static_cast<std::size_t>(k + 1800)] = bitsOf(nearestSingleToRatio(k, 10));
  for (std::uint32_t state = 0; state < (1u << 24); ++state) {
    const std::int32_t tenths = angleTenthsFromDraw(static_cast<float>(state) * 0x1p-24f);
    const float angle = tenthsToSingle(tenths);
    const std::int64_t model = angleTenths(state);
    if (tenths != model || bitsOf(angle) != expected[static_cast<std::size_t>(model + 1800)]) {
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
      // The last tenths with a text of their own, and the first without.
      {-999999.9f, -999999.9f},
      {-1000000.0f, -1000000.0f},
      {1000000.0f, 1000000.0f},
      {8388607.5f, 8388607.5f},
      {8388608.0f, 8388608.0f},
      {-8388609.0f, -8388609.0f},
      {3e38f, 3e38f},
      {-FLT_MAX, -FLT_MAX},
  };
  for (const Row& row : rows) {
    const FlooredCoordinate floored = floorToTenth(row.value);
    EXPECT_EQ(floored.value, row.result) << row.value;
    // Below 2^23 the value is its count of tenths; the line takes its text
    // from the count only below 10^6.
    const bool whole = std::fabs(row.value) >= 8388608.0f;
    EXPECT_EQ(floored.tenths, whole ? 0 : std::floor(static_cast<double>(row.value) * 10))
        << row.value;
    EXPECT_EQ(floored.counted, std::fabs(row.result) < 1e6f) << row.value;
  }
}

// The single nearest to k / 10 is the quotient rounded to double and then to
// single (the quotient never lies near a point halfway between two singles);
// the product by 0.1 must give the same single for every k that occurs.
TEST(PlacementTest, TenthsToSingleIsTheNearestSingleForEveryTenth) {
  std::int64_t differing = 0;
  const auto limit = static_cast<std::int64_t>(kWholeSinglesFrom) * 10;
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
  record.typeName = chooseDerelictType(derelictTypeChoice(request.derelictType), random);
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
    // The counts of tenths come along exactly when every value is a tenth
    // below 10^6 in magnitude, and each is the count of its value.
    const bool countable = std::fabs(expected[0]) < 1e6f && std::fabs(expected[1]) < 1e6f &&
                           std::fabs(expected[2]) < 1e6f;
    ASSERT_EQ(record.tenthsKnown, countable) << "request " << i;
    for (std::size_t k = 0; countable && k < 5; ++k) {
      ASSERT_EQ(static_cast<float>(record.tenths[k] / 10.0), got[k])
          << "request " << i << " value " << k;
    }
    ASSERT_EQ(random.state, states[4]);
  }
}

}  // namespace
}  // namespace placegen
