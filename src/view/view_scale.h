// The geometry shared by the three views: the data's box, the frames drawn
// around it, one scale for all views (so distances compare), and round-number
// ticks in the file's units.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "view/derelict_list.h"

namespace placegen::view {

struct AxisRange {
  double low = 0;
  double high = 0;
};

inline double extentOf(AxisRange range) {
  return range.high - range.low;
}

struct SpaceBox {
  AxisRange x;
  AxisRange y;
  AxisRange z;
};

// The smallest box holding every derelict; the list must not be empty.
SpaceBox boxAround(const DerelictList& list);

// The box each view frames: the data's box with a margin on every side, and
// no axis shorter than a share of the longest or of its own coordinates'
// size, so a flat or single-point box still gives views of some size.
SpaceBox frameAround(const SpaceBox& data);

// Pixels per file unit, the same for all three views, so that the top view
// (X by Z), front view (X by Y) and side view (Z by Y), side by side, fit
// within the width and the height given.
double equalScale(const SpaceBox& frame, double widthBudget, double heightBudget);

// The smallest step of the form 1, 2 or 5 times a power of ten that is not
// below minimumStep (which must be above zero).
double roundStep(double minimumStep);

// The next round step above step.
double nextRoundStep(double step);

// The ticks of a range: count whole multiples of step within it, from
// first * step on.
struct AxisTicks {
  double step = 0;
  double first = 0;
  std::size_t count = 0;
};

inline double tickValue(const AxisTicks& ticks, std::size_t i) {
  return (ticks.first + static_cast<double>(i)) * ticks.step;
}

AxisTicks ticksWithin(AxisRange range, double step);

// A tick's label: plain decimals that tell steps apart ("-70", "12.5",
// "0.25"), or exponent form as the list file writes it ("1.00002E+07") on a
// range that reaches 10^7 in magnitude.
std::string tickLabel(double value, double step, AxisRange range);

// The step all views share: the smallest round step whose ticks lie at least
// minimumSpacing pixels apart and whose labels, at pixelsPerChar each, keep
// labelGap pixels between them along every range given.
struct TickSpacing {
  double minimumSpacing = 0;
  double pixelsPerChar = 0;
  double labelGap = 0;
};

double sharedTickStep(std::span<const AxisRange> ranges, double pixelsPerUnit,
                      const TickSpacing& spacing);

}  // namespace placegen::view
