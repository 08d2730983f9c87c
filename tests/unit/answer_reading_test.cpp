#include "values/answer_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "values/exact_decimal.h"

namespace placegen {
namespace {

enum class Question { Text, Number, Single, Integer };

struct ReadingCase {
  std::string_view line;
  Question question;
  Refusal refusal;
  double number;          // expected reading (Number), or the value before single/integer rounding
  std::string_view text;  // expected text (Text)
};

constexpr ReadingCase accepted(std::string_view line, Question question, double number) {
  return {line, question, Refusal::None, number, {}};
}
constexpr ReadingCase text(std::string_view line, std::string_view value) {
  return {line, Question::Text, Refusal::None, 0, value};
}
constexpr ReadingCase refused(std::string_view line, Question question, Refusal refusal) {
  return {line, question, refusal, 0, {}};
}

using enum Question;
constexpr Refusal kOk = Refusal::None;
constexpr Refusal kRedo = Refusal::RedoFromStart;
constexpr Refusal kOverflow = Refusal::Overflow;
constexpr Refusal kMismatch = Refusal::TypeMismatch;

// Expected values are exact: hexadecimal where the last bit matters.
constexpr ReadingCase kCases[] = {
    // Empty answers.
    accepted("", Number, 0),
    text("", ""),
    text("   ", ""),
    accepted("   ", Integer, 0),

    // Blanks inside a decimal number, and what is left over.
    accepted("1 000", Number, 1000),
    accepted("- 5", Number, -5),
    accepted(" - 1 . 5 E - 1 ", Number, -0.15),
    accepted("1 E 5", Number, 1e5),
    refused("12abc", Number, kRedo),
    refused("abc", Single, kRedo),
    refused("1..5", Number, kRedo),
    refused("1.5.2", Number, kRedo),
    refused("12,5", Number, kRedo),
    refused("1+2", Number, kRedo),
    refused("+-5", Number, kRedo),
    refused("1E--5", Number, kRedo),
    refused("1E5.5", Number, kRedo),
    refused("1\t", Number, kRedo),  // only the space is a blank
    refused("Dog", Number, kRedo),

    // Mantissa and exponent forms.
    accepted(".5", Number, 0.5),
    accepted("+5", Number, 5),
    accepted("1E3", Number, 1000),
    accepted("1e3", Number, 1000),
    accepted("1D3", Number, 1000),
    accepted("1d-3", Number, 0.001),
    accepted("1E", Number, 1),
    accepted("1E+", Number, 1),
    accepted("-0", Number, 0),  // plus zero: compared bit for bit
    accepted("-", Number, 0),
    accepted(".", Number, 0),
    accepted("-.E7", Number, 0),
    accepted("E5", Number, 0),  // a mantissa without digits is 0 whatever the exponent
    accepted("0E99999", Number, 0),

    // Only 18 significant digits count; later ones are zeros that still move
    // the point. Leading zeros are not significant.
    accepted("2.262114679054433309", Number, 0x1.218cf94b2b8fdp+1),  // the 9 counted: ...8fe
    accepted("123456789012345678999.5", Number, 0x1.ac53a7e04bcdap+66),
    accepted("0.000000000000000000001234567890123456789", Number, 0x1.7520105bbfffbp-70),
    accepted("00000000000000000000000000000000007%", Number, 7),

    // The exponent stops growing at 32767.
    refused("1E99999", Number, kOverflow),
    refused("1E999999999999999999999", Single, kOverflow),
    accepted(".1E-99999", Number, 0),
    accepted("-1E-99999", Number, 0),

    // Double rounding: exact value -> 64-bit significand -> double. Rounding
    // straight to the double gives the neighbour noted.
    accepted("81.0151510129580501", Number, 0x1.440f83bf449fep+6),   // straight: ...9fd
    accepted("0.783294843647450334", Number, 0x1.910c05912eb60p-1),  // straight: ...b61
    accepted("9007199254740993", Number, 0x1p+53),  // ties to even in the second step
    accepted("9007199254740995", Number, 0x1.0000000000002p+53),
    accepted("199377E20", Number, 0x1.07df8e1f9d21cp+84),  // an exact 64-bit tie; straight: ...21d
    accepted("544790186994220360E57", Number, 0x1.34571f1fd42a2p+248),     // straight: ...2a3
    accepted("-422761719169973715E230", Number, -0x1.82f8c0218c7d8p+822),  // straight: ...7d9
    accepted("401093512639850430E-329", Number, 0x0.000bd0461587cp-1022),  // straight: ...87d
    accepted("662278449005084940E-330", Number, 0x0.0001f35cd901cp-1022),  // straight: ...01b

    // The largest double: reaching it in the 64-bit intermediate is an
    // overflow, although 179769313486231571E291 is nearer to it than to 2^1024.
    accepted("1.7976931348623157E308", Number, DBL_MAX),
    accepted("179769313486231570E291", Number, DBL_MAX),
    refused("179769313486231571E291", Number, kOverflow),
    refused("-179769313486231571E291", Number, kOverflow),
    refused("1E309", Number, kOverflow),

    // Subnormal doubles and the way to zero.
    accepted("2.2250738585072014E-308", Number, DBL_MIN),
    accepted("2.2250738585072011E-308", Number, 0x0.fffffffffffffp-1022),
    accepted("4.9406564584124654E-324", Number, 0x0.0000000000001p-1022),
    accepted("247032822920623273E-341", Number, 0x0.0000000000001p-1022),
    accepted("247032822920623272E-341", Number, 0),  // just under half the smallest subnormal
    accepted("-1E-330", Number, 0),

    // Radix form.
    accepted("&HFF", Number, 255),
    accepted("&HFFFF", Number, -1),
    accepted("&H8000", Number, -32768),
    accepted("&h10", Number, 16),
    accepted("&H10000", Number, 65536),
    accepted("&HFFFFFFFF", Number, -1),
    accepted("&H80000000", Number, -2147483648.0),
    accepted("&H-1F", Number, -31),
    accepted("&H-8000", Number, -32768),
    accepted("&H-FFFFFFFF", Number, 1),
    accepted("&H+ff", Number, 255),
    accepted("&17", Number, 15),
    accepted("&o17", Number, 15),
    accepted("&O-17", Number, -15),
    accepted("&37777777777", Number, -1),
    accepted("&", Number, 0),
    accepted("&H", Number, 0),
    accepted("&H-", Number, 0),
    accepted("  &HFF  ", Number, 255),
    accepted("&H000000001", Number, 1),
    refused("&H 1F", Number, kRedo),  // no blanks inside a radix number
    refused("&HFF %", Number, kRedo),
    refused("&18", Number, kRedo),  // 8 is no octal digit
    refused("&HFG", Number, kRedo),
    refused("&H123456789", Number, kOverflow),   // the ninth digit does not fit 32 bits
    refused("&40000000000", Number, kOverflow),  // nor the eleventh octal one here (2^32)
    refused("&H1234567890", Number, kRedo),      // and the digits after it are left over
    accepted("&HFFFF", Integer, -1),
    refused("&H10000", Integer, kOverflow),

    // Type suffixes.
    accepted("5%", Number, 5),
    accepted("5 %", Number, 5),
    accepted("-32768%", Number, -32768),
    accepted("%", Number, 0),  // no point, no exponent: a whole number
    refused("5.5%", Number, kMismatch),
    refused("5.%", Number, kMismatch),
    refused("1E2%", Number, kMismatch),
    refused("40000%", Number, kMismatch),
    refused("32768%", Number, kMismatch),
    refused("1E400%", Number, kMismatch),  // the suffix rule is judged before the overflow
    refused("1E400x", Number, kRedo),      // and the line's shape before both
    refused("5.5%x", Number, kRedo),
    refused("5%%", Number, kRedo),
    accepted("5! ", Number, 5),
    accepted("5#", Number, 5),
    accepted("1.5#", Number, 1.5),
    accepted("40000&", Single, 40000),
    refused("40000&", Integer, kOverflow),
    accepted("2147483647&", Number, 2147483647),
    accepted("-2147483648&", Number, -2147483648.0),
    refused("2147483648&", Number, kMismatch),
    refused("2.5&", Number, kMismatch),
    accepted("&HFFFF&", Number, 65535),
    refused("&HFFFF&", Integer, kOverflow),
    accepted("&H-80000000&", Number, -2147483648.0),
    refused("&H80000000&", Number, kMismatch),
    refused("&HFFFFFFFF&", Number, kMismatch),
    accepted("&HFFFF%", Number, -1),
    refused("&H10000%", Number, kMismatch),
    refused("&H-FFFF%", Number, kMismatch),
    accepted("&HFF!", Number, 255),
    accepted("&&", Number, 0),

    // Integer questions: round half to even, then -32768 to 32767.
    accepted("2.5", Integer, 2),
    accepted("3.5", Integer, 4),
    accepted("-2.5", Integer, -2),
    accepted("0.5", Integer, 0),
    accepted("-0.5", Integer, 0),
    accepted("1.5", Integer, 2),
    accepted("0.5000001", Integer, 1),
    accepted("1E4", Integer, 10000),
    accepted("32767", Integer, 32767),
    accepted("-32768", Integer, -32768),
    accepted("32767.49", Integer, 32767),
    accepted("-32768.5", Integer, -32768),
    refused("32768", Integer, kOverflow),
    refused("-32769", Integer, kOverflow),
    refused("32767.5", Integer, kOverflow),
    refused("-32768.51", Integer, kOverflow),
    refused("1E400", Integer, kOverflow),
    refused("1.5x", Integer, kRedo),

    // Single questions: nearest single, ties to even; overflow where that is
    // beyond the largest finite single.
    refused("1E39", Single, kOverflow),
    refused("1E400", Single, kOverflow),
    accepted("1E-50", Single, 0),
    accepted("-1E-50", Single, 0),  // plus zero: compared bit for bit
    accepted("3.4E38", Single, 0x1.ff933cp+127),
    accepted("3.40282356E38", Single, FLT_MAX),
    accepted("3.4028235677973362E38", Single, FLT_MAX),    // the double just under the halfway
    refused("3.40282356779733661E38", Single, kOverflow),  // the halfway: the tie goes to 2^128
    refused("3.40282357E38", Single, kOverflow),
    refused("-3.40282357E38", Single, kOverflow),
    accepted("1.4E-45", Single, 0x1p-149),
    accepted("7E-46", Single, 0),  // under half the smallest subnormal single
    accepted("7.1E-46", Single, 0x1p-149),
    accepted("0.1", Single, 0x1.99999ap-4),
    accepted("-12.75", Single, -12.75),

    // Text answers.
    text("  abc  ", "abc"),
    text("a  b", "a  b"),
    text("MiXeD 12", "MiXeD 12"),
    text(R"(  " a, b "  )", " a, b "),
    text(R"("open, to the end )", "open, to the end "),
    text(R"("")", ""),
    text(R"(a"b")", R"(a"b")"),
    text("\tx\t", "\tx\t"),
    text("\xe9\x01\xff", "\xe9\x01\xff"),
    refused("a,b", Text, kRedo),
    refused("a ,", Text, kRedo),
    refused(",", Text, kRedo),
    refused(R"("x"y)", Text, kRedo),
    refused(R"("x",)", Text, kRedo),
};

std::uint64_t doubleBits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}
std::uint32_t singleBits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TEST(AnswerReadingTest, ReadsEveryTableCase) {
  for (const ReadingCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "answer [" << c.line << "]");
    switch (c.question) {
      case Text: {
        const TextReading reading = readTextAnswer(c.line);
        EXPECT_EQ(reading.refusal, c.refusal);
        if (c.refusal == kOk) {
          EXPECT_EQ(reading.value, c.text);
        }
        break;
      }
      case Number: {
        const NumberReading reading = readNumberAnswer(c.line);
        EXPECT_EQ(reading.refusal, c.refusal);
        if (c.refusal == kOk) {
          EXPECT_EQ(doubleBits(reading.value), doubleBits(c.number));
        }
        break;
      }
      case Single: {
        const SingleReading reading = readSingleAnswer(c.line);
        EXPECT_EQ(reading.refusal, c.refusal);
        if (c.refusal == kOk) {
          EXPECT_EQ(singleBits(reading.value), singleBits(static_cast<float>(c.number)));
        }
        break;
      }
      case Integer: {
        const IntegerReading reading = readIntegerAnswer(c.line);
        EXPECT_EQ(reading.refusal, c.refusal);
        if (c.refusal == kOk) {
          EXPECT_EQ(reading.value, static_cast<std::int16_t>(c.number));
        }
        break;
      }
    }
  }
}

TEST(AnswerReadingTest, MarksWholeNumbers) {
  EXPECT_TRUE(readNumberAnswer("-12 345").wholeNumber);
  EXPECT_TRUE(readNumberAnswer("&O7").wholeNumber);
  EXPECT_FALSE(readNumberAnswer("12.").wholeNumber);
  EXPECT_FALSE(readNumberAnswer("12E0").wholeNumber);
}

// Double rounding cases on the exact path also where readNumberAnswer takes
// the extended one (|exponent| <= 27).
TEST(AnswerReadingTest, ExactPathRoundsTwiceForSmallExponents) {
  struct Case {
    std::uint64_t significand;
    int exponent;
    double expected;
  };
  constexpr Case kSmallExponentCases[] = {
      {810151510129580501, -16, 0x1.440f83bf449fep+6},
      {783294843647450334, -18, 0x1.910c05912eb60p-1},
      {106998701236025342, -16, 0x1.566556078a406p+3},
      {578833447978142882, 12, 0x1.d393f3969091ap+98},
      {171844390041358078, -6, 0x1.4015ca64cadd6p+37},
      {311263399967128831, 19, 0x1.2bbc5a3262bd0p+121},
      {199377, 20, 0x1.07df8e1f9d21cp+84},  // the 64-bit step meets an exact tie
  };
  for (const Case& c : kSmallExponentCases) {
    const DecimalValue value = roundDecimalEmulated(c.significand, c.exponent);
    EXPECT_FALSE(value.overflow);
    EXPECT_EQ(doubleBits(value.magnitude), doubleBits(c.expected))
        << c.significand << "E" << c.exponent;
  }
}

#ifdef PLACEGEN_NATIVE_DECIMAL
// An 18-digit decimal nearest to the long double x (18 significant digits,
// correctly rounded by the C library), as significand and exponent.
void decimalNear(long double x, std::uint64_t& significand, int& exponent) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17Le", x);  // d.ddddddddddddddddde+xx
  significand = 0;
  for (const char* c = text; *c != 'e'; ++c) {
    if (*c != '.') significand = significand * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  exponent = std::atoi(std::strchr(text, 'e') + 1) - 17;
}
#endif

// Only a build with a long double of a 64-bit significand has both paths.
#ifdef PLACEGEN_NATIVE_DECIMAL
TEST(AnswerReadingTest, NativePathAgreesWithEmulatedPath) {
  std::mt19937_64 random(0x5eed);
  std::uniform_int_distribution<int> exponents(-kNativePowerMax, kNativePowerMax);
  std::uniform_int_distribution<int> lengths(1, 18);
  for (int i = 0; i < 40000; ++i) {
    // Any significand of any length.
    std::uint64_t limit = 1;
    for (int digits = lengths(random); digits > 0; --digits) limit *= 10;
    const std::uint64_t significand = random() % limit;
    const int exponent = exponents(random);
    ASSERT_EQ(doubleBits(roundDecimalNative(significand, exponent).magnitude),
              doubleBits(roundDecimalEmulated(significand, exponent).magnitude))
        << significand << "E" << exponent;
  }
  // Decimals next to a halfway point between two doubles, where the two
  // roundings decide the result.
  std::uniform_real_distribution<double> mantissas(1, 2);
  std::uniform_int_distribution<int> binaryExponents(-30, 89);
  for (int i = 0; i < 40000; ++i) {
    const double below = std::ldexp(mantissas(random), binaryExponents(random));
    const long double halfway =
        (static_cast<long double>(below) + std::nextafter(below, DBL_MAX)) / 2;
    std::uint64_t significand = 0;
    int exponent = 0;
    decimalNear(halfway, significand, exponent);
    if (exponent < -kNativePowerMax || exponent > kNativePowerMax) continue;
    ASSERT_EQ(doubleBits(roundDecimalNative(significand, exponent).magnitude),
              doubleBits(roundDecimalEmulated(significand, exponent).magnitude))
        << significand << "E" << exponent;
  }
}
#endif

}  // namespace
}  // namespace placegen
