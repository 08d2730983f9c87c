// Sum of two exact operands, rounded to a 64-bit significand and then to a
// single, both times to nearest with ties to even.
#include "generator/extended_sum.h"

#include <algorithm>
#include <cmath>

#include "values/single_range.h"

namespace placegen {

namespace {

// Spacing of the subnormal singles: 2^-149.
constexpr int kSingleSmallestExponent = -149;

constexpr int kExtendedSignificandBits = 64;
constexpr int kSingleSignificandBits = 24;

}  // namespace

#if LDBL_MANT_DIG == 64
bool extendedSumToSingleNative(double a, double b, float& result) {
  // Most sums are exact in a double already (two-sum leaves no error): then
  // the 64-bit sum is that same value, and it goes to a single without the
  // trip through the x87 registers, which are slow to reach from SSE ones.
  const double doubleSum = a + b;
  const double bPart = doubleSum - a;
  if ((a - (doubleSum - bPart)) + (b - bPart) == 0) {
    if (std::fabs(doubleSum) >= kSingleOverflowThreshold) return false;
    result = static_cast<float>(doubleSum);
    return true;
  }
  // Both operands are exact in long double; the addition rounds to 64 bits.
  const long double sum = static_cast<long double>(a) + static_cast<long double>(b);
  if (std::fabs(sum) >= static_cast<long double>(kSingleOverflowThreshold)) return false;
  result = static_cast<float>(sum);
  return true;
}
#endif

// Needs double arithmetic evaluated in double (FLT_EVAL_METHOD 0), which holds
// wherever this variant is the one in use. The operands stay far from the
// double range (below 2^130 and above 2^-200 in magnitude), so nothing in here
// overflows or loses bits to underflow.
bool extendedSumToSingleEmulated(double a, double b, float& result) {
  // 1. The exact sum as the pair sum + error (two-sum): sum is the sum
  //    rounded to double, error what that rounding dropped, exactly.
  const double sum = a + b;
  const double bPart = sum - a;
  const double aPart = sum - bPart;
  const double error = (a - aPart) + (b - bPart);
  if (sum == 0) {
    // The exact sum is zero; the sign is the one IEEE addition gives.
    result = static_cast<float>(sum);
    return true;
  }

  // 2. Round the pair to a 64-bit significand. sum already lies on that grid
  //    and is an even multiple of its spacing, so rounding error alone to the
  //    spacing, half to even, rounds the whole pair. The spacing is that of
  //    the binade holding the exact sum, which is the binade below sum's when
  //    sum is a power of two and error points toward zero.
  int exponent = 0;  // |sum| lies in [2^(exponent-1), 2^exponent)
  std::frexp(sum, &exponent);
  const double magnitude = std::fabs(sum);
  const double errorAway = std::signbit(sum) ? -error : error;  // away from zero
  int spacingExponent = exponent - kExtendedSignificandBits;
  if (errorAway < 0 && magnitude == std::ldexp(1.0, exponent - 1)) --spacingExponent;
  const double rounded = std::nearbyint(std::ldexp(errorAway, -spacingExponent));
  // The 64-bit value is magnitude + carry (carry signed, away from zero),
  // with |carry| at most half a double spacing of sum.
  const double carry = std::ldexp(rounded, spacingExponent);

  // 3. Leaving the single range.
  if (magnitude > kSingleOverflowThreshold ||
      (magnitude == kSingleOverflowThreshold && carry >= 0)) {
    return false;
  }

  // 4. Round magnitude + carry to the single grid of sum's binade. That grid
  //    is at least 2^29 double spacings wide, so carry decides only a tie
  //    of magnitude itself: it moves the value off the midpoint, or, when
  //    zero, leaves a true tie to go to the even neighbour.
  const int singleExponent = std::max(exponent - kSingleSignificandBits, kSingleSmallestExponent);
  const double units = std::ldexp(magnitude, -singleExponent);
  double whole = std::floor(units);
  const double fraction = units - whole;
  const bool wholeIsOdd = std::fmod(whole, 2.0) != 0;
  if (fraction > 0.5 || (fraction == 0.5 && (carry > 0 || (carry == 0 && wholeIsOdd)))) {
    whole += 1;
  }
  result = static_cast<float>(std::copysign(std::ldexp(whole, singleExponent), sum));
  return true;
}

}  // namespace placegen
