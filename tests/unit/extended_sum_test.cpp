// The extended sum: each path against the exact model, bit for bit, at the
// points where the two roundings act, on inputs where the precision of the
// sum decides the stored single, and on random sums.
#include "generator/extended_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "exact_reference.h"
#include "generator/placement.h"

namespace placegen {
namespace {

using reference::exactOf;
using reference::exactSpan;
using reference::exactSum;
using reference::ExactValue;
using reference::storedSingle;

std::uint32_t bitsOf(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

std::optional<float> modelSum(double a, double b) {
  return storedSingle(exactSum(exactOf(a), exactOf(b)), true);
}

// A stored single's bit pattern, or -1 for an overflow.
std::int64_t outcomeOf(std::optional<float> value) {
  return value ? std::int64_t{bitsOf(*value)} : -1;
}

std::int64_t outcomeOf(bool fits, float value) {
  return fits ? std::int64_t{bitsOf(value)} : -1;
}

// The emulated variant, and the native one where the build has it, each
// against the exact model, bit for bit.
void expectVariantsMatchModel(double a, double b) {
  const std::int64_t expected = outcomeOf(modelSum(a, b));
  float emulated = 0;
  const bool emulatedFits = extendedSumToSingleEmulated(a, b, emulated);
  EXPECT_EQ(outcomeOf(emulatedFits, emulated), expected) << std::hexfloat << a << " + " << b;
#if LDBL_MANT_DIG == 64
  float native = 0;
  const bool nativeFits = extendedSumToSingleNative(a, b, native);
  EXPECT_EQ(outcomeOf(nativeFits, native), expected) << std::hexfloat << a << " + " << b;
#endif
}

// Hand-made sums at the points where the two roundings act: single ties,
// 64-bit ties, the overflow threshold, the subnormal singles, zeros.
TEST(ExtendedSumTest, EdgeCases) {
  struct Row {
    double a, b;
    std::optional<float> result;
  };
  const std::optional<float> overflow;
  const Row rows[] = {
      {0x1p24, 1, 0x1p24f},                         // tie, to even
      {0x1p24, 3, 0x1.000004p24f},                  // tie, to even (up)
      {0x1p24, 0x1.0000000002p0, 0x1.000002p24f},   // a 64-bit step above the tie
      {0x1p24, 0x1.0000000001p0, 0x1p24f},          // 64-bit tie back onto it
      {0x1p24, 0x1.00000000018p0, 0x1.000002p24f},  // past the 64-bit tie
      {-0x1p24, -0x1.00000000018p0, -0x1.000002p24f},
      {FLT_MAX, 0x1p103, overflow},           // exactly halfway to 2^128
      {FLT_MAX, 0x1p103 - 0x1p40, overflow},  // reaches it in 64 bits
      {FLT_MAX, 0x1p103 - 0x1p63, overflow},  // 64-bit tie, to the threshold
      {FLT_MAX, 0x1p103 - 0x1p64, FLT_MAX},
      {-FLT_MAX, -0x1p103 + 0x1p40, overflow},
      {-FLT_MAX, -0x1p103 + 0x1p64, -FLT_MAX},
      {3e38, 3e38, overflow},
      {0x1p-149, 0x1p-150, 0x1p-148f},  // subnormal tie, to even
      {0x1p-150, 0, 0.0f},              // tie with zero
      {0x1p-150 + 0x1p-172, 0, 0x1p-149f},
      {-0x1p-150, 0, -0.0f},
      {0, -0.0, 0.0f},
      {-0.0, -0.0, -0.0f},
      {1, -1, 0.0f},
      {1, -0x1p-65, 1.0f},
  };
  for (const Row& row : rows) {
    expectVariantsMatchModel(row.a, row.b);
    EXPECT_EQ(outcomeOf(modelSum(row.a, row.b)), outcomeOf(row.result))
        << std::hexfloat << row.a << " + " << row.b;
  }
}

// Draw * radius * 2 + origin, each way a program might evaluate it.
struct Evaluations {
  std::optional<float> twice;  // 64-bit significand, then single: the rule
  std::optional<float> once;   // straight to single
  float viaDouble;
  float viaFloat;
};

Evaluations evaluate(std::uint32_t state, float radius, float origin) {
  const float r = static_cast<float>(state) * 0x1p-24f;
  const ExactValue sum = exactSum(exactSpan(state, radius), exactOf(origin));
  const double spanDouble = static_cast<double>(r) * radius * 2.0;
  const double sumDouble = spanDouble + origin;
  const float spanFloat = r * radius * 2.0f;
  const float sumFloat = spanFloat + origin;
  return {storedSingle(sum, true), storedSingle(sum, false), static_cast<float>(sumDouble),
          sumFloat};
}

// Sums lying within a 64-bit half-step (rounding twice differs from once) or a
// double half-step (double arithmetic differs) of a midpoint between two
// singles. Such a sum comes from a product state * m close to 2^47, scaled to
// half a single spacing of an origin in the same binade; the search picks m
// at random and a state that brings the product near, and the exact model
// judges each candidate.
TEST(ExtendedSumTest, SearchFindsSumsWhereThePrecisionMatters) {
  std::mt19937_64 generator(20240611);
  int onceDiffers = 0, doubleDiffers = 0, floatDiffers = 0;
  for (int attempt = 0; attempt < 400000; ++attempt) {
    const std::uint64_t m = (std::uint64_t{1} << 23) + generator() % (std::uint64_t{1} << 23);
    const std::uint64_t state = (std::uint64_t{1} << 47) / m + generator() % 2;
    const std::int64_t offset = static_cast<std::int64_t>(state * m) - (std::int64_t{1} << 47);
    if (state >= (1u << 24) || offset > (1 << 18) || offset < -(1 << 18)) continue;
    // Single spacing 2^g at the origin, 2^23 to 2^24 spacings from zero; the
    // radius m * 2^(g - 25) makes the span (state * m / 2^47) half a spacing.
    const int g = static_cast<int>(generator() % 100) - 40;
    const double units = static_cast<double>((1u << 23) + generator() % (1u << 23));
    const bool negative = generator() % 2 != 0;
    const float radius = static_cast<float>(std::ldexp(negative ? -double(m) : double(m), g - 25));
    const float origin = static_cast<float>(std::ldexp(negative ? -units : units, g));
    const Evaluations e = evaluate(static_cast<std::uint32_t>(state), radius, origin);
    const double span = static_cast<double>(static_cast<float>(state) * 0x1p-24f) * radius * 2.0;
    expectVariantsMatchModel(span, origin);
    onceDiffers += e.once != e.twice;
    doubleDiffers += e.viaDouble != *e.twice;
    floatDiffers += e.viaFloat != *e.twice;
  }
  EXPECT_GE(onceDiffers, 3);
  EXPECT_GE(doubleDiffers, 3);
  EXPECT_GE(floatDiffers, 3);
}

// Found by the search above, kept so every run checks them.
TEST(ExtendedSumTest, FoundInputsWhereThePrecisionMatters) {
  struct Row {
    std::uint32_t state;
    float radius, origin;
    float twice, once, viaDouble, viaFloat;
  };
  const Row rows[] = {
      // The exact sum within a 64-bit half-step of a midpoint: rounding once differs.
      {12582915u, -0x1.55555p-14f, -0x1.b622c6p+11f, -0x1.b622c8p+11f, -0x1.b622c6p+11f,
       -0x1.b622c8p+11f, -0x1.b622c8p+11f},
      {12482275u, -0x1.5815d6p-42f, -0x1.d283f8p-17f, -0x1.d283f8p-17f, -0x1.d283fap-17f,
       -0x1.d283f8p-17f, -0x1.d283f8p-17f},
      {16283784u, -0x1.07c1ep+2f, -0x1.2a4ff2p+27f, -0x1.2a4ff4p+27f, -0x1.2a4ff2p+27f,
       -0x1.2a4ff4p+27f, -0x1.2a4ff4p+27f},
      {14722856u, -0x1.23b898p+35f, -0x1.999382p+60f, -0x1.999384p+60f, -0x1.999382p+60f,
       -0x1.999384p+60f, -0x1.999384p+60f},
      // Within a double half-step but not a 64-bit one: double (and float) arithmetic differs.
      {12680473u, 0x1.52b50ap+44f, 0x1.7867e8p+69f, 0x1.7867eap+69f, 0x1.7867eap+69f,
       0x1.7867e8p+69f, 0x1.7867e8p+69f},
      {12584641u, 0x1.554954p-24f, 0x1.9b1fe8p+1f, 0x1.9b1feap+1f, 0x1.9b1feap+1f, 0x1.9b1fe8p+1f,
       0x1.9b1fe8p+1f},
      {10438927u, 0x1.9b7008p+19f, 0x1.e3008p+44f, 0x1.e30082p+44f, 0x1.e30082p+44f, 0x1.e3008p+44f,
       0x1.e3008p+44f},
      {13148185u, -0x1.46a898p+2f, -0x1.205694p+27f, -0x1.205696p+27f, -0x1.205696p+27f,
       -0x1.205694p+27f, -0x1.205694p+27f},
  };
  for (const Row& row : rows) {
    const Evaluations e = evaluate(row.state, row.radius, row.origin);
    ASSERT_TRUE(e.twice && e.once);
    EXPECT_EQ(*e.twice, row.twice) << row.state;
    EXPECT_EQ(*e.once, row.once) << row.state;
    EXPECT_EQ(e.viaDouble, row.viaDouble) << row.state;
    EXPECT_EQ(e.viaFloat, row.viaFloat) << row.state;
    EXPECT_TRUE(row.once != row.twice || row.viaDouble != row.twice) << row.state;
    const float r = static_cast<float>(row.state) * 0x1p-24f;
    EXPECT_EQ(unflooredCoordinate(r, row.radius, row.origin, FailureSite::CoordinateX), row.twice);
    expectVariantsMatchModel(static_cast<double>(r) * row.radius * 2.0, row.origin);
  }
}

// Pairs of doubles as the placement forms them (up to 53 significant bits,
// magnitudes from 2^-180 to 2^128), often with the second operand put within
// a hair of half a single spacing of the first, where the roundings differ.
TEST(ExtendedSumTest, VariantsMatchModelOnRandomSums) {
  std::mt19937_64 generator(1234);
  const auto randomDouble = [&generator](int exponent) {
    const double significand = static_cast<double>(generator() >> 11) * 0x1p-53 + 0.5;
    return std::ldexp(generator() % 2 != 0 ? -significand : significand, exponent);
  };
  for (int i = 0; i < 200000; ++i) {
    const int exponent = static_cast<int>(generator() % 308) - 180;
    // Either 53 significant bits or a single's 24, in [2^(exponent-1), 2^exponent).
    const double a = i % 2 == 0
                         ? randomDouble(exponent)
                         : std::ldexp(std::trunc(std::ldexp(randomDouble(0), 24)), exponent - 24);
    double b = 0;
    if (i % 4 < 2) {
      b = randomDouble(std::max(exponent - static_cast<int>(generator() % 80), -180));
    } else {
      // Half a single spacing of a, moved by a random tiny amount.
      const double nudge = std::ldexp(randomDouble(0), -20 - static_cast<int>(generator() % 30));
      b = std::ldexp(generator() % 2 != 0 ? -1.0 : 1.0, exponent - 25) * (1 + nudge);
    }
    expectVariantsMatchModel(a, b);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

}  // namespace
}  // namespace placegen
