// A list file as placegen-view draws it: each derelict's position, angles
// and type, the type names in their order of first appearance, and how many
// derelicts carry each name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace placegen::view {

struct ListedDerelict {
  float x = 0;
  float y = 0;
  float z = 0;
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
