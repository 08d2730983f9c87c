// The one rounding step whose result depends on the intermediate precision:
// the sum of two exactly held operands, rounded first to a 64-bit significand
// (nearest, ties to even) and then, when stored, to a single (nearest, ties to
// even). Where long double has a 64-bit significand the hardware does both
// roundings (the native path); elsewhere an exact emulation on doubles gives
// the same singles (the emulated path).
#pragma once

#include <cfloat>

namespace placegen {

// The native path, on the hardware's own extended precision, is the one in use
// where long double has a 64-bit significand. Building with
// PLACEGEN_EMULATE_EXTENDED_SUM uses the emulated path there too, so that it
// can be tested as it runs elsewhere.
#if LDBL_MANT_DIG == 64 && !defined(PLACEGEN_EMULATE_EXTENDED_SUM)
#define PLACEGEN_NATIVE_EXTENDED_SUM 1
#endif

// Each takes two doubles that hold their operands exactly (singles, or a
// product of a draw and a single). Returns false, leaving result alone, when
// the rounded sum leaves the single range (it would round to an infinity).
bool extendedSumToSingleEmulated(double a, double b, float& result);
#if LDBL_MANT_DIG == 64
bool extendedSumToSingleNative(double a, double b, float& result);
#endif

// The path this build uses.
inline bool extendedSumToSingle(double a, double b, float& result) {
#ifdef PLACEGEN_NATIVE_EXTENDED_SUM
  return extendedSumToSingleNative(a, b, result);
#else
  return extendedSumToSingleEmulated(a, b, result);
#endif
}

}  // namespace placegen
