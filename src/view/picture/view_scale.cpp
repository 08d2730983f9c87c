#include "view/picture/view_scale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace placegen::view {

namespace {

// Each frame reaches this share of the longest extent beyond the data on
// every side, and no frame axis is shorter than kShortestFrameShare of it.
constexpr double kFrameMargin = 0.04;
constexpr double kShortestFrameShare = 0.15;
// A box of one point is framed by this share of its largest coordinate,
// and by one unit at least; no frame axis is shorter than
// kMagnitudeFrameShare of its own largest coordinate, so that its ends stay
// apart in a double and its pixels are exact; beyond that, a field is
// padded by its own extent alone, however far from 0 it lies.
constexpr double kPointFrameShare = 1e-3;
constexpr double kMagnitudeFrameShare = 1e-12;
// Labels switch to exponent form where the list file does, and for steps
// finer than this many decimals.
constexpr double kExponentLabelsFrom = 1e7;
constexpr int kMostPlainDecimals = 6;
// Steps are compared with this tolerance, so that 0.1 counts as 0.1 times
// ten although neither is exact.
constexpr double kStepTolerance = 1e-9;
constexpr std::array<double, 4> kRoundMultiples = {1, 2, 5, 10};

AxisRange spread(AxisRange range, double value) {
  return {std::min(range.low, value), std::max(range.high, value)};
}

double largestMagnitude(AxisRange range) {
  return std::max(std::abs(range.low), std::abs(range.high));
}

AxisRange around(double middle, double extent) {
  return {middle - extent / 2, middle + extent / 2};
}

// The middle without an overflow, for ranges near the largest single.
double middleOf(AxisRange range) {
  return range.low / 2 + range.high / 2;
}

int decadeOf(double value) {
  return static_cast<int>(std::floor(std::log10(value) + kStepTolerance));
}

std::string printed(double value, std::chars_format format, int precision) {
  std::array<char, 64> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
  std::string label(text.data(), end);
  std::replace(label.begin(), label.end(), 'e', 'E');
  return label;
}

}  // namespace

SpaceBox boxAround(const DerelictList& list) {
  const ListedDerelict& first = list.derelicts.front();
  SpaceBox box{{first.x, first.x}, {first.y, first.y}, {first.z, first.z}};
  for (const ListedDerelict& derelict : list.derelicts) {
    box.x = spread(box.x, derelict.x);
    box.y = spread(box.y, derelict.y);
    box.z = spread(box.z, derelict.z);
  }
  return box;
}

SpaceBox frameAround(const SpaceBox& data) {
  const double longest = std::max({extentOf(data.x), extentOf(data.y), extentOf(data.z)});
  if (longest == 0) {
    const double largest =
        std::max({largestMagnitude(data.x), largestMagnitude(data.y), largestMagnitude(data.z)});
    const double extent = std::max(1.0, largest * kPointFrameShare);
    return {around(data.x.low, extent), around(data.y.low, extent), around(data.z.low, extent)};
  }
  const auto frame = [longest](AxisRange range) {
    const double extent =
        std::max({extentOf(range) + 2 * kFrameMargin * longest, kShortestFrameShare * longest,
                  kMagnitudeFrameShare * largestMagnitude(range)});
    return around(middleOf(range), extent);
  };
  return {frame(data.x), frame(data.y), frame(data.z)};
}

double roundStep(double minimumStep) {
  const double decade = std::pow(10.0, std::floor(std::log10(minimumStep)));
  for (const double multiple : kRoundMultiples) {
    if (multiple * decade >= minimumStep * (1 - kStepTolerance)) return multiple * decade;
  }
  return kRoundMultiples.back() * decade;
}

double nextRoundStep(double step) {
  return roundStep(step * 1.5);
}

AxisTicks ticksWithin(AxisRange range, double step) {
  const double first = std::ceil(range.low / step - kStepTolerance);
  const double last = std::floor(range.high / step + kStepTolerance);
  return {step, first, last < first ? 0 : static_cast<std::size_t>(last - first) + 1};
}

double labelOffset(AxisRange range, double step) {
  const double largest = largestMagnitude(range);
  if (largest == 0 || decadeOf(largest) - decadeOf(step) + 1 <= kMostLabelDigits) return 0;
  // A power of ten above the range's extent, so that the relative labels
  // stay short, and a multiple of the step, so that the ticks stay round.
  const double unit = std::pow(10.0, std::max(decadeOf(extentOf(range)) + 1, decadeOf(step) + 1));
  return std::round(middleOf(range) / unit) * unit;
}

std::string tickLabel(double value, double step, double largest) {
  // A tick at zero is 0, never -0 (a tick index of -0 gives -0 times step).
  if (value == 0 || std::abs(value) < step * kStepTolerance) return "0";
  const int stepDecade = decadeOf(step);
  std::string label;
  if (largest >= kExponentLabelsFrom || -stepDecade > kMostPlainDecimals) {
    label = printed(value, std::chars_format::scientific,
                    std::max(0, decadeOf(std::abs(value)) - stepDecade));
    // No zeros after the point that tell nothing: 1.50E+08 is 1.5E+08.
    const std::size_t exponent = label.find('E');
    std::string mantissa = label.substr(0, exponent);
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + label.substr(exponent);
  }
  label = printed(value, std::chars_format::fixed, std::max(0, -stepDecade));
  if (label.find('.') != std::string::npos) {
    label.erase(label.find_last_not_of('0') + 1);
    if (label.back() == '.') label.pop_back();
  }
  return label;
}

std::string offsetText(double offset) {
  std::array<char, 64> text{};
  const bool exponent = std::abs(offset) >= kExponentLabelsFrom;
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), offset,
                    exponent ? std::chars_format::scientific : std::chars_format::fixed)
          .ptr;
  std::string shown(text.data(), end);
  const std::size_t e = shown.find('e');
  if (e == std::string::npos) return shown;
  // The list file's exponent: a sign and two digits at least.
  std::string power = shown.substr(e + 1);
  const char sign = power.front() == '-' ? '-' : '+';
  if (power.front() == '-' || power.front() == '+') power.erase(0, 1);
  if (power.size() < 2) power.insert(0, "0");
  return shown.substr(0, e) + "E" + sign + power;
}

AxisLabels labelsFor(AxisRange range, double step) {
  AxisLabels labels;
  labels.ticks = ticksWithin(range, step);
  labels.offset = labelOffset(range, step);
  double largest = 0;
  for (std::size_t i = 0; i < labels.ticks.count; ++i) {
    largest = std::max(largest, std::abs(tickValue(labels.ticks, i) - labels.offset));
  }
  for (std::size_t i = 0; i < labels.ticks.count; ++i) {
    labels.texts.push_back(tickLabel(tickValue(labels.ticks, i) - labels.offset, step, largest));
  }
  return labels;
}

double axisTickStep(AxisRange range, double pixelsPerUnit, double minimumSpacing,
                    const std::function<double(const std::string&)>& room) {
  double step = roundStep(minimumSpacing / pixelsPerUnit);
  const auto labelsFit = [&](double candidate) {
    const AxisLabels labels = labelsFor(range, candidate);
    double widest = 0;
    for (const std::string& text : labels.texts) widest = std::max(widest, room(text));
    return widest <= candidate * pixelsPerUnit;
  };
  // Labels grow by a digit at most when the step shrinks tenfold, so a
  // larger step always fits in the end.
  while (!labelsFit(step)) step = nextRoundStep(step);
  return step;
}

}  // namespace placegen::view
