#include "values/exact_decimal.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace placegen {

namespace {

// Magnitude bounds, in decimal orders, outside which no big arithmetic is
// needed. A value of n significant digits lies in [10^(n-1+k), 10^(n+k)).
// From 10^309 up it is beyond the largest double (about 1.8 x 10^308); below
// 10^-324 it stays under half the smallest subnormal (about 2.5 x 10^-324)
// even after the 64-bit rounding, so it becomes 0.
constexpr int kOverflowOrder = 309;
constexpr int kZeroOrder = -324;

// Inside those bounds the largest number met is 10^341 shifted left by 64
// bits (about 1200 bits), so 40 limbs of 32 bits always suffice.
constexpr int kLimbCapacity = 40;
constexpr int kLimbBits = 32;

struct BigNatural {
  std::array<std::uint32_t, kLimbCapacity> limbs{};  // least significant first
  int size = 0;                                      // limbs in use; the top one is not 0
};

// Limb positions are counted in int, since a shift looks below position 0;
// the position of a limb that is read or written lies in [0, kLimbCapacity).
constexpr std::size_t limbIndex(int position) {
  return static_cast<std::size_t>(position);
}

// A positive value significand x 2^exponent with the top bit of the
// significand set: the 64-bit intermediate.
struct Extended {
  std::uint64_t significand = 0;
  int exponent = 0;
};

std::uint32_t limbAt(const BigNatural& number, int index) {
  return index >= 0 && index < number.size ? number.limbs[limbIndex(index)] : 0;
}

void trim(BigNatural& number) {
  while (number.size > 0 && number.limbs[limbIndex(number.size - 1)] == 0) --number.size;
}

BigNatural makeBig(std::uint64_t value) {
  BigNatural number;
  number.limbs[0] = static_cast<std::uint32_t>(value);
  number.limbs[1] = static_cast<std::uint32_t>(value >> kLimbBits);
  number.size = 2;
  trim(number);
  return number;
}

void multiplySmall(BigNatural& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < number.size; ++i) {
    const std::uint64_t product = std::uint64_t{number.limbs[limbIndex(i)]} * factor + carry;
    number.limbs[limbIndex(i)] = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) number.limbs[limbIndex(number.size++)] = static_cast<std::uint32_t>(carry);
}

// Multiplies by 10^power, nine decimal places at a time.
void multiplyByPowerOfTen(BigNatural& number, int power) {
  constexpr std::uint32_t kBillion = 1'000'000'000;
  for (; power >= 9; power -= 9) multiplySmall(number, kBillion);
  std::uint32_t rest = 1;
  for (; power > 0; --power) rest *= 10;
  multiplySmall(number, rest);
}

void shiftLeft(BigNatural& number, int bits) {
  if (number.size == 0) return;
  const int words = bits / kLimbBits;
  const int rest = bits % kLimbBits;
  const int newSize = number.size + words + 1;
  // From the top down, so that no limb is overwritten before it is read.
  for (int i = newSize - 1; i >= 0; --i) {
    const std::uint32_t high = limbAt(number, i - words);
    const std::uint32_t low = limbAt(number, i - words - 1);
    number.limbs[limbIndex(i)] = rest == 0 ? high : (high << rest) | (low >> (kLimbBits - rest));
  }
  number.size = newSize;
  trim(number);
}

void shiftRightOne(BigNatural& number) {
  for (int i = 0; i < number.size; ++i) {
    number.limbs[limbIndex(i)] =
        (number.limbs[limbIndex(i)] >> 1) | (limbAt(number, i + 1) << (kLimbBits - 1));
  }
  trim(number);
}

int compare(const BigNatural& left, const BigNatural& right) {
  if (left.size != right.size) return left.size < right.size ? -1 : 1;
  for (int i = left.size - 1; i >= 0; --i) {
    if (left.limbs[limbIndex(i)] != right.limbs[limbIndex(i)])
      return left.limbs[limbIndex(i)] < right.limbs[limbIndex(i)] ? -1 : 1;
  }
  return 0;
}

// left -= right, where left >= right.
void subtract(BigNatural& left, const BigNatural& right) {
  std::uint64_t borrow = 0;
  for (int i = 0; i < left.size; ++i) {
    const std::uint64_t difference =
        std::uint64_t{left.limbs[limbIndex(i)]} - limbAt(right, i) - borrow;
    left.limbs[limbIndex(i)] = static_cast<std::uint32_t>(difference);
    borrow = (difference >> kLimbBits) & 1;
  }
  trim(left);
}

int bitLength(const BigNatural& number) {
  if (number.size == 0) return 0;
  return (number.size - 1) * kLimbBits +
         static_cast<int>(std::bit_width(number.limbs[limbIndex(number.size - 1)]));
}

bool bitAt(const BigNatural& number, int position) {
  return ((limbAt(number, position / kLimbBits) >> (position % kLimbBits)) & 1) != 0;
}

bool anyBitBelow(const BigNatural& number, int position) {
  const int words = position / kLimbBits;
  for (int i = 0; i < words && i < number.size; ++i) {
    if (number.limbs[limbIndex(i)] != 0) return true;
  }
  const std::uint32_t partMask = (std::uint32_t{1} << (position % kLimbBits)) - 1;
  return (limbAt(number, words) & partMask) != 0;
}

// The 64 bits from bit position upwards.
std::uint64_t bitsFrom(const BigNatural& number, int position) {
  const int words = position / kLimbBits;
  const int rest = position % kLimbBits;
  std::uint64_t bits = 0;
  for (int i = 2; i >= 0; --i) {
    const std::uint64_t limb = limbAt(number, words + i);
    const int place = i * kLimbBits - rest;
    if (place >= 64) continue;
    bits |= place >= 0 ? limb << place : limb >> -place;
  }
  return bits;
}

// Adds the rounding to nearest, ties to even, to a truncated significand.
// A carry out of the top bit gives 2^63 one binary place up.
Extended roundUpIfNeeded(Extended truncated, bool halfBit, bool bitsBelowHalf) {
  if (!halfBit || (!bitsBelowHalf && (truncated.significand & 1) == 0)) return truncated;
  ++truncated.significand;
  if (truncated.significand == 0) {
    truncated.significand = std::uint64_t{1} << 63;
    ++truncated.exponent;
  }
  return truncated;
}

// First rounding, for a whole number: keep its top 64 bits.
Extended roundWholeToExtended(const BigNatural& number) {
  const int length = bitLength(number);
  if (length <= 64) {
    return {bitsFrom(number, 0) << (64 - length), length - 64};
  }
  const int dropped = length - 64;
  return roundUpIfNeeded({bitsFrom(number, dropped), dropped}, bitAt(number, dropped - 1),
                         anyBitBelow(number, dropped - 1));
}

// First rounding, for significand / 10^power: 64 quotient bits by long
// division of significand x 2^shift, then the remainder decides the rounding.
Extended roundQuotientToExtended(std::uint64_t significand, int power) {
  BigNatural divisor = makeBig(1);
  multiplyByPowerOfTen(divisor, power);
  BigNatural remainder = makeBig(significand);
  // Choose the shift that puts the quotient in [2^63, 2^64).
  int shift = bitLength(divisor) - bitLength(remainder) + 63;
  shiftLeft(remainder, shift);
  BigNatural step = divisor;
  shiftLeft(step, 63);
  if (compare(remainder, step) < 0) {
    shiftLeft(remainder, 1);
    ++shift;
  }
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (bit != 63) shiftRightOne(step);
    if (compare(remainder, step) >= 0) {
      subtract(remainder, step);
      quotient |= std::uint64_t{1} << bit;
    }
  }
  // remainder < divisor: twice the remainder against the divisor tells below,
  // at or above the half.
  shiftLeft(remainder, 1);
  const int halfComparison = compare(remainder, divisor);
  return roundUpIfNeeded({quotient, -shift}, halfComparison >= 0, halfComparison > 0);
}

// Rounding to nearest, ties to even, of value / 2^dropped for dropped in
// [1, 64].
std::uint64_t roundShiftRight(std::uint64_t value, int dropped) {
  const std::uint64_t kept = dropped == 64 ? 0 : value >> dropped;
  const bool halfBit = ((value >> (dropped - 1)) & 1) != 0;
  const std::uint64_t belowHalf = value & ((std::uint64_t{1} << (dropped - 1)) - 1);
  const bool roundUp = halfBit && (belowHalf != 0 || (kept & 1) != 0);
  return kept + (roundUp ? 1 : 0);
}

// The largest double, (2^53 - 1) x 2^971, as a 64-bit significand:
// (2^64 - 2^11) x 2^960.
constexpr int kLargestDoubleExponent = 960;
constexpr std::uint64_t kLargestDoubleSignificand = ~std::uint64_t{0} << 11;

constexpr int kDoubleFractionBits = 52;
constexpr int kDoubleMinNormalExponent = -1022;
constexpr int kDoubleSubnormalUnitExponent = -1074;  // the smallest subnormal is 2^-1074

// Second rounding: the 64-bit intermediate to the nearest double. Its exponent
// range is wider than the double's, so it may land on the subnormal grid.
DecimalValue extendedToDouble(Extended value) {
  if (value.exponent > kLargestDoubleExponent || (value.exponent == kLargestDoubleExponent &&
                                                  value.significand >= kLargestDoubleSignificand)) {
    return {true, 0};
  }
  const int topBitExponent = value.exponent + 63;
  if (topBitExponent >= kDoubleMinNormalExponent) {
    // Normal: 53 bits kept. The implicit bit of the kept significand adds 1
    // to the exponent field, hence the bias less one; a carry from rounding
    // runs into the exponent field, which is the right result.
    const std::uint64_t exponentField = static_cast<std::uint64_t>(topBitExponent + 1022);
    const std::uint64_t kept = roundShiftRight(value.significand, 64 - 53);
    return {false, std::bit_cast<double>((exponentField << kDoubleFractionBits) + kept)};
  }
  // Subnormal: whole units of 2^-1074; a rounding that reaches 2^52 units is
  // the smallest normal, whose bit pattern is the same number.
  const int dropped = kDoubleSubnormalUnitExponent - value.exponent;
  if (dropped > 64) return {false, 0};
  return {false, std::bit_cast<double>(roundShiftRight(value.significand, dropped))};
}

int decimalDigitCount(std::uint64_t value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

}  // namespace

DecimalValue roundDecimalEmulated(std::uint64_t significand, int decimalExponent) {
  if (significand == 0) return {false, 0};
  const int digits = decimalDigitCount(significand);
  if (digits - 1 + decimalExponent >= kOverflowOrder) return {true, 0};
  if (digits + decimalExponent <= kZeroOrder) return {false, 0};
  if (decimalExponent >= 0) {
    BigNatural number = makeBig(significand);
    multiplyByPowerOfTen(number, decimalExponent);
    return extendedToDouble(roundWholeToExtended(number));
  }
  return extendedToDouble(roundQuotientToExtended(significand, -decimalExponent));
}

#ifdef PLACEGEN_NATIVE_DECIMAL
namespace {

constexpr std::array<long double, kNativePowerMax + 1> kNativePowers = [] {
  std::array<long double, kNativePowerMax + 1> powers{};
  long double power = 1;
  for (long double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

}  // namespace

DecimalValue roundDecimalNative(std::uint64_t significand, int decimalExponent) {
  const long double whole = static_cast<long double>(significand);
  const long double value = decimalExponent >= 0
                                ? whole * kNativePowers[static_cast<std::size_t>(decimalExponent)]
                                : whole / kNativePowers[static_cast<std::size_t>(-decimalExponent)];
  return {false, static_cast<double>(value)};
}
#endif

DecimalValue roundDecimal(std::uint64_t significand, int decimalExponent) {
#ifdef PLACEGEN_NATIVE_DECIMAL
  if (decimalExponent >= -kNativePowerMax && decimalExponent <= kNativePowerMax) {
    return roundDecimalNative(significand, decimalExponent);
  }
#endif
  return roundDecimalEmulated(significand, decimalExponent);
}

}  // namespace placegen
