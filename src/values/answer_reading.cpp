#include "values/answer_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "values/exact_decimal.h"
#include "values/single_range.h"

// An answer that breaks several rules gets one refusal, found in this order:
//   1. the shape of the line: characters left over after the value (a comma,
//      a second point, a sign after the mantissa, ...) -> RedoFromStart;
//   2. a type suffix whose rule the number does not meet -> TypeMismatch;
//   3. a value beyond the double, or beyond the target type -> Overflow.
// So "1E400%" is a type mismatch (it is no whole number, whatever its size)
// and "1E400x" is only "Redo from start": the line is judged as written before
// any value is formed from it.

namespace placegen {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "the readings are defined in IEEE-754 single and double");

namespace {

// Only the space character counts as a blank.
constexpr char kBlank = ' ';
constexpr char kQuote = '"';
constexpr char kComma = ',';

constexpr int kSignificantDigitsMax = 18;
constexpr int kExponentCap = 32767;

constexpr std::uint32_t kUnsigned16Max = 65535;

bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view line, std::size_t position) {
  while (position < line.size() && line[position] == kBlank) ++position;
  return position;
}

bool onlyBlanksFrom(std::string_view line, std::size_t position) {
  return skipBlanks(line, position) == line.size();
}

// The byte at position, or 0 past the end (0 starts no part of a number).
char byteAt(std::string_view line, std::size_t position) {
  return position < line.size() ? line[position] : '\0';
}

enum class TypeSuffix { None, Integer, Long, Single, Double };  // none, %, &, !, #

TypeSuffix typeSuffixOf(char c) {
  switch (c) {
    case '%':
      return TypeSuffix::Integer;
    case '&':
      return TypeSuffix::Long;
    case '!':
      return TypeSuffix::Single;
    case '#':
      return TypeSuffix::Double;
    default:
      return TypeSuffix::None;
  }
}

bool fitsInteger16(double value) {
  return value >= -32768.0 && value <= 32767.0;
}

bool fitsInteger32(double value) {
  return value >= -2147483648.0 && value <= 2147483647.0;
}

// The suffix rules of % and & for a number of the given kind and value.
bool suffixAccepts(TypeSuffix suffix, bool wholeNumber, double value) {
  switch (suffix) {
    case TypeSuffix::Integer:
      return wholeNumber && fitsInteger16(value);
    case TypeSuffix::Long:
      return wholeNumber && fitsInteger32(value);
    default:
      return true;
  }
}

NumberReading refusedNumber(Refusal refusal) {
  NumberReading reading;
  reading.refusal = refusal;
  return reading;
}

// The parts of a decimal number as written; blanks inside are skipped.
struct DecimalNumber {
  bool negative = false;
  std::uint64_t significand = 0;  // the first 18 significant digits
  int decimalExponent = 0;        // from the point, the digits past 18, and the exponent
  bool wholeNumber = true;        // no point and no exponent letter
  std::size_t end = 0;            // the first byte after the number
};

// Exponent digits with blanks skipped; the magnitude stops growing at 32767.
std::size_t scanExponent(std::string_view line, std::size_t position, int& exponent) {
  bool negative = false;
  position = skipBlanks(line, position);
  if (byteAt(line, position) == '+' || byteAt(line, position) == '-') {
    negative = line[position] == '-';
    position = skipBlanks(line, position + 1);
  }
  int magnitude = 0;
  for (; isDecimalDigit(byteAt(line, position)); position = skipBlanks(line, position + 1)) {
    magnitude = magnitude * 10 + (line[position] - '0');
    if (magnitude > kExponentCap) magnitude = kExponentCap;
  }
  exponent = negative ? -magnitude : magnitude;
  return position;
}

DecimalNumber scanDecimal(std::string_view line, std::size_t position) {
  DecimalNumber number;
  position = skipBlanks(line, position);
  if (byteAt(line, position) == '+' || byteAt(line, position) == '-') {
    number.negative = line[position] == '-';
    position = skipBlanks(line, position + 1);
  }
  // Mantissa. Leading zeros only move the point; digits past the 18th are
  // read as zeros, which move it too when they stand before the point.
  int significantDigits = 0;
  bool afterPoint = false;
  for (;; position = skipBlanks(line, position + 1)) {
    const char c = byteAt(line, position);
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      number.wholeNumber = false;
      continue;
    }
    if (!isDecimalDigit(c)) break;
    if (significantDigits == 0 && c == '0') {
      if (afterPoint) --number.decimalExponent;
    } else if (significantDigits < kSignificantDigitsMax) {
      number.significand = number.significand * 10 + static_cast<std::uint64_t>(c - '0');
      ++significantDigits;
      if (afterPoint) --number.decimalExponent;
    } else if (!afterPoint) {
      ++number.decimalExponent;
    }
  }
  // Exponent: E or D in either case. A sign without the letter is no exponent
  // and is left where it is.
  const char letter = byteAt(line, position);
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
    number.wholeNumber = false;
    int exponent = 0;
    position = scanExponent(line, position + 1, exponent);
    number.decimalExponent += exponent;
  }
  number.end = position;
  return number;
}

NumberReading readDecimalNumber(std::string_view line, std::size_t position) {
  const DecimalNumber number = scanDecimal(line, position);
  const TypeSuffix suffix = typeSuffixOf(byteAt(line, number.end));
  const std::size_t afterSuffix = number.end + (suffix == TypeSuffix::None ? 0 : 1);
  if (!onlyBlanksFrom(line, afterSuffix)) return refusedNumber(Refusal::RedoFromStart);

  // A mantissa without a non-zero digit is 0 whatever the exponent, and a
  // minus zero is plus zero.
  const DecimalValue value = roundDecimal(number.significand, number.decimalExponent);
  const double signedValue =
      number.negative && value.magnitude != 0 ? -value.magnitude : value.magnitude;
  // A whole number has at most 255 digits and never overflows, so its value
  // is there for the suffix rules.
  if (!suffixAccepts(suffix, number.wholeNumber, signedValue)) {
    return refusedNumber(Refusal::TypeMismatch);
  }
  if (value.overflow) return refusedNumber(Refusal::Overflow);
  NumberReading reading;
  reading.value = signedValue;
  reading.wholeNumber = number.wholeNumber;
  return reading;
}

// The radix form, from the byte after "&": &H hexadecimal, &O octal, and "&"
// with anything else octal directly. No blanks are skipped inside.
NumberReading readRadixNumber(std::string_view line, std::size_t position) {
  std::uint32_t base = 8;
  const char prefix = byteAt(line, position);
  if (prefix == 'H' || prefix == 'h') {
    base = 16;
    ++position;
  } else if (prefix == 'O' || prefix == 'o') {
    ++position;
  }
  bool negative = false;
  if (byteAt(line, position) == '+' || byteAt(line, position) == '-') {
    negative = line[position] == '-';
    ++position;
  }
  // Up to 32 unsigned bits. The digit that would not fit ends the number and
  // is taken with it; any digits after it are left over (Redo from start).
  // Alone at the end, such a number is too large to read: "Overflow".
  std::uint32_t magnitude = 0;
  bool tooLarge = false;
  for (; position < line.size(); ++position) {
    const char c = line[position];
    std::uint32_t digit = base;
    if (isDecimalDigit(c)) {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (digit >= base) break;
    if (magnitude > (std::numeric_limits<std::uint32_t>::max() - digit) / base) {
      tooLarge = true;
      ++position;
      break;
    }
    magnitude = magnitude * base + digit;
  }
  const TypeSuffix suffix = typeSuffixOf(byteAt(line, position));
  const std::size_t afterSuffix = position + (suffix == TypeSuffix::None ? 0 : 1);
  if (!onlyBlanksFrom(line, afterSuffix)) return refusedNumber(Refusal::RedoFromStart);
  if (tooLarge) return refusedNumber(Refusal::Overflow);

  const std::int64_t signedMagnitude =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  double value = 0;
  if (suffix == TypeSuffix::Long) {
    // "&" judges and keeps the unsigned value with its sign: &HFFFF& is 65535.
    value = static_cast<double>(signedMagnitude);
  } else if (!negative && magnitude <= kUnsigned16Max) {
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(magnitude));
  } else {
    // The signed value modulo 2^32, as a two's-complement 32-bit number.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(signedMagnitude));
  }
  if (!suffixAccepts(suffix, true, value)) return refusedNumber(Refusal::TypeMismatch);
  NumberReading reading;
  reading.value = value;
  reading.wholeNumber = true;
  return reading;
}

// Rounding to the nearest whole number, a half to the even neighbour, for
// |value| < 2^52, where value - floor(value) is exact.
double roundHalfToEven(double value) {
  double whole = static_cast<double>(static_cast<std::int64_t>(value));
  if (whole > value) whole -= 1;  // the conversion cut towards zero
  const double fraction = value - whole;
  const bool wholeIsOdd = static_cast<std::int64_t>(whole) % 2 != 0;
  if (fraction > 0.5 || (fraction == 0.5 && wholeIsOdd)) whole += 1;
  return whole;
}

}  // namespace

TextReading readTextAnswer(std::string_view line) {
  TextReading reading;
  const std::size_t start = skipBlanks(line, 0);
  std::size_t afterText = line.size();
  if (byteAt(line, start) == kQuote) {
    // Quoted: up to the next quote, or to the end of the line without one.
    const std::size_t closing = line.find(kQuote, start + 1);
    const std::size_t textEnd = closing == std::string_view::npos ? line.size() : closing;
    reading.value = std::string(line.substr(start + 1, textEnd - start - 1));
    if (closing != std::string_view::npos) afterText = closing + 1;
  } else {
    // Unquoted: up to the first comma, without the blanks that end it.
    afterText = std::min(line.find(kComma, start), line.size());
    std::size_t textEnd = afterText;
    while (textEnd > start && line[textEnd - 1] == kBlank) --textEnd;
    reading.value = std::string(line.substr(start, textEnd - start));
  }
  // Only blanks may follow; a comma would start a second value.
  if (!onlyBlanksFrom(line, afterText)) {
    reading.value.clear();
    reading.refusal = Refusal::RedoFromStart;
  }
  return reading;
}

NumberReading readNumberAnswer(std::string_view line) {
  const std::size_t start = skipBlanks(line, 0);
  if (byteAt(line, start) == '&') return readRadixNumber(line, start + 1);
  return readDecimalNumber(line, start);
}

SingleReading readSingleAnswer(std::string_view line) {
  SingleReading reading;
  const NumberReading number = readNumberAnswer(line);
  if (number.refusal != Refusal::None) {
    reading.refusal = number.refusal;
    return reading;
  }
  if (number.value >= kSingleOverflowThreshold || number.value <= -kSingleOverflowThreshold) {
    reading.refusal = Refusal::Overflow;
    return reading;
  }
  // Nearest single, ties to even; a tiny value may become 0, never minus 0.
  const float value = static_cast<float>(number.value);
  reading.value = value == 0 ? 0.0f : value;
  return reading;
}

IntegerReading readIntegerAnswer(std::string_view line) {
  IntegerReading reading;
  const NumberReading number = readNumberAnswer(line);
  if (number.refusal != Refusal::None) {
    reading.refusal = number.refusal;
    return reading;
  }
  // Ties to even: -32768.5 still gives -32768, while 32767.5 gives 32768.
  if (!(number.value >= -32768.5 && number.value < 32767.5)) {
    reading.refusal = Refusal::Overflow;
    return reading;
  }
  reading.value = static_cast<std::int16_t>(roundHalfToEven(number.value));
  return reading;
}

}  // namespace placegen
