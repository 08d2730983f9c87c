// The advance widths of the font the pictures name first (DejaVu Sans, the
// sans-serif of Debian's renderers), for the characters a picture shows.
#pragma once

#include <array>
#include <cstdint>

namespace placegen::view {

struct CharacterAdvance {
  char32_t codePoint;
  std::uint16_t regular;  // in 1/2048 of the font size
  std::uint16_t bold;
};

inline constexpr double kAdvanceUnitsPerEm = 2048;

// Sorted by code point.
extern const std::array<CharacterAdvance, 257> kCharacterAdvances;
// The widest advance of the table, taken for any character it lacks.
extern const std::uint16_t kWidestAdvance;

}  // namespace placegen::view
