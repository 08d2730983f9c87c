// Exact arithmetic for the tests' reference models: whole numbers of fixed
// size, the number text carried out by its rule on them, and the exact sums
// and stored singles of the placement. Slow and plain on purpose: nothing in
// here shares a shortcut with the code it checks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace placegen::reference {

// ---------------------------------------------------------------------------
// Unsigned whole numbers below 2^512 in 32-bit limbs, least significant
// first. A result that does not fit throws std::overflow_error.

inline constexpr int kBigLimbs = 16;
inline constexpr int kBigBits = 32 * kBigLimbs;

struct BigUnsigned {
  std::array<std::uint32_t, kBigLimbs> limbs{};
};

BigUnsigned bigOf(std::uint64_t value);

void multiplySmall(BigUnsigned& x, std::uint32_t factor);
// Floor division; returns the remainder.
std::uint32_t divideSmall(BigUnsigned& x, std::uint32_t divisor);
void multiplyByPowerOfTen(BigUnsigned& x, int exponent);
// Floor division by 10^exponent.
void divideByPowerOfTen(BigUnsigned& x, int exponent);
void shiftLeft(BigUnsigned& x, int bits);
// Floor division by 2^bits.
void shiftRight(BigUnsigned& x, int bits);
void add(BigUnsigned& x, const BigUnsigned& y);
// x -= y, where x >= y.
void subtract(BigUnsigned& x, const BigUnsigned& y);
// -1, 0 or 1 as x is below, equal to or above y.
int compare(const BigUnsigned& x, const BigUnsigned& y);
int bitLength(const BigUnsigned& x);
bool bitAt(const BigUnsigned& x, int position);
bool anyBitBelow(const BigUnsigned& x, int position);
void clearBelow(BigUnsigned& x, int position);
// x itself, which must be below 2^64.
std::uint64_t low64(const BigUnsigned& x);

// ---------------------------------------------------------------------------
// The number text by its rule: sixteen digits of |v| + 922 x 2^-64 x 10^k cut,
// rounded to seven on the eighth (half up, the carry running left), in plain
// or exponent notation. The decade k comes from a bisection of the bit
// patterns against exact powers of ten.

inline constexpr std::size_t kReferenceTextMax = 16;

// Writes the text of the finite single with these bits into out (at least
// kReferenceTextMax bytes) and returns its length.
std::size_t writeReferenceNumberText(std::uint32_t bits, char* out);
std::string referenceNumberText(float value);

// ---------------------------------------------------------------------------
// Signed exact values on a grid of 2^kExactGridExponent. Every value the
// placement meets (singles, draws, their products, doubles between 2^-200
// and 2^131 in magnitude) is a whole multiple of it and fits.

inline constexpr int kExactGridExponent = -260;

struct ExactValue {
  bool negative = false;
  BigUnsigned magnitude;  // in units of 2^kExactGridExponent
};

// |value| as an odd whole number times 2^exponent (odd is 0 for 0).
void splitDouble(double value, std::uint64_t& odd, int& exponent);

// Throws std::domain_error for a value off the grid.
ExactValue exactOf(double value);
// draw * radius * 2, with the draw state / 2^24.
ExactValue exactSpan(std::uint32_t state, float radius);
// With the IEEE sign rules: an exact zero sum is negative only when both
// addends are.
ExactValue exactSum(const ExactValue& a, const ExactValue& b);
ExactValue negated(ExactValue x);

// The single stored from an exact value, rounded to nearest with ties to
// even, straight or first to a 64-bit significand; nothing when it leaves
// the single range.
std::optional<float> storedSingle(const ExactValue& x, bool throughExtended);

}  // namespace placegen::reference
