#include "exact_reference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace placegen::reference {

// ---------------------------------------------------------------------------
// Whole numbers.

namespace {

constexpr int kLimbBits = 32;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

[[noreturn]] void tooLarge() {
  throw std::overflow_error("exact reference: a number past 2^512");
}

std::uint32_t smallPowerOfTen(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

constexpr std::uint32_t kBillion = 1'000'000'000;

}  // namespace

BigUnsigned bigOf(std::uint64_t value) {
  BigUnsigned x;
  x.limbs[0] = static_cast<std::uint32_t>(value);
  x.limbs[1] = static_cast<std::uint32_t>(value >> kLimbBits);
  return x;
}

void multiplySmall(BigUnsigned& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : x.limbs) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) tooLarge();
}

std::uint32_t divideSmall(BigUnsigned& x, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = kBigLimbs - 1; i >= 0; --i) {
    const std::uint64_t current = (remainder << kLimbBits) | x.limbs[at(i)];
    x.limbs[at(i)] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  return static_cast<std::uint32_t>(remainder);
}

void multiplyByPowerOfTen(BigUnsigned& x, int exponent) {
  for (; exponent >= 9; exponent -= 9) multiplySmall(x, kBillion);
  multiplySmall(x, smallPowerOfTen(exponent));
}

void divideByPowerOfTen(BigUnsigned& x, int exponent) {
  // A floor of a floor by a whole divisor is one floor.
  for (; exponent >= 9; exponent -= 9) divideSmall(x, kBillion);
  divideSmall(x, smallPowerOfTen(exponent));
}

void shiftLeft(BigUnsigned& x, int bits) {
  if (bitLength(x) == 0) return;
  if (bitLength(x) + bits > kBigBits) tooLarge();
  BigUnsigned shifted;
  const int whole = bits / kLimbBits;
  const int part = bits % kLimbBits;
  for (int i = whole; i < kBigLimbs; ++i) {
    std::uint64_t value = std::uint64_t{x.limbs[at(i - whole)]} << part;
    if (part != 0 && i - whole > 0) value |= x.limbs[at(i - whole - 1)] >> (kLimbBits - part);
    shifted.limbs[at(i)] = static_cast<std::uint32_t>(value);
  }
  x = shifted;
}

void shiftRight(BigUnsigned& x, int bits) {
  BigUnsigned shifted;
  const int whole = bits / kLimbBits;
  const int part = bits % kLimbBits;
  for (int i = 0; i + whole < kBigLimbs; ++i) {
    std::uint64_t value = x.limbs[at(i + whole)] >> part;
    if (part != 0 && i + whole + 1 < kBigLimbs) {
      value |= std::uint64_t{x.limbs[at(i + whole + 1)]} << (kLimbBits - part);
    }
    shifted.limbs[at(i)] = static_cast<std::uint32_t>(value);
  }
  x = shifted;
}

void add(BigUnsigned& x, const BigUnsigned& y) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < x.limbs.size(); ++i) {
    const std::uint64_t sum = std::uint64_t{x.limbs[i]} + y.limbs[i] + carry;
    x.limbs[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
  if (carry != 0) tooLarge();
}

void subtract(BigUnsigned& x, const BigUnsigned& y) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < x.limbs.size(); ++i) {
    const std::uint64_t difference = std::uint64_t{x.limbs[i]} - y.limbs[i] - borrow;
    x.limbs[i] = static_cast<std::uint32_t>(difference);
    borrow = (difference >> kLimbBits) & 1;
  }
}

int compare(const BigUnsigned& x, const BigUnsigned& y) {
  for (int i = kBigLimbs - 1; i >= 0; --i) {
    if (x.limbs[at(i)] != y.limbs[at(i)]) return x.limbs[at(i)] < y.limbs[at(i)] ? -1 : 1;
  }
  return 0;
}

int bitLength(const BigUnsigned& x) {
  for (int i = kBigLimbs - 1; i >= 0; --i) {
    if (x.limbs[at(i)] != 0) {
      return kLimbBits * i + static_cast<int>(std::bit_width(x.limbs[at(i)]));
    }
  }
  return 0;
}

bool bitAt(const BigUnsigned& x, int position) {
  if (position >= kBigBits) return false;
  return ((x.limbs[at(position / kLimbBits)] >> (position % kLimbBits)) & 1) != 0;
}

bool anyBitBelow(const BigUnsigned& x, int position) {
  for (int i = 0; i < position / kLimbBits; ++i) {
    if (x.limbs[at(i)] != 0) return true;
  }
  const int offset = position % kLimbBits;
  return offset != 0 &&
         (x.limbs[at(position / kLimbBits)] & ((std::uint32_t{1} << offset) - 1)) != 0;
}

void clearBelow(BigUnsigned& x, int position) {
  for (int i = 0; i < position / kLimbBits; ++i) x.limbs[at(i)] = 0;
  const int offset = position % kLimbBits;
  if (offset != 0) x.limbs[at(position / kLimbBits)] &= ~((std::uint32_t{1} << offset) - 1);
}

std::uint64_t low64(const BigUnsigned& x) {
  if (bitLength(x) > 64) tooLarge();
  return (std::uint64_t{x.limbs[1]} << kLimbBits) | x.limbs[0];
}

// ---------------------------------------------------------------------------
// The number text.

namespace {

struct Magnitude {
  std::uint32_t m;  // |v| = m x 2^e
  int e;
};

Magnitude magnitudeOf(std::uint32_t bits) {
  const std::uint32_t biased = (bits >> 23) & 0xff;
  const std::uint32_t fraction = bits & 0x7f'ffff;
  if (biased == 0) return {fraction, -149};
  return {fraction | 0x80'0000, static_cast<int>(biased) - 150};
}

// m x 2^e >= 10^j, compared as whole numbers.
bool atLeastPowerOfTen(Magnitude value, int j) {
  BigUnsigned left = bigOf(value.m);
  BigUnsigned right = bigOf(1);
  multiplyByPowerOfTen(j < 0 ? left : right, std::abs(j));
  shiftLeft(value.e < 0 ? right : left, std::abs(value.e));
  return compare(left, right) >= 0;
}

constexpr int kLowestDecade = -45;
constexpr int kHighestDecade = 40;

// decadeStarts[j - kLowestDecade]: the first positive bit pattern whose value
// is at least 10^j, found by bisection.
std::vector<std::uint32_t> findDecadeStarts() {
  std::vector<std::uint32_t> starts;
  for (int j = kLowestDecade; j <= kHighestDecade; ++j) {
    std::uint32_t low = 0;
    std::uint32_t high = 0x7f80'0000;  // past the last finite pattern
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      if (atLeastPowerOfTen(magnitudeOf(middle), j)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    starts.push_back(low);
  }
  return starts;
}

// Decade k: 10^(k-1) <= |v| < 10^k, the number of powers of ten at or below |v|.
int decadeOf(std::uint32_t magnitudeBits) {
  static const std::vector<std::uint32_t> starts = findDecadeStarts();
  const auto above = std::upper_bound(starts.begin(), starts.end(), magnitudeBits);
  return kLowestDecade + static_cast<int>(above - starts.begin());
}

// The first sixteen digits of |v| + 922 x 2^-64 x 10^k, cut:
// floor(m x 2^e x 10^(16-k) + 922 x 10^16 x 2^-64).
std::uint64_t sixteenDigits(Magnitude value, int k) {
  BigUnsigned sum = bigOf(value.m);
  BigUnsigned nudge = bigOf(922);
  if (k <= 16) {
    multiplyByPowerOfTen(sum, 16 - k);
    multiplyByPowerOfTen(nudge, 16);
    if (value.e + 64 >= 0) {
      shiftLeft(sum, value.e + 64);
    } else {
      shiftLeft(nudge, -value.e - 64);
    }
    add(sum, nudge);
    shiftRight(sum, std::max(64, -value.e));
  } else {
    // |v| >= 10^16, so e > 0: floor((m x 2^(e+64) + 922 x 10^k) / 2^64 / 10^(k-16)).
    shiftLeft(sum, value.e + 64);
    multiplyByPowerOfTen(nudge, k);
    add(sum, nudge);
    shiftRight(sum, 64);
    divideByPowerOfTen(sum, k - 16);
  }
  return low64(sum);
}

}  // namespace

std::size_t writeReferenceNumberText(std::uint32_t bits, char* out) {
  const std::uint32_t magnitudeBits = bits & 0x7fff'ffff;
  if (magnitudeBits == 0) {
    std::memcpy(out, " 0", 2);
    return 2;
  }
  std::size_t length = 0;
  out[length++] = (bits >> 31) != 0 ? '-' : ' ';

  int k = decadeOf(magnitudeBits);
  const std::uint64_t sum = sixteenDigits(magnitudeOf(magnitudeBits), k);
  char digits[17];
  int n = 16;
  if (sum >= 10'000'000'000'000'000ULL) {  // the sum reached 10^k
    n = 1;
    digits[0] = '1';
    ++k;
  } else {
    std::uint64_t rest = sum;
    for (int i = 15; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
  }
  while (digits[n - 1] == '0') --n;

  // Seven digits, the eighth rounding half up, the carry running left.
  if (n > 7) {
    const bool up = digits[7] >= '5';
    n = 7;
    if (up) {
      int i = 6;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i < 0) {
        digits[0] = '1';
        n = 1;
        ++k;
      } else {
        ++digits[i];
      }
    }
  }
  while (digits[n - 1] == '0') --n;

  if (k <= 7 && k - n >= -7) {
    if (k <= 0) {
      out[length++] = '.';
      for (int i = 0; i < -k; ++i) out[length++] = '0';
      for (int i = 0; i < n; ++i) out[length++] = digits[i];
    } else {
      for (int i = 0; i < std::max(n, k); ++i) {
        if (i == k) out[length++] = '.';
        out[length++] = i < n ? digits[i] : '0';
      }
    }
    return length;
  }
  out[length++] = digits[0];
  if (n > 1) {
    out[length++] = '.';
    for (int i = 1; i < n; ++i) out[length++] = digits[i];
  }
  const int exponent = k - 1;
  const int exponentMagnitude = std::abs(exponent);
  out[length++] = 'E';
  out[length++] = exponent < 0 ? '-' : '+';
  if (exponentMagnitude >= 100) out[length++] = static_cast<char>('0' + exponentMagnitude / 100);
  out[length++] = static_cast<char>('0' + exponentMagnitude / 10 % 10);
  out[length++] = static_cast<char>('0' + exponentMagnitude % 10);
  return length;
}

std::string referenceNumberText(float value) {
  char text[kReferenceTextMax];
  const std::size_t length = writeReferenceNumberText(std::bit_cast<std::uint32_t>(value), text);
  return std::string(text, length);
}

// ---------------------------------------------------------------------------
// Exact values and stored singles.

namespace {

// value x 2^shift, in units of the grid.
BigUnsigned onGrid(std::uint64_t value, int shift) {
  BigUnsigned x = bigOf(value);
  shiftLeft(x, shift);
  return x;
}

// Rounds to `bits` significant bits, nearest with ties to even, on a grid no
// finer than 2^smallestExponent.
BigUnsigned roundTo(const BigUnsigned& x, int bits, int smallestExponent) {
  const int length = bitLength(x);
  const int quantum = std::max(length - bits, smallestExponent - kExactGridExponent);
  if (length == 0 || quantum <= 0) return x;
  const bool half = bitAt(x, quantum - 1);
  const bool sticky = anyBitBelow(x, quantum - 1);
  const bool odd = bitAt(x, quantum);
  BigUnsigned rounded = x;
  clearBelow(rounded, quantum);
  if (half && (sticky || odd)) add(rounded, onGrid(1, quantum));
  return rounded;
}

// Exact as long as x has at most 53 significant bits.
double toDouble(const BigUnsigned& x) {
  double value = 0;
  for (int i = kBigLimbs - 1; i >= 0; --i) {
    value += std::ldexp(static_cast<double>(x.limbs[at(i)]), kLimbBits * i + kExactGridExponent);
  }
  return value;
}

}  // namespace

void splitDouble(double value, std::uint64_t& odd, int& exponent) {
  int binade = 0;
  odd = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(value), &binade), 53));
  exponent = binade - 53;
  while (odd != 0 && (odd & 1) == 0) {
    odd >>= 1;
    ++exponent;
  }
}

ExactValue exactOf(double value) {
  ExactValue x;
  x.negative = std::signbit(value);
  if (value == 0) return x;
  std::uint64_t odd = 0;
  int exponent = 0;
  splitDouble(value, odd, exponent);
  if (exponent < kExactGridExponent) {
    throw std::domain_error("exact reference: a value below the grid");
  }
  x.magnitude = onGrid(odd, exponent - kExactGridExponent);
  return x;
}

ExactValue exactSpan(std::uint32_t state, float radius) {
  ExactValue x;
  x.negative = std::signbit(radius);
  if (radius == 0 || state == 0) return x;
  std::uint64_t odd = 0;
  int exponent = 0;
  splitDouble(radius, odd, exponent);
  x.magnitude = onGrid(odd * state, exponent - 23 - kExactGridExponent);
  return x;
}

ExactValue exactSum(const ExactValue& a, const ExactValue& b) {
  ExactValue sum;
  if (a.negative == b.negative) {
    sum.negative = a.negative;
    sum.magnitude = a.magnitude;
    add(sum.magnitude, b.magnitude);
    return sum;
  }
  const int order = compare(a.magnitude, b.magnitude);
  if (order == 0) return sum;
  const ExactValue& larger = order > 0 ? a : b;
  const ExactValue& smaller = order > 0 ? b : a;
  sum.negative = larger.negative;
  sum.magnitude = larger.magnitude;
  subtract(sum.magnitude, smaller.magnitude);
  return sum;
}

ExactValue negated(ExactValue x) {
  x.negative = !x.negative;
  return x;
}

std::optional<float> storedSingle(const ExactValue& x, bool throughExtended) {
  BigUnsigned magnitude = x.magnitude;
  if (throughExtended) magnitude = roundTo(magnitude, 64, kExactGridExponent);
  magnitude = roundTo(magnitude, 24, -149);
  if (compare(magnitude, onGrid(1, 128 - kExactGridExponent)) >= 0) return std::nullopt;
  const auto single = static_cast<float>(toDouble(magnitude));
  return x.negative ? -single : single;
}

}  // namespace placegen::reference
