// A list file as placegen-view draws it: each derelict's position, angles
// and type, the type names in their order of first appearance, and how many
// derelicts carry each name. One compact record per line (40 bytes), so
// that a list of 16 million lines fits in well under a gigabyte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace placegen::view {

// Positions are doubles: a single would move a dot at 1E+09 by up to 32
// units off the decimal the file holds. The angles only turn a stroke.
struct ListedDerelict {
  double x = 0;
  double y = 0;
  double z = 0;
  float firstAngle = 0;
  float secondAngle = 0;
  std::uint32_t typeIndex = 0;  // into DerelictList::typeNames
};

struct DerelictList {
  std::vector<std::string> typeNames;     // in order of first appearance
  std::vector<std::size_t> typeCounts;    // derelicts per entry of typeNames
  std::vector<ListedDerelict> derelicts;  // in file order
};

}  // namespace placegen::view
