// The geometry shared by the three views: the data's box, the frames drawn
// around it, one scale for all views (so distances compare), and round-number
// ticks in the file's units.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "view/list/derelict_list.h"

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

// Where an axis's labels would need more than this many significant
// digits (a far field: 999999950 to 1000000050), the axis is labelled once
// with an offset and its ticks relative to it.
inline constexpr int kMostLabelDigits = 5;

// The offset of an axis's labels for this step: 0 for a range whose labels
// need at most kMostLabelDigits digits, else a round number near the
// range's middle that is a whole multiple of the step.
double labelOffset(AxisRange range, double step);

// A tick's label, for a value relative to its axis's offset: plain decimals
// with no more digits than the step needs ("-70", "12.5", "0.25", "1"), or
// exponent form as the list file writes it ("1.5E+08") where the labels of
// the axis reach largest >= 10^7 in magnitude, or the step is finer than a
// millionth.
std::string tickLabel(double value, double step, double largest);

// An offset as the axis name shows it: the shortest text that reads back as
// it, in exponent form from 10^7 on ("1E+09", "-3E+08", "1234600").
std::string offsetText(double offset);

// The labels of an axis: its ticks, their offset and their texts.
struct AxisLabels {
  AxisTicks ticks;
  double offset = 0;
  std::vector<std::string> texts;
};

AxisLabels labelsFor(AxisRange range, double step);

// The smallest round step whose ticks lie at least minimumSpacing pixels
// apart and leave, between neighbours, the room their labels take along the
// axis (room gives it for a label's text: its width, or its height).
double axisTickStep(AxisRange range, double pixelsPerUnit, double minimumSpacing,
                    const std::function<double(const std::string&)>& room);

}  // namespace placegen::view
