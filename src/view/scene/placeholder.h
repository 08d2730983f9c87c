// The placeholder a scene's objects and the 3-D page's show.
#pragma once

#include <array>
#include <vector>

namespace placegen::view {

// The placeholder every object shows, a flat pyramid pointed along its +X,
// at a length: its triangles, three corners each, counter-clockwise seen
// from outside (glTF's front faces), and each corner's face normal. The
// 3-D page draws the same.
struct Placeholder {
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 3>> normals;
};

Placeholder placeholderOfLength(double length);

}  // namespace placegen::view
