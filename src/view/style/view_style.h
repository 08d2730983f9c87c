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

// The grey of the type names beyond the palette.
inline constexpr std::string_view kNeutralColour = "#8f8f8f";

// The palette, in the order its colours are given out; no two of them, nor
// one of them and the grey, closer than a CIE76 difference of 20.
extern const std::array<std::string_view, 20> kTypePalette;

// The colour ("#rrggbb") of each type name, given in order of first
// appearance: the names a user typed take the palette's colours first, in
// that order, then the names of RANDOM's table; names beyond the palette
// share kNeutralColour. The picture's legend and every other output of the
// list (the scene's materials) colour their types with this.
std::vector<std::string_view> coloursForTypes(std::span<const std::string> typeNames);
std::vector<std::string_view> coloursForTypes(std::span<const std::string_view> typeNames);

// A colour's red, green and blue, 0 to 255.
std::array<std::uint8_t, 3> colourChannels(std::string_view colour);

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
