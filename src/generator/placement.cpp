// The placement arithmetic. Every step is exact except where a value is
// stored: the coordinate sums round to a 64-bit significand and then to a
// single (extended_sum.h); the floors and quotients round once, to a single.
#include "generator/placement.h"

#include <cmath>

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
  // value * 10 has at most 28 significant bits, so the product and its floor
  // (toward minus infinity) are exact in a double.
  return tenthsToSingle(std::floor(static_cast<double>(value) * 10.0));
}

float angleFromDraw(float draw) {
  // The draw has 24 significant bits and is below 1: draw * 360, the
  // difference and the product by 10 are all exact in a double.
  return tenthsToSingle(std::floor((180.0 - static_cast<double>(draw) * 360.0) * 10.0));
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
  const float firstAngle = angleFromDraw(draw(random));
  const float secondAngle = angleFromDraw(draw(random));
  record.x = floorToTenth(x);
  record.y = floorToTenth(y);
  record.z = floorToTenth(z);
  record.firstAngle = firstAngle;
  record.secondAngle = secondAngle;
}

}  // namespace placegen
