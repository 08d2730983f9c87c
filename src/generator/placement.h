// Where each derelict goes: a uniform position in the request's box and two
// angles, all rounded down to tenths.
#pragma once

#include "console/random_source.h"
#include "generator/records.h"

namespace placegen {

// Once per batch: each centre becomes centre minus radius. Raises "Overflow"
// if an origin leaves the single range.
void computeRegionOrigin(PlacementRequest& request);

// One object: exactly five draws (X, Y, Z, first angle, second angle). Fills
// the record's numeric fields; the type name is left alone. Raises "Overflow"
// if a coordinate leaves the single range.
void placeDerelict(const PlacementRequest& request, RandomSource& random, DerelictRecord& record);

// The tenth at or below v, taken from the exact product v * 10.
float floorToTenth(float value);

}  // namespace placegen
