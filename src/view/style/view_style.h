// view/style: how derelicts look, the colours and marks that the picture
// and the scene share. It uses values only.
//
// How derelicts look in the picture: a colour per type name, and dots that
// grow smaller and fainter as their number grows, so that a full list still
// shows where it is dense.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace placegen::view {

// The grey of the legend's row that sums up the names beyond its rows.
inline constexpr std::string_view kNeutralColour = "#8f8f8f";

// The palette; no two of its colours, nor one of them and the grey, closer
// than a CIE76 difference of 20.
extern const std::array<std::string_view, 20> kTypePalette;

// The colour ("#rrggbb") of each type name, the same in every picture and
// scene whatever else the list holds, so that runs compare: each of the
// twenty names of RANDOM's table has the palette's colour at its place in
// the table, and a typed name the colour its bytes choose (an FNV-1a hash
// over the palette), which it may share with another name. The picture's
// legend and every other output of the list (the scene's materials) colour
// their types with this.
std::vector<std::string_view> coloursForTypes(std::span<const std::string> typeNames);
std::vector<std::string_view> coloursForTypes(std::span<const std::string_view> typeNames);

// A colour's red, green and blue, 0 to 255.
std::array<std::uint8_t, 3> colourChannels(std::string_view colour);

// A colour, which is sRGB, as the linear factors of red, green and blue, 0
// to 1, that a 3-D scene's materials take.
std::array<double, 3> linearColour(std::string_view colour);

struct DotStyle {
  double radius = 0;      // pixels
  double opacity = 0;     // of the fill, 0 to 1
  bool headings = false;  // a short stroke per dot for its direction
};

DotStyle dotStyleFor(std::size_t derelictCount);

// Above this many derelicts, each view shows their density as an image
// (one count per pixel) in place of one dot per derelict.
inline constexpr std::size_t kMostDrawnDots = 50000;

}  // namespace placegen::view
