// The number text form: a sign position (blank or "-") and at most seven
// significant digits, in plain or exponent notation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace placegen {

// Longest number text, sign position included ("-1.234568E+07").
inline constexpr std::size_t kNumberTextMax = 13;

// Writes the number text of a finite value into out (at least kNumberTextMax
// bytes) and returns its length. Bytes of out past that length, up to
// kNumberTextMax, may be overwritten. Never allocates.
std::size_t formatNumberText(float value, char* out);

// Counts of tenths below this in magnitude are what formatTenthsText takes:
// up to 999999.9, seven significant digits.
inline constexpr std::int32_t kTenthsTextLimit = 10'000'000;

// Writes the number text of the single nearest to tenths / 10, for
// |tenths| < kTenthsTextLimit, into out as formatNumberText does: that text
// is the decimal tenths / 10 itself, so it is written from the count, with
// nothing to recover from the single. Returns its length.
std::size_t formatTenthsText(std::int32_t tenths, char* out);

// Counts up to this in magnitude, values below 1000 (the angles among them),
// have their texts in a table made when the program is built: 80 KB that
// spare the digit arithmetic for the sizes of region most runs ask for.
inline constexpr std::int32_t kTabledTenthsMax = 9'999;

// formatTenthsText for |tenths| <= kTabledTenthsMax, by one look-up. As with
// formatNumberText, bytes of out past the text, up to kNumberTextMax, may be
// overwritten.
std::size_t formatTabledTenthsText(std::int32_t tenths, char* out);

// The number text of a finite value, without the blank that follows it as an
// item of a line.
std::string numberText(float value);

}  // namespace placegen
