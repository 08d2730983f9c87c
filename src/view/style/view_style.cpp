#include "view/style/view_style.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "values/derelict_type_names.h"

namespace placegen::view {

namespace {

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

// A name's colour, the same whatever else the list holds: each of RANDOM's
// twenty names the palette's colour at its place in the table, and a typed
// name the colour its bytes choose (FNV-1a, 32 bits, over the palette).
std::string_view colourOfName(std::string_view name) {
  for (std::size_t i = 0; i < kRandomTypeNames.size(); ++i) {
    if (name == kRandomTypeNames[i]) return kTypePalette[i % kTypePalette.size()];
  }
  std::uint32_t hash = 2166136261u;
  for (const char byte : name) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  }
  return kTypePalette[hash % kTypePalette.size()];
}

template <typename Name>
std::vector<std::string_view> coloursInOrder(std::span<const Name> typeNames) {
  std::vector<std::string_view> colours;
  colours.reserve(typeNames.size());
  for (const Name& name : typeNames) colours.push_back(colourOfName(name));
  return colours;
}

int hexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return 0;
}

}  // namespace

// Ten colours of the usual chart palette, then ten chosen to stay farthest
// from all before them (the smallest difference between two is 27.7).
const std::array<std::string_view, 20> kTypePalette = {
    "#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2",
    "#17becf", "#bcbd22", "#0000ff", "#ff22ff", "#224411", "#4411aa", "#ffbb88",
    "#00ddaa", "#ff0077", "#886600", "#00dd00", "#770055", "#99bb77"};

std::vector<std::string_view> coloursForTypes(std::span<const std::string> typeNames) {
  return coloursInOrder(typeNames);
}

std::vector<std::string_view> coloursForTypes(std::span<const std::string_view> typeNames) {
  return coloursInOrder(typeNames);
}

std::array<std::uint8_t, 3> colourChannels(std::string_view colour) {
  std::array<std::uint8_t, 3> channels{};
  for (std::size_t i = 0; i < channels.size() && 2 + 2 * i < colour.size(); ++i) {
    channels[i] =
        static_cast<std::uint8_t>(hexDigit(colour[1 + 2 * i]) * 16 + hexDigit(colour[2 + 2 * i]));
  }
  return channels;
}

std::array<double, 3> linearColour(std::string_view colour) {
  const std::array<std::uint8_t, 3> channels = colourChannels(colour);
  std::array<double, 3> linear{};
  for (std::size_t i = 0; i < linear.size(); ++i) {
    const double srgb = channels[i] / 255.0;
    linear[i] = srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
  }
  return linear;
}

DotStyle dotStyleFor(std::size_t derelictCount) {
  const double crowding = std::max(1.0, static_cast<double>(derelictCount) / kFullSizeCount);
  return {std::max(kSmallestRadius, kLargestRadius / std::pow(crowding, kRadiusPower)),
          std::max(kSmallestOpacity, kLargestOpacity / std::pow(crowding, kOpacityPower)),
          derelictCount <= kMostDotsWithHeadings};
}

}  // namespace placegen::view
