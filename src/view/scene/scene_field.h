// Where a scene puts the field of a list, and how large it draws each
// object; the glTF scene and the 3-D page share these rules.
//
// The field's root sits at the centre of the box the lines span, worked out
// exactly from the file's own decimals, and every object is placed relative
// to it: what a reader's singles must then hold is the field's own extent,
// not its distance from the origin, so that a field at 1E+09 keeps its shape
// in tools that work in single precision.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "view/list/list_reading.h"

namespace placegen::view {

// The box the lines span: on each axis (X, Y, Z) the lowest and highest
// value, also as the file writes them.
class FieldBox {
 public:
  void add(const ListLine& line);

  std::size_t count() const { return count_; }
  double low(std::size_t axis) const { return low_[axis]; }
  double high(std::size_t axis) const { return high_[axis]; }
  std::string_view lowText(std::size_t axis) const { return lowText_[axis]; }
  std::string_view highText(std::size_t axis) const { return highText_[axis]; }
  // high - low on each axis; 0 for a box of no lines.
  std::array<double, 3> extents() const;

 private:
  std::size_t count_ = 0;
  std::array<double, 3> low_{};
  std::array<double, 3> high_{};
  std::array<std::string, 3> lowText_;
  std::array<std::string, 3> highText_;
};

// The centre of a field, on each axis as a JSON number of its exact value
// and as the double nearest it.
struct FieldCentre {
  std::array<std::string, 3> json = {"0", "0", "0"};
  std::array<double, 3> value{};
};

// The exact midpoint of two of the file's decimals ("-5E+07", "1.234568E+07",
// "103.4") as a JSON number ("-18827160", "51.7"), worked out digit by
// digit, never through a binary value: the half of their exact sum. A text
// of another form counts as its value's shortest text.
std::string exactMidpoint(std::string_view lowText, double lowValue, std::string_view highText,
                          double highValue);

// The centre of the box (0, 0, 0 for a box of no lines).
FieldCentre fieldCentre(const FieldBox& box);

// A position relative to the field's centre, as the singles a scene holds.
std::array<float, 3> positionInField(const std::array<double, 3>& position,
                                     const FieldCentre& centre);

// The mean spacing of count objects in a box of these extents: the edge s
// of the cells they would fill if each took one, s^3 count = (X + s)(Y + s)
// (Z + s), which is about the extent over the cube root of the count in a
// cube, the root of the area over the count in a flat field, and the length
// over the count along a line. 0 for fewer than two objects or a box that
// is one point.
double meanSpacing(const std::array<double, 3>& extents, std::size_t count);

// The limits of a placeholder's length, as shares of the longest extent,
// and the share of the mean spacing it takes between them.
inline constexpr double kPlaceholderSpacingShare = 1.0 / 3;
inline constexpr double kPlaceholderLeastShare = 1.0 / 2000;
inline constexpr double kPlaceholderMostShare = 1.0 / 10;
// The length in a field that is one point (or of one object alone).
inline constexpr double kPointPlaceholderLength = 1;

// The length of every placeholder of a field: a third of the mean spacing,
// no less than 1/2000 and no more than 1/10 of the longest extent, and at
// most the largest single; kPointPlaceholderLength for a field that is one
// point.
double placeholderLength(const std::array<double, 3>& extents, std::size_t count);

}  // namespace placegen::view
