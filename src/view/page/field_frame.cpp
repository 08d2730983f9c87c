#include "view/page/field_frame.h"

#include <algorithm>
#include <limits>

namespace placegen::view {

namespace {

// As in the glTF scene: the placeholder is this share of the longest extent
// of the box long, or kPointPlaceholderLength units when the box is a point.
constexpr double kPlaceholderShare = 0.01;
constexpr double kPointPlaceholderLength = 1;

double middleOf(AxisRange range) {
  return range.low / 2 + range.high / 2;
}

}  // namespace

FieldFrame frameOfField(const DerelictList& list) {
  FieldFrame frame;
  frame.box = boxAround(list);
  frame.centre = {middleOf(frame.box.x), middleOf(frame.box.y), middleOf(frame.box.z)};
  const double longest =
      std::max({extentOf(frame.box.x), extentOf(frame.box.y), extentOf(frame.box.z)});
  // The page draws singles: the length stays one too.
  constexpr double kLongestSingle = std::numeric_limits<float>::max();
  frame.placeholderLength =
      longest > 0 ? std::min(longest * kPlaceholderShare, kLongestSingle) : kPointPlaceholderLength;
  return frame;
}

}  // namespace placegen::view
