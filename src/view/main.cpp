// placegen-view: draws a placegen list file as an SVG picture, or writes it
// as a glTF scene.
#include <string_view>
#include <vector>

#include "view/view_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return placegen::view::runView(arguments);
}
