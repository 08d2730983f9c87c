// Where a field stands and how large its placeholders are: the centre that
// positions are given relative to (so that a far field keeps its digits in
// single precision) and the placeholder's length.
#pragma once

#include <array>

#include "view/list/derelict_list.h"
#include "view/picture/view_scale.h"

namespace placegen::view {

struct FieldFrame {
  SpaceBox box;                  // around every derelict
  std::array<double, 3> centre;  // the middle of box
  double placeholderLength = 1;  // in file units
};

// The frame of a list that holds at least one derelict.
FieldFrame frameOfField(const DerelictList& list);

}  // namespace placegen::view
