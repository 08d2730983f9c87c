// placegen-view: draws a placegen list file as an SVG picture, or writes it
// as a glTF scene.
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include "view/view_command.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return placegen::view::runView(arguments);
  } catch (const std::bad_alloc&) {
    // Even the arguments found no memory; the message needs none.
    std::fputs("placegen-view: not enough memory\n", stderr);
    return placegen::view::kStatusFailed;
  }
}
