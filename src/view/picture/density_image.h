// A view of many derelicts as one PNG image instead of a dot each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view/list/derelict_list.h"
#include "view/picture/picture_layout.h"

namespace placegen::view {

// The derelicts of a view as an image of the frame's size, one pixel per
// pixel of the picture: its colour the mean of the colours of the
// derelicts in it, its opacity growing with their number.
void appendDensity(std::string& svg, const PlacedView& view, const DerelictList& list,
                   const std::vector<std::string_view>& colours);

}  // namespace placegen::view
