// The legend: each type name with its colour and count, the most common
// first. A list of very many names shows the first rows and sums up the
// rest in one row.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "view/list/derelict_list.h"

namespace placegen::view {

inline constexpr std::size_t kMostLegendRows = 24;

struct LegendRow {
  std::size_t typeIndex = 0;    // into DerelictList::typeNames
  std::size_t count = 0;        // derelicts of this type, or of all the types summed up
  std::size_t summedTypes = 0;  // 0 for one type's row; else the number of types summed up
};

// Every type's index, by count from the largest, ties in order of first
// appearance.
std::vector<std::size_t> typesByCount(const DerelictList& list);

// At most kMostLegendRows rows, by count from the largest, ties in order of
// first appearance; the names that share kNeutralColour (given the colour of
// each type) after those with colours of their own, so that the rows summed
// up are grey ones.
std::vector<LegendRow> legendRows(const DerelictList& list,
                                  std::span<const std::string_view> colours);

}  // namespace placegen::view
