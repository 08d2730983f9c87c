// The page's template and its script as placegen-view carries them: the
// build makes them from src/view/page/page.html and the committed bundle
// src/view/page/field.bundle.js (cmake/embed_page.cmake).
#pragma once

#include <string_view>

namespace placegen::view {

// The HTML of the page, with a {{name}} where each part of the field goes.
extern const std::string_view kPageTemplate;
// The bundled script, three.js with it, its licences at its top.
extern const std::string_view kPageScript;

}  // namespace placegen::view
