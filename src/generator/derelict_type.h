// The type name each derelict's line carries.
#pragma once

#include <array>
#include <string_view>

#include "values/random_source.h"

namespace placegen {

struct DerelictTypeRow {
  float upperBound;
  std::string_view name;
};

extern const std::array<DerelictTypeRow, 20> DerelictTypeTable;

// True when the answer, with a-z folded to capitals, is exactly "RANDOM".
bool isRandomKeyword(std::string_view typeAnswer);

// The keyword draws a name from DerelictTypeTable (one draw); any other
// answer is the name itself, unchanged, and takes no draw. The result points
// into the answer or the table.
std::string_view chooseDerelictType(std::string_view typeAnswer, RandomSource& random);

}  // namespace placegen
