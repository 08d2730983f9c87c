// The list line, as placegen writes it and every reader takes it: "Derelict"
// and six blanks, the type name, five numeric items (a comma, the number text
// with its sign position, one blank), ",0" and CR LF:
//   Derelict      Junk0_fin2, 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0
#pragma once

#include <cstddef>
#include <string_view>

#include "values/number_text.h"

namespace placegen {

inline constexpr const char* kListFileName = "derelout.txt";

inline constexpr std::string_view kListLineStart = "Derelict      ";
inline constexpr char kListFieldSeparator = ',';
// X, Y, Z, the first angle and the second angle.
inline constexpr std::size_t kListNumberCount = 5;
// The sixth field, always 0, with its comma; then the line end.
inline constexpr std::string_view kListLineTail = ",0";
inline constexpr std::string_view kListLineEnd = "\r\n";

// A name is a typed answer (at most 255 bytes) or a name of the type table.
inline constexpr std::size_t kListNameMax = 255;
inline constexpr std::size_t kListItemMax = 1 + kNumberTextMax + 1;
// Everything of a line but its name, at its largest.
inline constexpr std::size_t kListLineFixedMax = kListLineStart.size() +
                                                 kListNumberCount * kListItemMax +
                                                 kListLineTail.size() + kListLineEnd.size();
inline constexpr std::size_t kListLineMax = kListNameMax + kListLineFixedMax;

// 14 bytes of start, five items of 15 bytes, ",0" and CR LF.
static_assert(kListLineFixedMax == 14 + 5 * 15 + 4);

}  // namespace placegen
