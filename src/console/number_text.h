// The number text form: a sign position (blank or "-") and at most seven
// significant digits, in plain or exponent notation.
#pragma once

#include <cstddef>
#include <string>

namespace placegen {

// Longest number text, sign position included ("-1.234568E+07").
inline constexpr std::size_t kNumberTextMax = 13;

// Writes the number text of a finite value into out (at least kNumberTextMax
// bytes) and returns its length. Bytes of out past that length, up to
// kNumberTextMax, may be overwritten. Never allocates.
std::size_t formatNumberText(float value, char* out);

// The number text of a finite value, without the blank that follows it as an
// item of a line.
std::string numberText(float value);

}  // namespace placegen
