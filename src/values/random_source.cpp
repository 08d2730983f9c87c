// The 24-bit linear congruential generator and its seeding from the clock.
#include "values/random_source.h"

#include <bit>

namespace placegen {

namespace {

constexpr std::uint32_t kMultiplier = 16598013;  // 0xFD43FD
constexpr std::uint32_t kIncrement = 12820163;   // 0xC39EC3
constexpr std::uint32_t kStateMask = 0xFFFFFF;   // the state is 24 bits
constexpr float kStateScale = 0x1p-24f;          // one draw step: 2^-24

}  // namespace

float draw(RandomSource& random) {
  // The low 24 bits of the 32-bit wrap-around product and sum are those of
  // the full 48-bit result.
  random.state = (random.state * kMultiplier + kIncrement) & kStateMask;
  // Exact: the state has 24 bits and the scale is a power of two.
  return static_cast<float>(random.state) * kStateScale;
}

void seed(RandomSource& random, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint32_t upperHalf = static_cast<std::uint32_t>(bits >> 32);
  const std::uint32_t mixed = ((upperHalf >> 16) ^ upperHalf) & 0xFFFF;
  random.state = (mixed << 8) | (random.state & 0xFF);
}

float timeOfDaySeconds(const TimeOfDay& time) {
  const int hundredths =
      ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 100 + time.hundredths;
  // hundredths is below 2^24, so it converts exactly, and the division rounds
  // once, to the nearest single.
  return static_cast<float>(hundredths) / 100.0f;
}

}  // namespace placegen
