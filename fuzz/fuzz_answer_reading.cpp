// Arbitrary bytes read as an answer of each type. What must hold whatever
// the bytes are:
//   - a refused line carries no value (the value is handed back only for an
//     accepted line);
//   - an accepted text is a piece of the line, so never longer than it;
//   - an accepted number is finite, a whole number has no fraction, and zero
//     is never minus zero;
//   - the single and integer readings agree with the number reading: the same
//     refusal when it refuses, otherwise its nearest single (finite, else
//     "Overflow") and its nearest whole number, half to even (in the 16-bit
//     range, else "Overflow").
// The first bytes also pick a significand and an exponent on which the two
// paths that form a decimal value (native, on the hardware's extended
// precision, and emulated, in integer arithmetic) must agree.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "values/answer_reading.h"
#include "values/exact_decimal.h"

namespace {

using placegen::Refusal;

void require(bool condition) {
  if (!condition) std::abort();
}

bool sameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkText(std::string_view line) {
  const placegen::TextReading text = placegen::readTextAnswer(line);
  require(text.refusal == Refusal::None || text.refusal == Refusal::RedoFromStart);
  if (text.refusal != Refusal::None) {
    require(text.value.empty());
    return;
  }
  require(text.value.size() <= line.size());
  require(line.find(text.value) != std::string_view::npos);
}

void checkNumber(const placegen::NumberReading& number) {
  if (number.refusal != Refusal::None) {
    require(number.value == 0 && !number.wholeNumber);
    return;
  }
  require(std::isfinite(number.value));
  require(!(number.value == 0 && std::signbit(number.value)));
  if (number.wholeNumber) require(std::trunc(number.value) == number.value);
}

void checkSingle(std::string_view line, const placegen::NumberReading& number) {
  const placegen::SingleReading single = placegen::readSingleAnswer(line);
  if (number.refusal != Refusal::None) {
    require(single.refusal == number.refusal && single.value == 0);
    return;
  }
  // The hardware's own conversion, to nearest with ties to even.
  const volatile float nearest = static_cast<float>(number.value);
  if (std::isinf(nearest)) {
    require(single.refusal == Refusal::Overflow && single.value == 0);
    return;
  }
  require(single.refusal == Refusal::None);
  // A tiny value may become 0, never minus 0.
  require(single.value == nearest && !(single.value == 0 && std::signbit(single.value)));
}

void checkInteger(std::string_view line, const placegen::NumberReading& number) {
  const placegen::IntegerReading integer = placegen::readIntegerAnswer(line);
  if (number.refusal != Refusal::None) {
    require(integer.refusal == number.refusal && integer.value == 0);
    return;
  }
  // nearbyint rounds in the default mode: to nearest, a half to even.
  const double whole = std::nearbyint(number.value);
  if (whole < -32768 || whole > 32767) {
    require(integer.refusal == Refusal::Overflow && integer.value == 0);
    return;
  }
  require(integer.refusal == Refusal::None);
  require(integer.value == static_cast<std::int16_t>(whole));
}

// Significand below 10^18 and an exponent from the first ten bytes.
void checkDecimalPaths(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint64_t kSignificandLimit = 1'000'000'000'000'000'000ULL;
  constexpr int kExponentSpan = 700;  // beyond the double range both ways
  if (size < 10) return;
  std::uint64_t significand = 0;
  std::memcpy(&significand, data, sizeof significand);
  significand %= kSignificandLimit;
  const int exponent = (data[8] | data[9] << 8) % (2 * kExponentSpan + 1) - kExponentSpan;
  const placegen::DecimalValue emulated = placegen::roundDecimalEmulated(significand, exponent);
  const placegen::DecimalValue chosen = placegen::roundDecimal(significand, exponent);
  require(emulated.overflow == chosen.overflow && sameDouble(emulated.magnitude, chosen.magnitude));
  require(emulated.magnitude >= 0 && std::isfinite(emulated.magnitude));
  require(!emulated.overflow || emulated.magnitude == 0);
#ifdef PLACEGEN_NATIVE_DECIMAL
  if (exponent >= -placegen::kNativePowerMax && exponent <= placegen::kNativePowerMax) {
    const placegen::DecimalValue native = placegen::roundDecimalNative(significand, exponent);
    require(emulated.overflow == native.overflow &&
            sameDouble(emulated.magnitude, native.magnitude));
  }
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  checkText(line);
  const placegen::NumberReading number = placegen::readNumberAnswer(line);
  checkNumber(number);
  checkSingle(line, number);
  checkInteger(line, number);
  checkDecimalPaths(data, size);
  return 0;
}
