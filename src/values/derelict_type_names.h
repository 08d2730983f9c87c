// The twenty names of the weighted type table that RANDOM draws from, in the
// table's order: placegen's draw and placegen-view's colours both take them
// from here.
#pragma once

#include <array>
#include <string_view>

namespace placegen {

inline constexpr std::array<std::string_view, 20> kRandomTypeNames = {
    "FragmentPanel0a", "FragmentPanel0b", "FragmentPanel0c", "FragmentPanel1", "FragmentPanel2",
    "FragmentPanel3",  "FragmentStrut",   "Junk0_antenna",   "Junk0_fin1",     "Junk0_fin2",
    "Junk0_panel",     "Junk0_sensors",   "Junk1_partA",     "Junk1_partB",    "Junk1_shell",
    "Junk1_strut",     "Junk2_panelA",    "Junk2_panelB",    "Junk2_panelC",   "Junk2_panelD",
};

// True for a name of the table (compared byte for byte).
constexpr bool isRandomTypeName(std::string_view name) {
  for (const std::string_view tableName : kRandomTypeNames) {
    if (name == tableName) return true;
  }
  return false;
}

}  // namespace placegen
