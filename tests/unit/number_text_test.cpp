#include "console/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace placegen {
namespace {

// ---------------------------------------------------------------------------
// Reference: the rule carried out step by step on exact big integers. A
// single is m x 2^e with e >= -149, so V = |v| x 2^149 is a whole number and
// every quantity below is a whole number over a power of two and ten.

using BigNumber = std::vector<std::uint32_t>;  // little-endian 32-bit limbs

void trim(BigNumber& x) {
  while (!x.empty() && x.back() == 0) x.pop_back();
}

BigNumber bigOf(std::uint64_t value) {
  BigNumber x{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  trim(x);
  return x;
}

void multiplySmall(BigNumber& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : x) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
}

void multiplyByPowerOfTen(BigNumber& x, int exponent) {
  for (int i = 0; i < exponent; ++i) multiplySmall(x, 10);
}

// Returns the remainder.
std::uint32_t divideSmall(BigNumber& x, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = x.rbegin(); limb != x.rend(); ++limb) {
    const std::uint64_t current = (remainder << 32) | *limb;
    *limb = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  trim(x);
  return static_cast<std::uint32_t>(remainder);
}

void shiftLeft(BigNumber& x, int bits) {
  x.insert(x.begin(), static_cast<std::size_t>(bits / 32), 0);
  if (bits % 32 != 0) multiplySmall(x, std::uint32_t{1} << (bits % 32));
}

void shiftRight(BigNumber& x, int bits) {
  const auto whole = std::min(x.size(), static_cast<std::size_t>(bits / 32));
  x.erase(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(whole));
  if (bits % 32 != 0) divideSmall(x, std::uint32_t{1} << (bits % 32));
}

void add(BigNumber& x, const BigNumber& y) {
  x.resize(std::max(x.size(), y.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::uint64_t sum = std::uint64_t{x[i]} + (i < y.size() ? y[i] : 0) + carry;
    x[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  trim(x);
}

bool less(const BigNumber& x, const BigNumber& y) {
  if (x.size() != y.size()) return x.size() < y.size();
  for (std::size_t i = x.size(); i-- > 0;) {
    if (x[i] != y[i]) return x[i] < y[i];
  }
  return false;
}

std::string decimalOf(BigNumber x) {
  std::string text;
  while (!x.empty()) text.insert(text.begin(), static_cast<char>('0' + divideSmall(x, 10)));
  return text;
}

constexpr int kScale = 149;  // V = |v| x 2^kScale

// |v| < 10^j, that is V x 10^-j < 2^149 (j < 0) or V < 2^149 x 10^j.
bool belowPowerOfTen(const BigNumber& scaled, int j) {
  BigNumber left = scaled;
  BigNumber right = bigOf(1);
  shiftLeft(right, kScale);
  multiplyByPowerOfTen(j < 0 ? left : right, std::abs(j));
  return less(left, right);
}

std::string referenceNumberText(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t magnitudeBits = bits & 0x7fff'ffffU;
  if (magnitudeBits == 0) return " 0";
  const std::string sign = (bits >> 31) != 0 ? "-" : " ";

  const std::uint32_t biased = magnitudeBits >> 23;
  const std::uint32_t m =
      biased == 0 ? (magnitudeBits & 0x7f'ffffU) : (magnitudeBits & 0x7f'ffffU) | 0x80'0000U;
  BigNumber scaled = bigOf(m);
  shiftLeft(scaled, biased == 0 ? 0 : static_cast<int>(biased) - 1);

  // Decade k: 10^(k-1) <= |v| < 10^k, starting from a guess.
  int k = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value))))) + 1;
  while (!belowPowerOfTen(scaled, k)) ++k;
  while (belowPowerOfTen(scaled, k - 1)) --k;

  // Sixteen digits of |v| + 922 x 2^-64 x 10^k, cut: the floor of
  // (V x 2^64 x 10^(16-k) + 922 x 10^16 x 2^149) / 2^213 for k <= 16, and of
  // (V x 2^64 + 922 x 10^k x 2^149) / (2^213 x 10^(k-16)) above.
  BigNumber sum = scaled;
  shiftLeft(sum, 64);
  BigNumber nudge = bigOf(922);
  shiftLeft(nudge, kScale);
  if (k <= 16) {
    multiplyByPowerOfTen(sum, 16 - k);
    multiplyByPowerOfTen(nudge, 16);
  } else {
    multiplyByPowerOfTen(nudge, k);
  }
  add(sum, nudge);
  shiftRight(sum, kScale + 64);
  for (int i = 16; i < k; ++i) divideSmall(sum, 10);
  std::string digits = decimalOf(sum);
  if (digits.size() > 16) {  // the sum reached 10^k
    digits = "1";
    ++k;
  }
  while (digits.back() == '0') digits.pop_back();

  // Seven digits, the eighth rounding half up, the carry running left.
  if (digits.size() > 7) {
    const bool up = digits[7] >= '5';
    digits.resize(7);
    if (up) {
      int i = 6;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i < 0) {
        digits = "1";
        ++k;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
  }
  while (digits.back() == '0') digits.pop_back();

  const int n = static_cast<int>(digits.size());
  if (k <= 7 && k - n >= -7) {
    if (k <= 0) return sign + "." + std::string(static_cast<std::size_t>(-k), '0') + digits;
    if (k < n) {
      return sign + digits.substr(0, static_cast<std::size_t>(k)) + "." +
             digits.substr(static_cast<std::size_t>(k));
    }
    return sign + digits + std::string(static_cast<std::size_t>(k - n), '0');
  }
  const int exponent = k - 1;
  std::string exponentDigits = std::to_string(std::abs(exponent));
  if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
  return sign + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "E" +
         (exponent < 0 ? "-" : "+") + exponentDigits;
}

std::string bitsText(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", bits);
  return text;
}

// ---------------------------------------------------------------------------

struct WorkedExample {
  float value;
  const char* text;
};

TEST(NumberText, WorkedExamples) {
  const WorkedExample examples[] = {
      {0.0F, " 0"},
      {-0.0F, " 0"},
      {0.1F, " .1"},
      {-0.1F, "-.1"},
      {0.5F, " .5"},
      {-0.5F, "-.5"},
      {12.3F, " 12.3"},
      {-45.6F, "-45.6"},
      {100.0F, " 100"},
      {179.9F, " 179.9"},
      {-180.0F, "-180"},
      {123456.25F, " 123456.3"},
      {1000000.5F, " 1000001"},
      {-1000000.5F, "-1000001"},
      {1234567.0F, " 1234567"},
      {1234567.8F, " 1234568"},
      {9999999.0F, " 9999999"},
      {10000000.0F, " 1E+07"},
      {12345678.0F, " 1.234568E+07"},
      {-12345678.0F, "-1.234568E+07"},
      {99999997952.0F, " 1E+11"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {0.001F, " .001"},
      {0.0000123F, " .0000123"},
      {0.00001234F, " 1.234E-05"},
      {0.0123456F, " .0123456"},
      {0.01234567F, " 1.234567E-02"},
      {0.0000001F, " .0000001"},
      {0.00000012F, " 1.2E-07"},
      {0.00000015F, " 1.5E-07"},
  };
  for (const auto& example : examples) {
    EXPECT_EQ(numberText(example.value), example.text)
        << bitsText(std::bit_cast<std::uint32_t>(example.value));
    EXPECT_EQ(referenceNumberText(example.value), example.text) << "reference disagrees";
  }
}

TEST(NumberText, WritesNoMoreThanTheLongestText) {
  for (const float value : {-1.2345678e7F, -0.0000001F, -1234.567F, -1.0e-45F, 0.0F}) {
    std::array<char, kNumberTextMax + 1> buffer{};
    buffer.back() = '#';
    const std::size_t length = formatNumberText(value, buffer.data());
    EXPECT_LE(length, kNumberTextMax);
    EXPECT_EQ(buffer.back(), '#');
    EXPECT_EQ(std::string(buffer.data(), length), numberText(value));
  }
}

// Every exponent, both signs, random fractions, subnormals included.
TEST(NumberText, MatchesExactReferenceOnRandomSingles) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::uint32_t> fraction(0, 0x7f'ffff);
  for (std::uint32_t biased = 0; biased < 255; ++biased) {
    for (int i = 0; i < 800; ++i) {
      const std::uint32_t bits = ((random() & 1U) << 31) | (biased << 23) | fraction(random);
      const float value = std::bit_cast<float>(bits);
      ASSERT_EQ(numberText(value), referenceNumberText(value)) << bitsText(bits);
    }
  }
}

// The decade changes at a power of ten; the singles just either side of each
// one, and the ends of the range.
TEST(NumberText, MatchesExactReferenceAtDecadeEdges) {
  std::vector<std::uint32_t> patterns;
  for (int j = -44; j <= 38; ++j) {
    const std::string power = "1e" + std::to_string(j);
    const auto nearest = std::bit_cast<std::uint32_t>(std::strtof(power.c_str(), nullptr));
    for (std::uint32_t step = 0; step <= 6; ++step) patterns.push_back(nearest - 3 + step);
  }
  for (std::uint32_t bits = 1; bits <= 64; ++bits) patterns.push_back(bits);
  for (std::uint32_t bits = 0x7f7f'ffc0; bits <= 0x7f7f'ffff; ++bits) patterns.push_back(bits);
  for (const std::uint32_t bits : patterns) {
    for (const std::uint32_t sign : {0U, 0x8000'0000U}) {
      const float value = std::bit_cast<float>(bits | sign);
      ASSERT_EQ(numberText(value), referenceNumberText(value)) << bitsText(bits | sign);
    }
  }
}

// The values the list file writes are tenths t / 10 held as singles. Below
// 10^6 the text is the tenth itself; from there up to 10^7 it is the held
// single rounded to a whole number, half away from zero (above 2^22 a single
// cannot hold every tenth, so the held value, not the tenth, is rounded).
std::string tenthText(std::int64_t tenths, float held) {
  const std::string sign = tenths < 0 ? "-" : " ";
  const std::int64_t magnitude = std::abs(tenths);
  if (magnitude == 0) return " 0";
  if (magnitude < 10'000'000) {
    const std::string whole = magnitude >= 10 ? std::to_string(magnitude / 10) : "";
    const std::int64_t tenth = magnitude % 10;
    return sign + whole + (tenth != 0 ? "." + std::to_string(tenth) : "");
  }
  const long long rounded = std::llround(std::fabs(static_cast<double>(held)));
  return sign + (rounded < 10'000'000 ? std::to_string(rounded) : "1E+07");
}

TEST(NumberText, TenthsReadBackAsWritten) {
  std::vector<std::int64_t> tenths;
  for (std::int64_t t = -20'000; t <= 20'000; ++t) tenths.push_back(t);
  for (const std::int64_t edge : {9'990'000, 99'980'000}) {
    for (std::int64_t t = edge; t <= edge + 20'000; ++t) {
      tenths.push_back(t);
      tenths.push_back(-t);
    }
  }
  std::mt19937 random(7);
  // Up to 10000000.4, which the text rounds to 1E+07.
  std::uniform_int_distribution<std::int64_t> anyTenth(-100'000'004, 100'000'004);
  for (int i = 0; i < 100'000; ++i) tenths.push_back(anyTenth(random));
  for (const std::int64_t t : tenths) {
    const auto value = static_cast<float>(static_cast<double>(t) / 10.0);
    ASSERT_EQ(numberText(value), tenthText(t, value)) << t << " tenths";
  }
}

}  // namespace
}  // namespace placegen
