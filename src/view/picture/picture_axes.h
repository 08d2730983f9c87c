// The picture's three axes and its three views: which axes each view shows,
// and the frames, the one scale and the ticks that fit the derelicts' box.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "view/list/derelict_list.h"
#include "view/picture/text_measure.h"
#include "view/picture/view_scale.h"

namespace placegen::view {

enum class Axis { X, Y, Z };
inline constexpr std::array<Axis, 3> kAxes = {Axis::X, Axis::Y, Axis::Z};
inline constexpr std::array<std::string_view, 3> kAxisNames = {"X", "Y", "Z"};

inline std::size_t indexOf(Axis axis) {
  return static_cast<std::size_t>(axis);
}

// What a view shows: two axes, the vertical one pointing up or down the page.
struct ViewKind {
  std::string_view id;
  std::string_view caption;
  Axis across;
  Axis vertical;
  bool verticalPointsDown;
};

inline constexpr std::array<ViewKind, 3> kViewKinds = {{
    {"top", "Top: X across, Z down", Axis::X, Axis::Z, true},
    {"front", "Front: X across, Y up", Axis::X, Axis::Y, false},
    {"side", "Side: Z across, Y up", Axis::Z, Axis::Y, false},
}};

// One axis as all views that show it draw it: its frame, ticks and name.
struct AxisPlan {
  AxisRange data;
  AxisRange frame;
  AxisLabels labels;
  std::string name;  // "X", or with the labels' offset "X − 1E+09"
};

// An axis's name with the offset of its labels: "X", "X − 1E+09",
// "Y + 3E+08" (the page names its axes so too).
std::string axisName(Axis axis, double offset);

struct AxesPlan {
  std::array<AxisPlan, 3> axes;
  double scale = 0;  // pixels per unit, the views' one scale
  // How many times larger than the one scale each axis is drawn: 1 but for
  // an axis under kThinAxisShare of the longest extent, drawn at a round
  // multiple (2, 5, 10...) that gives it at least kStretchedShare of the
  // longest, so that a flat field's thin axis has room to be read.
  std::array<double, 3> stretch = {1, 1, 1};
  double scaleOf(Axis axis) const { return scale * stretch[indexOf(axis)]; }
};

inline constexpr double kThinAxisShare = 0.1;
inline constexpr double kStretchedShare = 0.25;

// Drawn for every dot of every view: inline.
inline double coordinate(const ListedDerelict& derelict, Axis axis) {
  switch (axis) {
    case Axis::X:
      return derelict.x;
    case Axis::Y:
      return derelict.y;
    case Axis::Z:
      return derelict.z;
  }
  return 0;
}

// The unit direction a derelict points in: its +X turned by the first angle
// (h) toward +Z about Y, then tilted by the second (p) toward +Y:
// (cos p cos h, sin p, cos p sin h).
std::array<double, 3> directionOf(const ListedDerelict& derelict);

AxisRange rangeOf(const SpaceBox& box, Axis axis);

// The height of a line of labels in that style.
double labelHeight(TextStyle style);

// Frames, one scale (an axis far thinner than the others at a round multiple
// of it) and ticks for the three axes. An axis whose ticks would be fewer
// than two is widened to take two, and the scale found again.
AxesPlan planAxes(const SpaceBox& data);

}  // namespace placegen::view
