// A view of many derelicts as one PNG image instead of a dot each, and the
// key that reads its shades as counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "view/list/derelict_list.h"
#include "view/picture/picture_layout.h"

namespace placegen::view {

// The derelicts of a view counted per pixel of its frame, with the sum of
// their colours' channels.
struct DensityBins {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint32_t> counts;
  std::vector<std::array<std::uint64_t, 3>> sums;
};

DensityBins binDensity(const PlacedView& view, const DerelictList& list,
                       const std::vector<std::string_view>& colours);

// The fewest and the most derelicts in a pixel that holds any, over all
// views, which the ramp spans.
struct DensityRange {
  std::uint32_t fewest = 0;
  std::uint32_t most = 0;
};

DensityRange densityRange(std::span<const DensityBins> views);

// Where a count lies on the ramp, 0 for the fewest to 1 for the most, by
// their logarithms, so that each doubling takes the same step.
double densityShare(std::uint32_t count, const DensityRange& range);

// A colour at a share of the ramp: from a light tint of it (few derelicts)
// through the colour itself to a dark shade of it (many), always opaque.
std::array<std::uint8_t, 3> rampColour(const std::array<std::uint8_t, 3>& colour, double share);

// The image of a view's bins: each pixel the mean colour of its derelicts,
// shaded by its count on the ramp.
void appendDensity(std::string& svg, const PlacedView& view, const DensityBins& bins,
                   const DensityRange& range);

// The key (a group of class density-key) at left, top, width wide: a
// caption, a row of swatches of the ramp in a neutral grey and the counts
// they stand for at its ends and its middle.
void appendDensityKey(std::string& svg, double left, double top, double width,
                      const DensityRange& range);

}  // namespace placegen::view
