// The number text form against the standard library's seven-digit
// conversions, on the same inputs: random finite bit patterns, and tenths
// t / 10 with |t| up to 10^7 (the values the list file writes). One
// iteration converts one value.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "values/number_text.h"

namespace {

constexpr std::size_t kInputCount = 4096;  // a power of two, for the index mask

std::vector<float> randomFiniteSingles() {
  // The fixed seed makes the engine give the same sequence on every run, so timings are taken on
  // the same inputs.
  std::mt19937 random(1);
  std::vector<float> values;
  while (values.size() < kInputCount) {
    const auto bits = static_cast<std::uint32_t>(random());
    // An exponent field of all ones means infinity or NaN; such patterns are dropped and redrawn,
    // while zeros and subnormals stay in.
    if ((bits & 0x7f80'0000) != 0x7f80'0000) values.push_back(std::bit_cast<float>(bits));
  }
  return values;
}

std::vector<float> randomTenths() {
  std::mt19937 random(2);
  std::uniform_int_distribution<int> tenths(-10'000'000, 10'000'000);
  std::vector<float> values;
  while (values.size() < kInputCount) {
    // Dividing in double and then narrowing gives the single nearest the tenth: 1234567 becomes
    // 123456.7, stored as 123456.703125, which seven digits show as 123456.7 again.
    values.push_back(static_cast<float>(static_cast<double>(tenths(random)) / 10.0));
  }
  return values;
}

// `values` must hold at least kInputCount elements, since the mask lets the index reach 4095
// before 4096 wraps to 0.
template <class Convert>
void convertEach(benchmark::State& state, const std::vector<float>& values, Convert convert) {
  char text[32];
  std::size_t index = 0;
  for (auto _ : state) {
    // Handing the returned length to DoNotOptimize keeps the compiler from dropping the conversion
    // as unused.
    benchmark::DoNotOptimize(convert(values[index++ & (kInputCount - 1)], text));
    benchmark::ClobberMemory();
  }
}

std::size_t viaNumberText(float value, char* text) {
  return placegen::formatNumberText(value, text);
}

std::size_t viaToChars(float value, char* text) {
  // to_chars writes no terminating zero, so the length comes from the end pointer; at seven digits
  // the longest text, such as -1.234567e-38, fits well within 32 bytes.
  return static_cast<std::size_t>(
      std::to_chars(text, text + 32, value, std::chars_format::general, 7).ptr - text);
}

std::size_t viaSnprintf(float value, char* text) {
  return static_cast<std::size_t>(std::snprintf(text, 32, "%.7G", static_cast<double>(value)));
}

// Built during static initialisation, so generating the inputs falls outside the timed loops.
const std::vector<float> kRandomBits = randomFiniteSingles();
const std::vector<float> kTenths = randomTenths();

void formatNumberText_randomBits(benchmark::State& state) {
  convertEach(state, kRandomBits, viaNumberText);
}
void toChars_randomBits(benchmark::State& state) {
  convertEach(state, kRandomBits, viaToChars);
}
void snprintf_randomBits(benchmark::State& state) {
  convertEach(state, kRandomBits, viaSnprintf);
}
void formatNumberText_tenths(benchmark::State& state) {
  convertEach(state, kTenths, viaNumberText);
}
void toChars_tenths(benchmark::State& state) {
  convertEach(state, kTenths, viaToChars);
}
void snprintf_tenths(benchmark::State& state) {
  convertEach(state, kTenths, viaSnprintf);
}

BENCHMARK(formatNumberText_randomBits);
BENCHMARK(toChars_randomBits);
BENCHMARK(snprintf_randomBits);
BENCHMARK(formatNumberText_tenths);
BENCHMARK(toChars_tenths);
BENCHMARK(snprintf_tenths);

}  // namespace
