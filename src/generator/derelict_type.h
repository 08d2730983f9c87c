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

// How a batch names its objects, told once from its answer: the keyword
// draws each name from DerelictTypeTable; any other answer is the name itself.
struct DerelictTypeChoice {
  std::string_view answer;
  bool drawn = false;
};

DerelictTypeChoice derelictTypeChoice(std::string_view typeAnswer);

// The next object's name: with the keyword one draw from the table, else the
// answer, unchanged, with no draw. The result points into the answer or the
// table.
std::string_view chooseDerelictType(const DerelictTypeChoice& choice, RandomSource& random);

}  // namespace placegen
