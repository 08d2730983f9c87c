// A list file as one self-contained HTML page that shows its field in 3-D
// (page.html and field.js): every line's position relative to the field's
// centre, type, angles and number texts embedded in the page, with the
// script that draws them. The page asks for nothing from elsewhere.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "view/gltf_scene.h"
#include "view/list_reading.h"

namespace placegen::view {

// Takes the page's bytes, piece by piece.
using PageSink = std::function<void(std::string_view bytes)>;

// Reads every line of lines and then writes the page of the list file of
// listPath to write; the first bad line, and then nothing is written.
std::optional<ListReadFailure> writeListPage(const ListLineSource& lines, std::string_view listPath,
                                             const PageSink& write);

}  // namespace placegen::view
