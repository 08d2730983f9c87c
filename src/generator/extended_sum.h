// The one rounding step whose result depends on the intermediate precision:
// the sum of two exactly held operands, rounded first to a 64-bit significand
// (nearest, ties to even) and then, when stored, to a single (nearest, ties to
// even). Where long double has a 64-bit significand the hardware does both
// roundings; elsewhere an exact emulation on doubles gives the same singles.
#pragma once

#include <cfloat>

namespace placegen {

#if LDBL_MANT_DIG == 64 && !defined(PLACEGEN_EMULATE_EXTENDED_SUM)
inline constexpr bool kNativeExtendedSum = true;
#else
inline constexpr bool kNativeExtendedSum = false;
#endif

// Each takes two doubles that hold their operands exactly (singles, or a
// product of a draw and a single). Returns false, leaving result alone, when
// the rounded sum leaves the single range (it would round to an infinity).
bool extendedSumToSingleEmulated(double a, double b, float& result);
#if LDBL_MANT_DIG == 64
bool extendedSumToSingleNative(double a, double b, float& result);
#endif

// The variant this build uses.
inline bool extendedSumToSingle(double a, double b, float& result) {
#if LDBL_MANT_DIG == 64 && !defined(PLACEGEN_EMULATE_EXTENDED_SUM)
  return extendedSumToSingleNative(a, b, result);
#else
  return extendedSumToSingleEmulated(a, b, result);
#endif
}

}  // namespace placegen
