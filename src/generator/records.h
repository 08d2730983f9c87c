// The two records the generator passes around.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace placegen {

// The eight answers of one batch, and the region origin computed from them.
struct PlacementRequest {
  float centreX = 0, centreY = 0, centreZ = 0;
  float radiusX = 0, radiusY = 0, radiusZ = 0;
  // Centre minus radius as stored, set by computeRegionOrigin.
  float originX = 0, originY = 0, originZ = 0;
  std::string derelictType;
  std::int16_t derelictNumber = 0;
};

// One output line. The name points into the request or the type table, so a
// record costs no allocation.
struct DerelictRecord {
  std::string_view typeName;
  float x = 0, y = 0, z = 0;
  float firstAngle = 0, secondAngle = 0;
  // The same five values as counts of tenths (x, y, z, first angle, second
  // angle), when placement made every one of them below kTenthsTextLimit in
  // magnitude: the line is then written from the counts, which gives the
  // text of the singles without recovering the counts from them.
  std::array<std::int32_t, 5> tenths{};
  bool tenthsKnown = false;
};

}  // namespace placegen
