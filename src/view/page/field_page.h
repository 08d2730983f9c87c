// view/page: the self-contained 3-D page. It uses picture (the axes' ticks,
// the legend's order), scene (the list's lines as a source), list, style
// and encode.
//
// A list file as one HTML page that shows its field in 3-D (page.html and
// field.js with its field_*.js modules): every line's position relative to
// the field's centre, type, angles and number texts embedded in the page,
// with the script that draws them. The page asks for nothing from
// elsewhere.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "values/outcome.h"
#include "view/scene/gltf_scene.h"

namespace placegen::view {

// Takes the page's bytes, piece by piece.
using PageSink = std::function<void(std::string_view bytes)>;

// Reads every line of lines and then writes the page of the list file named
// listName to write; fails as the lines do, and then writes nothing.
Outcome<> writeListPage(const ListLineSource& lines, std::string_view listName,
                        const PageSink& write);

// The whole page of the lines of a list of about sizeHint bytes.
Outcome<std::string> listPage(const ListLineSource& lines, std::size_t sizeHint,
                              std::string_view listName);

}  // namespace placegen::view
