// The placement arithmetic. Every step is exact except where a value is
// stored: the coordinate sums round to a 64-bit significand and then to a
// single (extended_sum.h); the floors and quotients round once, to a single.
#include "generator/placement.h"

#include <cmath>
#include <cstdint>

#include "generator/extended_sum.h"
#include "values/number_text.h"

namespace placegen {

namespace {

// centre - radius as stored, or "Overflow" at site.
float storedOrigin(float centre, float radius, FailureSite site) {
  float origin = 0;
  if (!extendedSumToSingle(centre, -static_cast<double>(radius), origin)) {
    raiseFatalError(FatalError::Overflow, site);
  }
  return origin;
}

// floor(t) for |t| < 2^31, as a whole number: the conversion cuts toward
// zero, one above the floor for a negative t with a fraction. Cheaper than
// std::floor where the processor has no rounding instruction of its own; the
// correction is a subtraction, not a branch, as t's sign is a coin toss.
std::int32_t floorOf(double t) {
  const auto cut = static_cast<std::int32_t>(t);
  return cut - (static_cast<double>(cut) > t ? 1 : 0);
}

// The whole number of tenths at or below value, |value| < 2^23: value * 10
// has at most 28 significant bits, so the product is exact in a double.
std::int32_t tenthsAtOrBelow(float value) {
  return floorOf(static_cast<double>(value) * 10.0);
}

// The single of a count of tenths at or below value. Every such count has
// value's sign, which copysign gives a zero count too: the floor of -0 is -0.
float flooredSingle(std::int32_t count, float value) {
  return tenthsToSingle(std::copysign(static_cast<double>(count), static_cast<double>(value)));
}

constexpr std::int64_t kDrawSteps = std::int64_t{1} << 24;

// Stores a coordinate rounded down to a tenth (floorToTenth), and its count
// of tenths; returns whether the line can be written from that count. Stored
// field by field, the record takes fewer instructions than from whole copies.
bool storeCoordinate(float value, float& stored, std::int32_t& tenths) {
  const FlooredCoordinate floored = floorToTenth(value);
  stored = floored.value;
  tenths = floored.tenths;
  return floored.counted;
}

}  // namespace

float tenthsToSingle(double k) {
  // The quotient k / 10 rounded to double lies so close to k / 10 that
  // rounding it on to a single gives the single nearest to k / 10 itself; over
  // the range of k the product k x 0.1 (0.1 rounded to double) rounds to the
  // same single for every k, which the tests check one by one. The product
  // spares a division.
  return static_cast<float>(k * 0.1);
}

void computeRegionOrigin(PlacementRequest& request) {
  request.originX = storedOrigin(request.centreX, request.radiusX, FailureSite::RegionOriginX);
  request.originY = storedOrigin(request.centreY, request.radiusY, FailureSite::RegionOriginY);
  request.originZ = storedOrigin(request.centreZ, request.radiusZ, FailureSite::RegionOriginZ);
}

float unflooredCoordinate(float draw, float radius, float origin, FailureSite site) {
  // draw and radius have 24 significant bits each: the product, and twice
  // it, are exact in a double. Only the sum rounds.
  const double span = static_cast<double>(draw) * static_cast<double>(radius) * 2.0;
  float stored = 0;
  if (!extendedSumToSingle(span, origin, stored)) raiseFatalError(FatalError::Overflow, site);
  return stored;
}

FlooredCoordinate floorToTenth(float value) {
  if (std::fabs(value) >= kWholeSinglesFrom) return {value, 0, false};
  const std::int32_t count = tenthsAtOrBelow(value);
  return {flooredSingle(count, value), count,
          count > -kTenthsTextLimit && count < kTenthsTextLimit};
}

std::int32_t angleTenthsFromDraw(float draw) {
  // In whole numbers: with draw = s / 2^24 (s, the draw's steps, is
  // draw x 2^24 exactly), 1800 less the ceiling of 3600 s / 2^24.
  const auto steps = static_cast<std::int64_t>(draw * static_cast<float>(kDrawSteps));
  const std::int64_t ceiling = (steps * 2 * kAngleTenthsMax + kDrawSteps - 1) / kDrawSteps;
  return static_cast<std::int32_t>(kAngleTenthsMax - ceiling);
}

void placeDerelict(const PlacementRequest& request, RandomSource& random, DerelictRecord& record) {
  // One draw per statement keeps the order X, Y, Z, first angle, second
  // angle. Nothing reaches the record unless all five values are good.
  const float x =
      unflooredCoordinate(draw(random), request.radiusX, request.originX, FailureSite::CoordinateX);
  const float y =
      unflooredCoordinate(draw(random), request.radiusY, request.originY, FailureSite::CoordinateY);
  const float z =
      unflooredCoordinate(draw(random), request.radiusZ, request.originZ, FailureSite::CoordinateZ);
  const std::int32_t firstAngle = angleTenthsFromDraw(draw(random));
  const std::int32_t secondAngle = angleTenthsFromDraw(draw(random));
  record.firstAngle = tenthsToSingle(firstAngle);
  record.secondAngle = tenthsToSingle(secondAngle);
  const bool xCounted = storeCoordinate(x, record.x, record.tenths[0]);
  const bool yCounted = storeCoordinate(y, record.y, record.tenths[1]);
  const bool zCounted = storeCoordinate(z, record.z, record.tenths[2]);
  record.tenthsKnown = xCounted && yCounted && zCounted;
  record.tenths[3] = firstAngle;
  record.tenths[4] = secondAngle;
}

}  // namespace placegen
