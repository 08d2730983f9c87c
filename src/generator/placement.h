// Where each derelict goes: a uniform position in the request's box and two
// angles, all rounded down to tenths.
#pragma once

#include <cstdint>

#include "generator/records.h"
#include "values/fatal_error.h"
#include "values/random_source.h"

namespace placegen {

// Once per batch: the region origin, centre minus radius on each axis. Raises "Overflow"
// if an origin leaves the single range.
void computeRegionOrigin(PlacementRequest& request);

// One object: exactly five draws (X, Y, Z, first angle, second angle). Fills
// the record's numeric fields; the type name is left alone. Raises "Overflow"
// if a coordinate leaves the single range.
void placeDerelict(const PlacementRequest& request, RandomSource& random, DerelictRecord& record);

// From 2^23 up every single is a whole number.
inline constexpr float kWholeSinglesFrom = 8388608.0f;

// A coordinate rounded down to a tenth. From 2^23 up every single is whole
// and stays as it is; below, the single is that of its whole number of
// tenths, which the line is written from where it has a text of its own.
struct FlooredCoordinate {
  float value = 0;
  std::int32_t tenths = 0;  // 0 from 2^23 up
  bool counted = false;     // |tenths| < kTenthsTextLimit, and below 2^23
};

// The tenth at or below value, taken from the exact product value * 10.
FlooredCoordinate floorToTenth(float value);

// k / 10 for a whole k with |k| <= 10 x kWholeSinglesFrom (tenths come from
// values below it), as the nearest single.
float tenthsToSingle(double k);

// One coordinate before flooring: draw * radius * 2 + origin as stored.
// Raises "Overflow" at site if it leaves the single range.
float unflooredCoordinate(float draw, float radius, float origin, FailureSite site);

// The angles in tenths of a degree lie within this in magnitude.
inline constexpr std::int32_t kAngleTenthsMax = 1800;

// One angle in tenths of a degree: floor((180 - draw * 360) * 10), from 1800
// down to -1800; tenthsToSingle gives its degrees.
std::int32_t angleTenthsFromDraw(float draw);

}  // namespace placegen
