// view/picture: the SVG picture, its axes, layout, legend, text measure and
// density image. It uses list, style and encode.
//
// A list drawn as one self-contained SVG picture: a title line with the file
// name, the count and the box the derelicts span; the top, front and side
// views at one scale; and the legend of type names.
#pragma once

#include <string>
#include <string_view>

#include "view/list/derelict_list.h"

namespace placegen::view {

std::string drawListPicture(const DerelictList& list, std::string_view fileName);

}  // namespace placegen::view
