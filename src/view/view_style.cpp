#include "view/view_style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace placegen::view {

namespace {

// Twenty colours that stay apart from each other and from the grey, on
// white, also when faint: enough for the twenty names that RANDOM draws.
constexpr std::array<std::string_view, 20> kPalette = {
    "#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2",
    "#17becf", "#bcbd22", "#393b79", "#e7ba52", "#637939", "#ad494a", "#6baed6",
    "#fd8d3c", "#74c476", "#9e9ac8", "#843c39", "#ce6dbd", "#005a5a"};

// Up to kFullSizeCount dots are drawn at full size and opacity; above it,
// radius and opacity shrink with powers of the count, down to a floor that
// still shows a single dot.
constexpr double kFullSizeCount = 150;
constexpr double kLargestRadius = 3.5;
constexpr double kSmallestRadius = 0.9;
constexpr double kRadiusPower = 0.3;
constexpr double kLargestOpacity = 0.85;
constexpr double kSmallestOpacity = 0.25;
constexpr double kOpacityPower = 0.25;
// Beyond this many dots, the angle strokes would hide the dots themselves.
constexpr std::size_t kMostDotsWithHeadings = 2000;

}  // namespace

std::string_view typeColour(std::size_t typeIndex) {
  return typeIndex < kPalette.size() ? kPalette[typeIndex] : kNeutralColour;
}

DotStyle dotStyleFor(std::size_t derelictCount) {
  const double crowding = std::max(1.0, static_cast<double>(derelictCount) / kFullSizeCount);
  return {std::max(kSmallestRadius, kLargestRadius / std::pow(crowding, kRadiusPower)),
          std::max(kSmallestOpacity, kLargestOpacity / std::pow(crowding, kOpacityPower)),
          derelictCount <= kMostDotsWithHeadings};
}

}  // namespace placegen::view
