// The placement arithmetic. Every step is exact except where a value is
// stored: the coordinate sums round to a 64-bit significand and then to a
// single (extended_sum.h); the floors and quotients round once, to a single.
#include "generator/placement.h"

#include <cmath>
#include <cstdint>

#include "console/number_text.h"
#include "generator/extended_sum.h"

namespace placegen {

namespace {

// From 2^23 up every single is a whole number.
constexpr float kWholeSinglesFrom = 8388608.0f;

// centre - radius as stored, or "Overflow" at site.
float storedOrigin(float centre, float radius, FailureSite site) {
  float origin = 0;
  if (!extendedSumToSingle(centre, -static_cast<double>(radius), origin)) {
    raiseFatalError(FatalError::Overflow, site);
  }
  return origin;
}

// floor(t) for |t| < 2^31: the conversion cuts toward zero, one above the
// floor for a negative t with a fraction. The floor of -0 is -0, and every
// floor has t's sign, which copysign restores to a zero. Cheaper than
// std::floor where the processor has no rounding instruction of its own; the
// correction is a subtraction, not a branch, as t's sign is a coin toss.
double floorOf(double t) {
  const auto cut = static_cast<std::int32_t>(t);
  const std::int32_t floor = cut - (static_cast<double>(cut) > t ? 1 : 0);
  return std::copysign(static_cast<double>(floor), t);
}

// The whole number of tenths at or below value, |value| < 2^23: value * 10
// has at most 28 significant bits, so the product is exact in a double.
double tenthsAtOrBelow(float value) {
  return floorOf(static_cast<double>(value) * 10.0);
}

// An angle in tenths of a degree: the draw has 24 significant bits and is
// below 1, so draw * 360, the difference and the product by 10 are all exact
// in a double.
double angleTenths(float draw) {
  return floorOf((180.0 - static_cast<double>(draw) * 360.0) * 10.0);
}

// Stores a coordinate rounded down to a tenth, and its count of tenths where
// it has one; returns whether the line can be written from that count.
bool storeCoordinate(float value, float& stored, std::int32_t& tenths) {
  if (std::fabs(value) >= kWholeSinglesFrom) {
    stored = value;
    return false;
  }
  const double count = tenthsAtOrBelow(value);
  stored = tenthsToSingle(count);
  tenths = static_cast<std::int32_t>(count);
  return std::fabs(count) < static_cast<double>(kTenthsTextLimit);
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

float floorToTenth(float value) {
  if (std::fabs(value) >= kWholeSinglesFrom) return value;
  return tenthsToSingle(tenthsAtOrBelow(value));
}

float angleFromDraw(float draw) {
  return tenthsToSingle(angleTenths(draw));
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
  const double firstAngle = angleTenths(draw(random));
  const double secondAngle = angleTenths(draw(random));
  record.firstAngle = tenthsToSingle(firstAngle);
  record.secondAngle = tenthsToSingle(secondAngle);
  const bool xCounted = storeCoordinate(x, record.x, record.tenths[0]);
  const bool yCounted = storeCoordinate(y, record.y, record.tenths[1]);
  const bool zCounted = storeCoordinate(z, record.z, record.tenths[2]);
  record.tenthsKnown = xCounted && yCounted && zCounted;
  record.tenths[3] = static_cast<std::int32_t>(firstAngle);
  record.tenths[4] = static_cast<std::int32_t>(secondAngle);
}

}  // namespace placegen
