// A typed decimal number turned into a double the way the answer reader forms
// it: the exact value of significand x 10^exponent is first rounded to a 64-bit
// significand (extended precision, ties to even), and that intermediate is then
// rounded to the nearest double (ties to even, subnormals included). Two
// roundings: the result can differ from rounding the exact value straight to a
// double.
#pragma once

#include <cfloat>
#include <cstdint>

namespace placegen {

struct DecimalValue {
  bool overflow = false;  // the 64-bit intermediate is at or above the largest finite double
  double magnitude = 0;   // non-negative; 0 when overflow is set
};

// The emulated path: both roundings in integer arithmetic only, so the same on
// every platform. significand below 10^18 (the reader keeps 18 significant
// digits); any decimalExponent.
DecimalValue roundDecimalEmulated(std::uint64_t significand, int decimalExponent);

// The native path, on the hardware's own extended precision, exists where long
// double has a 64-bit significand. Building with PLACEGEN_EXACT_DECIMAL_ONLY
// leaves it out, as on a platform without one, so that the emulated path alone
// can be tested here too.
#if LDBL_MANT_DIG == 64 && !defined(PLACEGEN_EXACT_DECIMAL_ONLY)
#define PLACEGEN_NATIVE_DECIMAL 1
#endif

#ifdef PLACEGEN_NATIVE_DECIMAL
// Powers of ten up to 10^27 (5^27 < 2^64) are held exactly in a long double
// with a 64-bit significand, and so is every significand; one multiplication or
// division then makes the first rounding, and the conversion to double the
// second. Agrees with roundDecimalEmulated.
inline constexpr int kNativePowerMax = 27;

// |decimalExponent| <= kNativePowerMax.
DecimalValue roundDecimalNative(std::uint64_t significand, int decimalExponent);
#endif

// The native path where it applies, the emulated path elsewhere.
DecimalValue roundDecimal(std::uint64_t significand, int decimalExponent);

}  // namespace placegen
