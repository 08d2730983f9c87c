#include "view/picture/picture_axes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "view/picture/picture_metrics.h"
#include "view/picture/view_scale.h"

namespace placegen::view {

namespace {

AxisRange around(double middle, double extent) {
  return {middle - extent / 2, middle + extent / 2};
}

double middleOf(AxisRange range) {
  return range.low / 2 + range.high / 2;
}

}  // namespace

std::string axisName(Axis axis, double offset) {
  std::string name(kAxisNames[indexOf(axis)]);
  if (offset > 0) name += " − " + offsetText(offset);
  if (offset < 0) name += " + " + offsetText(-offset);
  return name;
}

namespace {

// The largest scale at which the three frames, none below kSmallestFrame,
// fit the budgets: top X by Z, front X by Y, side Z by Y, side by side.
double fittingScale(const std::array<double, 3>& extents) {
  const auto fits = [&](double scale) {
    const auto pixels = [&](Axis axis) {
      return std::max(extents[indexOf(axis)] * scale, kSmallestFrame);
    };
    return 2 * pixels(Axis::X) + pixels(Axis::Z) <= kFramesWidthBudget &&
           std::max(pixels(Axis::Y), pixels(Axis::Z)) <= kFramesHeightBudget;
  };
  double low = 0;
  double high = kFramesWidthBudget / std::max({extents[0], extents[1], extents[2]});
  for (int i = 0; i < 100; ++i) {
    const double middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// The room a label takes along its axis: X runs across only, Y up only, Z
// both (across the side view, down the top view).
double labelRoom(Axis axis, const std::string& label) {
  const double up = labelHeight(kLabelText) + kLabelGapUp;
  if (axis == Axis::Y) return up;
  return std::max(up, textWidth(label, kLabelText) + kLabelGapAcross);
}

}  // namespace

std::array<double, 3> directionOf(const ListedDerelict& derelict) {
  const double heading = derelict.firstAngle * std::numbers::pi / 180;
  const double pitch = derelict.secondAngle * std::numbers::pi / 180;
  return {std::cos(pitch) * std::cos(heading), std::sin(pitch),
          std::cos(pitch) * std::sin(heading)};
}

AxisRange rangeOf(const SpaceBox& box, Axis axis) {
  switch (axis) {
    case Axis::X:
      return box.x;
    case Axis::Y:
      return box.y;
    case Axis::Z:
      return box.z;
  }
  return {};
}

double labelHeight(TextStyle style) {
  return (kFontAscent + kFontDescent) * style.size;
}

AxesPlan planAxes(const SpaceBox& data) {
  AxesPlan plan;
  // A thin axis is framed as if it were as long as it is drawn, then its
  // frame brought back to its own units.
  std::array<double, 3> dataExtents{};
  for (std::size_t i = 0; i < kAxes.size(); ++i) dataExtents[i] = extentOf(rangeOf(data, kAxes[i]));
  const double longest = std::max({dataExtents[0], dataExtents[1], dataExtents[2]});
  SpaceBox stretched = data;
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    if (dataExtents[i] > 0 && dataExtents[i] < longest * kThinAxisShare) {
      plan.stretch[i] = roundStep(longest * kStretchedShare / dataExtents[i]);
    }
  }
  const auto scaled = [&](AxisRange range, double factor) {
    return around(middleOf(range), extentOf(range) * factor);
  };
  stretched = {scaled(data.x, plan.stretch[0]), scaled(data.y, plan.stretch[1]),
               scaled(data.z, plan.stretch[2])};
  const SpaceBox padded = frameAround(stretched);
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    plan.axes[i].data = rangeOf(data, kAxes[i]);
    plan.axes[i].frame = scaled(rangeOf(padded, kAxes[i]), 1 / plan.stretch[i]);
  }
  for (int round = 0; round < 8; ++round) {
    std::array<double, 3> extents{};
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
      extents[i] = extentOf(plan.axes[i].frame) * plan.stretch[i];
    }
    plan.scale = fittingScale(extents);
    bool widened = false;
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
      const Axis axis = kAxes[i];
      AxisPlan& a = plan.axes[i];
      // The smallest frame, and room along a vertical axis for its name.
      double smallest = kSmallestFrame;
      if (axis != Axis::X) smallest = std::max(smallest, textWidth(a.name, kAxisNameText) + 10);
      const double scale = plan.scaleOf(axis);
      if (extentOf(a.frame) * scale < smallest) {
        a.frame = around(middleOf(a.frame), smallest / scale);
      }
      const double step =
          axisTickStep(a.frame, scale, kTickSpacing,
                       [axis](const std::string& label) { return labelRoom(axis, label); });
      a.labels = labelsFor(a.frame, step);
      const std::string name = axisName(axis, a.labels.offset);
      if (a.labels.ticks.count < 2 && round < 7) {
        const double first = std::floor(middleOf(a.frame) / step) * step;
        a.frame = {std::min(a.frame.low, first - step * 0.1),
                   std::max(a.frame.high, first + step * 1.1)};
        widened = true;
      }
      if (name != a.name) widened = widened || axis != Axis::X;
      a.name = name;
    }
    if (!widened) break;
  }
  return plan;
}

}  // namespace placegen::view
