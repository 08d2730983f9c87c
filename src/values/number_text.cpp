// The number text form of a single.
//
// Cutting |v| + 922 x 2^-64 x 10^k to sixteen digits and then rounding those
// to seven on the eighth digit is the same as one rounding of the exact
// value. Cutting is a floor, so with y = |v| x 10^(7-k), a seven-digit
// quantity between 10^6 and 10^7:
//   sixteen digits  D = floor(y x 10^9 + 922 x 10^16 x 2^-64)
//   seven digits    R = floor(D / 10^9) + (D mod 10^9 >= 5 x 10^8)
//                     = floor((D + 5 x 10^8) / 10^9)
//                     = floor(y + 1/2 + 922 x 10^7 x 2^-64)
// (a floor of a floor by a whole divisor is one floor). R = 10^7 covers both
// ways of reaching the next decade: the sum reaching 10^k, and the carry
// through seven nines. So the conversion finds the decade k, computes R
// exactly with 128-bit integers, and writes R's digits.
//
// formatNumberText in steps:
//   1. zero and negative zero are " 0"; any other value gets its sign position;
//   2. a tenth, what the list file writes, is written at once (writeTenth);
//   3. the decade k of |v|, from its binary exponent and one compare;
//   4. R, the seven digits rounded; R = 10^7 is the next decade's 1;
//   5. R's digits in plain or exponent notation.
#include "values/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace placegen {
namespace {

__extension__ typedef unsigned __int128 UInt128;

// Exponents and powers are counted in int; an entry of a table indexed by one
// is looked up only where the index is known to be in the table.
constexpr std::size_t tableIndex(int index) {
  return static_cast<std::size_t>(index);
}

constexpr int kKeptDigits = 7;
constexpr std::uint32_t kSmallestSevenDigits = 1'000'000;
constexpr std::uint32_t kBeyondSevenDigits = 10'000'000;

// Singles lie between 10^-45 and 10^39, so the decade k runs from -44 to 39,
// and y = |v| x 10^(7-k) needs 10^q for q = 7 - k from -32 to 51.
constexpr int kMinDecade = -44;
constexpr int kMaxDecade = 39;
constexpr int kMaxPowerOfFive = kKeptDigits - kMinDecade;
constexpr int kMaxPowerOfTen = kMaxDecade - kKeptDigits;

// A single is m x 2^e with a whole m below 2^24; e is -149 for the subnormals.
constexpr int kFractionBits = 23;
constexpr int kExponentBias = 127;
constexpr int kSubnormalExponent = 1 - kExponentBias - kFractionBits;
constexpr std::uint32_t kMagnitudeMask = 0x7fff'ffff;
constexpr std::uint32_t kInfinityBits = 0x7f80'0000;

// The nudge in units of the seventh digit is 922 x 10^7 x 2^-64. R rounds up
// when the fraction of y, in units of 2^-64, reaches a half less the nudge.
constexpr std::uint64_t kNudgeUnits = 9'220'000'000;
constexpr std::uint64_t kRoundUpFraction = (std::uint64_t{1} << 63) - kNudgeUnits;

constexpr int bitWidth(UInt128 value) {
  int width = 0;
  for (; value != 0; value >>= 1) ++width;
  return width;
}

constexpr UInt128 power(unsigned base, int exponent) {
  UInt128 result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

template <std::size_t size>
constexpr std::array<UInt128, size> powers(unsigned base) {
  std::array<UInt128, size> table{};
  for (std::size_t i = 0; i < size; ++i) table[i] = power(base, static_cast<int>(i));
  return table;
}

constexpr auto kPowersOfFive = powers<kMaxPowerOfFive + 1>(5);

// m x 5^q fits 64 bits up to q = 17 (m < 2^24, 5^17 < 2^40). From 2^-19
// (about 1.9 x 10^-6) up to 10^7 the shift of y's binary point is at most 30.
constexpr int kMaxNarrowPowerOfFive = 17;
constexpr int kMaxNarrowShift = 30;
constexpr std::array<std::uint64_t, kMaxNarrowPowerOfFive + 1> narrowPowersOfFive() {
  std::array<std::uint64_t, kMaxNarrowPowerOfFive + 1> table{};
  for (int q = 0; q <= kMaxNarrowPowerOfFive; ++q) {
    table[tableIndex(q)] = static_cast<std::uint64_t>(power(5, q));
  }
  return table;
}

constexpr auto kNarrowPowersOfFive = narrowPowersOfFive();
static_assert(kNarrowPowersOfFive[kMaxNarrowPowerOfFive] < (std::uint64_t{1} << 40));
constexpr auto kPowersOfTen = powers<kMaxPowerOfTen + 1>(10);

// For y = N / 10^p with remainder r: R rounds up when r >= 10^p x (1/2 - nudge),
// that is r >= 10^p / 2 - floor(922 x 10^(p+7) / 2^64), where
// 922 x 10^(p+7) / 2^64 = 922 x 5^(p+7) / 2^(57-p).
constexpr std::array<UInt128, kMaxPowerOfTen + 1> roundUpRemainders() {
  std::array<UInt128, kMaxPowerOfTen + 1> table{};
  for (int p = 1; p <= kMaxPowerOfTen; ++p) {
    table[tableIndex(p)] = kPowersOfTen[tableIndex(p)] / 2 - ((922 * power(5, p + 7)) >> (57 - p));
  }
  return table;
}

constexpr auto kRoundUpRemainders = roundUpRemainders();

// 10^-p as the nearest double to 1 / 10^p, for a first guess at a quotient.
constexpr std::array<double, kMaxPowerOfTen + 1> inversePowersOfTen() {
  std::array<double, kMaxPowerOfTen + 1> table{};
  for (int p = 0; p <= kMaxPowerOfTen; ++p)
    table[tableIndex(p)] = 1.0 / static_cast<double>(kPowersOfTen[tableIndex(p)]);
  return table;
}

constexpr auto kInversePowersOfTen = inversePowersOfTen();

// The bit pattern of the smallest single not below (numerator / denominator)
// x 2^scale, a positive value of at most the largest single. As integers,
// the patterns of positive singles follow their order, so comparing patterns
// compares values.
constexpr std::uint32_t smallestSingleNotBelow(UInt128 numerator, UInt128 denominator, int scale) {
  // The binary exponent x: 2^x <= value < 2^(x+1).
  int x = bitWidth(numerator) - bitWidth(denominator);
  if ((x >= 0 ? numerator : numerator << -x) < (x >= 0 ? denominator << x : denominator)) --x;
  x += scale;
  const int exponent =
      x - kFractionBits < kSubnormalExponent ? kSubnormalExponent : x - kFractionBits;
  // m = ceil(value / 2^exponent); a carry to 2^24 rolls into the exponent
  // field by itself.
  const int shift = scale - exponent;
  const UInt128 scaledNumerator = shift >= 0 ? numerator << shift : numerator;
  const UInt128 scaledDenominator = shift >= 0 ? denominator : denominator << -shift;
  const UInt128 m = (scaledNumerator + scaledDenominator - 1) / scaledDenominator;
  return static_cast<std::uint32_t>(
      (static_cast<UInt128>(exponent - kSubnormalExponent) << kFractionBits) + m);
}

// kDecadeStarts[j - kMinDecade]: the smallest single not below 10^j, so that
// |v| >= 10^j exactly when its pattern is at least this one. 10^39 lies past
// every finite single.
constexpr std::array<std::uint32_t, kMaxDecade - kMinDecade + 1> decadeStarts() {
  std::array<std::uint32_t, kMaxDecade - kMinDecade + 1> table{};
  for (int j = kMinDecade; j <= kMaxDecade; ++j) {
    std::uint32_t start = kInfinityBits;
    if (j < 0) {
      start = smallestSingleNotBelow(1, power(5, -j), j);  // 10^j = 2^j / 5^-j
    } else if (j < kMaxDecade) {
      start = smallestSingleNotBelow(power(10, j), 1, 0);
    }
    table[tableIndex(j - kMinDecade)] = start;
  }
  return table;
}

constexpr auto kDecadeStarts = decadeStarts();
static_assert(kDecadeStarts[-1 - kMinDecade] == 0x3dcc'cccd);  // 0.1 rounded up
static_assert(kDecadeStarts[0 - kMinDecade] == 0x3f80'0000);   // 1
static_assert(kDecadeStarts[kMinDecade - kMinDecade] == 8);    // 8 x 2^-149 > 10^-44

// floor(x log10 2) for the binary exponents of singles (checked below).
constexpr int floorLog10OfPowerOfTwo(int x) {
  return (x * 78913) >> 18;
}

// The bit pattern of 2^x, normal or subnormal.
constexpr std::uint32_t powerOfTwoBits(int x) {
  return x >= 1 - kExponentBias ? static_cast<std::uint32_t>(x + kExponentBias) << kFractionBits
                                : std::uint32_t{1} << (x - kSubnormalExponent);
}

constexpr bool decadeGuessHolds() {
  for (int x = kSubnormalExponent; x <= kExponentBias; ++x) {
    const int k = floorLog10OfPowerOfTwo(x) + 1;  // 10^(k-1) <= 2^x < 10^k
    // (10^-45 lies below every single.)
    if (k > kMinDecade && kDecadeStarts[tableIndex(k - 1 - kMinDecade)] > powerOfTwoBits(x))
      return false;
    if (kDecadeStarts[tableIndex(k - kMinDecade)] <= powerOfTwoBits(x)) return false;
  }
  return true;
}
static_assert(decadeGuessHolds());

// Per binary exponent x of a single (2^x <= |v| < 2^(x+1)): the decade k of
// 2^x and the pattern at which |v| reaches 10^k, so that one load and one
// compare give the decade of |v|.
struct DecadeGuess {
  std::uint32_t nextStart;
  int decade;
};

constexpr int kExponentCount = kExponentBias - kSubnormalExponent + 1;

constexpr std::array<DecadeGuess, kExponentCount> decadeGuesses() {
  std::array<DecadeGuess, kExponentCount> table{};
  for (int x = kSubnormalExponent; x <= kExponentBias; ++x) {
    const int k = floorLog10OfPowerOfTwo(x) + 1;
    table[tableIndex(x - kSubnormalExponent)] = {kDecadeStarts[tableIndex(k - kMinDecade)], k};
  }
  return table;
}

constexpr auto kDecadeGuesses = decadeGuesses();

// R when q = 7 - k >= 0: y = m x 5^q x 2^(e+q), and m x 5^q fits 128 bits
// for every single (at most 2^128 - 1, reached near 10^-38).
inline std::uint32_t roundedBelowTenMillion(std::uint32_t m, int e, int q) {
  const int shift = -(e + q);
  if (q <= kMaxNarrowPowerOfFive && shift <= kMaxNarrowShift) {
    // The common case, in 64 bits: y's fraction is a whole number f of
    // 2^-shift, and the nudge, below 2^-30, is less than one such unit, so
    // R rounds up exactly when f reaches half of 2^shift.
    const std::uint64_t scaled = std::uint64_t{m} * kNarrowPowersOfFive[tableIndex(q)];
    if (shift <= 0) return static_cast<std::uint32_t>(scaled << -shift);
    return static_cast<std::uint32_t>((scaled + (std::uint64_t{1} << (shift - 1))) >> shift);
  }
  const UInt128 scaled = UInt128{m} * kPowersOfFive[tableIndex(q)];
  if (shift <= 0) return static_cast<std::uint32_t>(scaled << -shift);  // whole: nothing to round
  // The fraction of y, left-aligned: its top 64 bits decide the rounding,
  // since the threshold has nothing below 2^-64.
  const auto fraction = static_cast<std::uint64_t>((scaled << (128 - shift)) >> 64);
  return static_cast<std::uint32_t>(scaled >> shift) + (fraction >= kRoundUpFraction ? 1 : 0);
}

// R when p = k - 7 > 0: |v| >= 10^7 is the whole number N = m x 2^e (e >= 0,
// N < 2^128) and y = N / 10^p. A double guesses the quotient to within one
// (its error is below 10^-8); the exact remainder corrects the guess. (No
// single has turned out to need the correction, but with it R is exact
// whatever the double's rounding.)
inline std::uint32_t roundedFromTenMillion(std::uint32_t m, int e, int p, float magnitude) {
  const UInt128 whole = UInt128{m} << e;
  const UInt128 divisor = kPowersOfTen[tableIndex(p)];
  auto quotient = static_cast<std::uint64_t>(static_cast<double>(magnitude) *
                                             kInversePowersOfTen[tableIndex(p)]);
  UInt128 remainder = whole - UInt128{quotient} * divisor;  // modulo 2^128
  if (remainder >> 127) {
    --quotient;
    remainder += divisor;
  } else if (remainder >= divisor) {
    ++quotient;
    remainder -= divisor;
  }
  return static_cast<std::uint32_t>(quotient) +
         (remainder >= kRoundUpRemainders[tableIndex(p)] ? 1 : 0);
}

// Text is put together eight bytes at a time in a 64-bit word whose lowest
// byte comes first, and stored with fixed-size copies: no byte is read back.
constexpr std::uint64_t kZeroCharacters = 0x3030'3030'3030'3030;

template <std::size_t count>
inline void storeText(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &word, count);
  } else {
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char>(word >> (8 * i));
  }
}

// The first count bytes of a word (count < 8).
inline std::uint64_t firstBytes(std::uint64_t word, int count) {
  return word & ((std::uint64_t{1} << (8 * count)) - 1);
}

// The digits of 10^6 <= rounded < 10^7 as values 0-9, d1 in the lowest byte,
// d7 in the seventh, a zero byte last. Each step splits every lane of the
// word in two: four-digit halves, then pairs, then single digits. A lane
// holding q x d + r becomes r in the upper and q in the lower half by one
// multiply and subtract: (lane << w) - q x (d << w - 1).
constexpr std::uint64_t sevenDigitValues(std::uint32_t rounded) {
  const std::uint64_t high = rounded / 10'000;
  const std::uint64_t halves = (std::uint64_t{rounded} << 32) - high * ((10'000ull << 32) - 1);
  const std::uint64_t hundreds = (halves * 10'486 >> 20) & 0x0000'007f'0000'007f;  // lane / 100
  const std::uint64_t pairs = (halves << 16) - hundreds * ((100ull << 16) - 1);
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000f'000f'000f'000f;  // lane / 10
  const std::uint64_t digits = (pairs << 8) - tens * ((10ull << 8) - 1);
  return digits >> 8;  // the first half has three digits: drop its leading zero
}

// Writes the body for the digit characters d1...dn (followed by '0's in the
// word) and the decade k; returns its length, at most 12 bytes.
inline std::size_t writeBody(char* body, std::uint64_t digits, int n, int k) {
  if (k > kKeptDigits || k - n < -kKeptDigits) {
    // Exponent notation: d1[.d2...dn]E±xx; no single needs a third exponent digit.
    storeText<8>(body, firstBytes(digits, 1) | std::uint64_t{'.'} << 8 | (digits >> 8) << 16);
    const int mantissaLength = n > 1 ? n + 1 : 1;
    const int exponent = k - 1;
    const auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    const std::uint64_t tail = std::uint64_t{'E'} |
                               static_cast<std::uint64_t>(exponent < 0 ? '-' : '+') << 8 |
                               ('0' + magnitude / 10) << 16 | ('0' + magnitude % 10) << 24;
    storeText<4>(body + mantissaLength, tail);
    return static_cast<std::size_t>(mantissaLength) + 4;
  }
  if (k <= 0) {
    // ".", -k zeros, the digits: no "0" before the point. 1 - k + n <= 8.
    const int lead = 1 - k;
    storeText<8>(body, firstBytes(kZeroCharacters << 8 | '.', lead) | digits << (8 * lead));
    return static_cast<std::size_t>(lead + n);
  }
  if (k < n) {
    storeText<8>(body, firstBytes(digits, k) | std::uint64_t{'.'} << (8 * k) |
                           (digits >> (8 * k)) << (8 * (k + 1)));
    return static_cast<std::size_t>(n) + 1;
  }
  // A whole number: the zeros after dn are already in the word.
  storeText<8>(body, digits);
  return static_cast<std::size_t>(k);
}

// The decimal k / 10 for 0 < k < 10^7, from k's seven digits (leading zeros
// included), the last one the tenth: the whole part without its leading
// zeros, then "." and the tenth unless it is 0. The text is laid out as six
// whole digits, "." and the tenth, and shifted down past the leading zeros;
// for a tenth of 0 the length stops before the ".", whose bytes are left
// behind it. Returned as a word, lowest byte first, and its length.
struct TenthText {
  std::uint64_t bytes;
  std::size_t length;
};

constexpr TenthText tenthText(std::uint32_t k) {
  constexpr int kWholeDigits = 6;
  constexpr std::uint64_t kWholeDigitBytes = (std::uint64_t{1} << (8 * kWholeDigits)) - 1;
  constexpr std::uint64_t kTextBase = (kZeroCharacters & kWholeDigitBytes) |
                                      std::uint64_t{'.'} << (8 * kWholeDigits) |
                                      std::uint64_t{'0'} << (8 * (kWholeDigits + 1));
  const std::uint64_t digits = sevenDigitValues(k);
  const std::uint64_t tenth = digits >> (8 * kWholeDigits);
  // A whole part of 0 has its lowest set bit in the tenth's byte or at the
  // marker bit that starts it: six leading zeros.
  const int leadingZeros = std::countr_zero(digits | std::uint64_t{1} << (8 * kWholeDigits)) / 8;
  const std::uint64_t text =
      kTextBase + (digits & kWholeDigitBytes) + (tenth << (8 * (kWholeDigits + 1)));
  return {text >> (8 * leadingZeros),
          static_cast<std::size_t>(kWholeDigits - leadingZeros) + (tenth != 0 ? 2 : 0)};
}

inline std::size_t writeTenthDigits(std::uint32_t k, char* body) {
  const TenthText text = tenthText(k);
  storeText<8>(body, text.bytes);
  return text.length;
}

// The texts (without the sign position) of the counts 0 to kTabledTenthsMax,
// each with its length in the top byte: the longest, "999.9", leaves it free.
constexpr int kLengthShift = 56;

constexpr std::array<std::uint64_t, kTabledTenthsMax + 1> tabledTenthsTexts() {
  std::array<std::uint64_t, kTabledTenthsMax + 1> table{};
  table[0] = '0' | std::uint64_t{1} << kLengthShift;
  for (std::uint32_t k = 1; k <= kTabledTenthsMax; ++k) {
    const TenthText text = tenthText(k);
    table[k] = text.bytes | static_cast<std::uint64_t>(text.length) << kLengthShift;
  }
  return table;
}

constexpr auto kTabledTenthsTexts = tabledTenthsTexts();
static_assert(kTabledTenthsTexts[kTabledTenthsMax] >> kLengthShift == 5);  // "999.9"

// The values the list file writes are tenths: the single nearest to k / 10
// for a whole k. For 0 < k < 10^7 (below 10^6) the decimal k / 10 has at most
// seven significant digits, and the single lies closer to it than half a unit
// of the seventh digit (its error is below 2^-25 of 2^(e+1) <= 2 x 10^d for
// 10^(d-1) <= v < 10^d, under 0.3 x 10^(d-7)); so rounding the single to
// seven digits gives k / 10 itself, and the text is that decimal.
// Whether v = m x 2^-s is the single nearest to k / 10 is told exactly in
// whole numbers: with k the nearest whole number to 10 m x 2^-s and
// r = 10 m - k x 2^s, k / 10 lies within half a unit in the last place (2^-s)
// of v exactly when -5 < r < 5, or r < 2.5 for m = 2^23, where the singles
// below lie twice as close. k / 10 is never exactly halfway between two
// singles (its binary digits repeat 0011, or it has one digit after the
// point), so the ends of the range never matter.
inline std::size_t writeTenth(std::uint32_t m, int e, char* body) {
  constexpr int kMaxShift = 28;  // from 2^-5 up: every tenth from 0.1
  constexpr std::uint32_t kSmallestNormalM = std::uint32_t{1} << kFractionBits;
  if (e >= 0 || e < -kMaxShift) return 0;
  const int shift = -e;
  const std::uint64_t ten = std::uint64_t{m} * 10;
  const std::uint64_t k = (ten + (std::uint64_t{1} << (shift - 1))) >> shift;
  if (k == 0 || k >= kTenthsTextLimit) return 0;
  const auto r = static_cast<std::int64_t>(ten) - static_cast<std::int64_t>(k << shift);
  // -5 < r < 5 is r + 4 below 9; r < 2.5 (r at most 2) is r + 4 below 7.
  const std::uint64_t windowSize = m == kSmallestNormalM ? 7 : 9;
  if (static_cast<std::uint64_t>(r + 4) >= windowSize) return 0;
  return writeTenthDigits(static_cast<std::uint32_t>(k), body);
}

}  // namespace

std::size_t formatNumberText(float value, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t magnitudeBits = bits & kMagnitudeMask;
  // 1. Zero and negative zero: a blank sign position and "0".
  if (magnitudeBits == 0) {
    std::memcpy(out, " 0", 2);
    return 2;
  }
  out[0] = magnitudeBits != bits ? '-' : ' ';

  // 2. A tenth, from |v| = m x 2^e.
  const auto biasedExponent = static_cast<int>(magnitudeBits >> kFractionBits);
  const std::uint32_t fraction = magnitudeBits & ((std::uint32_t{1} << kFractionBits) - 1);
  std::uint32_t m = fraction;
  int e = kSubnormalExponent;
  int binaryExponent = static_cast<int>(std::bit_width(fraction)) - 1 + kSubnormalExponent;
  if (biasedExponent != 0) {
    m = fraction | (std::uint32_t{1} << kFractionBits);
    e = biasedExponent + kSubnormalExponent - 1;
    binaryExponent = biasedExponent - kExponentBias;
  }
  if (const std::size_t tenth = writeTenth(m, e, out + 1)) return 1 + tenth;

  // 3. The decade k of |v|, from its binary exponent and one compare.
  const DecadeGuess guess = kDecadeGuesses[tableIndex(binaryExponent - kSubnormalExponent)];
  int k = guess.decade;
  if (magnitudeBits >= guess.nextStart) ++k;

  // 4. Seven digits, rounded; 10^7 is the next decade's 1.
  const float magnitude = std::bit_cast<float>(magnitudeBits);
  std::uint32_t rounded = k <= kKeptDigits
                              ? roundedBelowTenMillion(m, e, kKeptDigits - k)
                              : roundedFromTenMillion(m, e, k - kKeptDigits, magnitude);
  if (rounded == kBeyondSevenDigits) {
    rounded = kSmallestSevenDigits;
    ++k;
  }
  const std::uint64_t digitValues = sevenDigitValues(rounded);
  const int n = (static_cast<int>(std::bit_width(digitValues)) + 7) / 8;  // zeros dropped

  // 5. Plain or exponent notation.
  return 1 + writeBody(out + 1, digitValues + kZeroCharacters, n, k);
}

std::size_t formatTenthsText(std::int32_t tenths, char* out) {
  // The single nearest to -t / 10 is the negated single nearest to t / 10.
  if (tenths == 0) {
    std::memcpy(out, " 0", 2);
    return 2;
  }
  out[0] = tenths < 0 ? '-' : ' ';
  const auto magnitude = static_cast<std::uint32_t>(tenths < 0 ? -tenths : tenths);
  return 1 + writeTenthDigits(magnitude, out + 1);
}

std::size_t formatTabledTenthsText(std::int32_t tenths, char* out) {
  out[0] = tenths < 0 ? '-' : ' ';
  const std::uint64_t entry =
      kTabledTenthsTexts[static_cast<std::size_t>(tenths < 0 ? -tenths : tenths)];
  // The length byte lands past the text, where the caller's room allows it.
  storeText<8>(out + 1, entry);
  return 1 + static_cast<std::size_t>(entry >> kLengthShift);
}

std::string numberText(float value) {
  char text[kNumberTextMax];
  const std::size_t length = formatNumberText(value, text);
  return std::string(text, length);
}

}  // namespace placegen
