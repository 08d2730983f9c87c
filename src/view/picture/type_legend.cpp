/*
 * Ranks type indices by count, moves those of the neutral colour behind the rest, and folds what
 * exceeds the row limit into one last row. Both reorderings are stable, so the count order
 * survives within each colour group.
 */
#include "view/picture/type_legend.h"

#include <algorithm>
#include <numeric>

#include "view/style/view_style.h"

namespace placegen::view {

std::vector<std::size_t> typesByCount(const DerelictList& list) {
  std::vector<std::size_t> order(list.typeNames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return list.typeCounts[a] > list.typeCounts[b];
  });
  return order;
}

std::vector<LegendRow> legendRows(const DerelictList& list,
                                  std::span<const std::string_view> colours) {
  std::vector<std::size_t> order = typesByCount(list);
  // colours is indexed by type, not by rank, so it needs an entry for every type name.
  std::stable_partition(order.begin(), order.end(),
                        [&](std::size_t type) { return colours[type] != kNeutralColour; });
  const bool summed = order.size() > kMostLegendRows;
  // With 30 types, 23 get rows of their own and the last row sums up the other 7.
  const std::size_t typeRows = summed ? kMostLegendRows - 1 : order.size();
  std::vector<LegendRow> rows;
  for (std::size_t i = 0; i < typeRows; ++i)
    rows.push_back({order[i], list.typeCounts[order[i]], 0});
  if (summed) {
    LegendRow rest{order[typeRows], 0, order.size() - typeRows};
    for (std::size_t i = typeRows; i < order.size(); ++i) rest.count += list.typeCounts[order[i]];
    rows.push_back(rest);
  }
  return rows;
}

}  // namespace placegen::view
