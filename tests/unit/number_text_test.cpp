#include "values/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exact_reference.h"

namespace placegen {
namespace {

// The reference: the rule carried out digit by digit on exact integers.
using reference::referenceNumberText;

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
      // 8192.1005859 lies just outside the window in which a single is
      // written as its nearest tenth: it takes all seven digits.
      {std::bit_cast<float>(0x4600'0067U), " 8192.101"},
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
      const auto sign = static_cast<std::uint32_t>(random() & 1U);
      const std::uint32_t bits = (sign << 31) | (biased << 23) | fraction(random);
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

// The text written from a count of tenths is that of its single, the
// quotient rounded to double and then to single, for every count it takes.
TEST(NumberText, TenthsCountGivesTheTextOfItsSingle) {
  std::array<char, kNumberTextMax> fromCount{};
  std::array<char, kNumberTextMax> fromSingle{};
  for (std::int32_t t = 1 - kTenthsTextLimit; t < kTenthsTextLimit; ++t) {
    const auto value = static_cast<float>(static_cast<double>(t) / 10.0);
    const std::size_t length = formatTenthsText(t, fromCount.data());
    if (length != formatNumberText(value, fromSingle.data()) ||
        std::memcmp(fromCount.data(), fromSingle.data(), length) != 0) {
      FAIL() << t << " tenths: \"" << std::string(fromCount.data(), length) << "\" for \""
             << numberText(value) << "\"";
    }
  }
  for (std::int32_t t = -kTabledTenthsMax; t <= kTabledTenthsMax; ++t) {
    const std::size_t length = formatTabledTenthsText(t, fromCount.data());
    ASSERT_EQ(std::string(fromCount.data(), length),
              std::string(fromSingle.data(), formatTenthsText(t, fromSingle.data())))
        << t << " tenths";
  }
}

}  // namespace
}  // namespace placegen
