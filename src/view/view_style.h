// How derelicts look in the picture: a colour per type name, and dots that
// grow smaller and fainter as their number grows, so that a full list still
// shows where it is dense.
#pragma once

#include <cstddef>
#include <string_view>

namespace placegen::view {

// The grey of the type names beyond the palette.
inline constexpr std::string_view kNeutralColour = "#8f8f8f";

// The colour ("#rrggbb") of the type name that appeared typeIndex-th (from
// 0): a fixed palette in that order; later names share kNeutralColour.
std::string_view typeColour(std::size_t typeIndex);

struct DotStyle {
  double radius = 0;      // pixels
  double opacity = 0;     // of the fill, 0 to 1
  bool headings = false;  // a short stroke per dot for its angle
};

DotStyle dotStyleFor(std::size_t derelictCount);

}  // namespace placegen::view
