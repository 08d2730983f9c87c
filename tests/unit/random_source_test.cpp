/*
 * Pins the random numbers down bit for bit, from a time of day to the values drawn.
 * timeOfDaySeconds turns the time into a single, seed folds that number into the upper 16 bits of
 * a 24-bit state, and draw steps the state and returns it as a fraction. The state carries over
 * from draw to draw, so a list of expected draws holds only in its order. Floats are compared
 * exactly, with no tolerance.
 */
#include "values/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "memory_platform.h"

namespace placegen {
namespace {

// The single nearest to n / 100, from integers alone.
float nearestSingleToHundredths(std::uint64_t n) {
  if (n == 0) return 0.0f;
  // Scales n until the quotient fills a single's 24 bits, at least 2^23 and below 2^24. For n = 1
  // the shift ends at 30: 2^30 / 100 gives 10737418, remainder 24. Zero would never get there,
  // hence the early return.
  int shift = 0;
  while (((n << shift) / 100) < (std::uint64_t{1} << 23)) ++shift;
  const std::uint64_t scaled = n << shift;
  std::uint64_t m = scaled / 100;
  const std::uint64_t remainder = scaled % 100;
  // Rounds half to even: more than half goes up, exactly half only from an odd m.
  if (2 * remainder > 100 || (2 * remainder == 100 && (m & 1) != 0)) ++m;
  return static_cast<float>(std::ldexp(static_cast<double>(m), -shift));
}

TEST(RandomSourceTest, SeedingExampleDraws) {
  MemoryPlatform platform;
  platform.clock = TimeOfDay{12, 34, 56, 53};
  RandomSource random;
  const float time = timeOfDaySeconds(platform.localTimeOfDay());
  EXPECT_EQ(time, 45296.53125f);
  seed(random, time);
  ASSERT_EQ(random.state, 0x5EF700u);

  struct Row {
    std::uint32_t state;
    float value;
  };
  const Row rows[] = {
      {0x42B9C3, 0.2606469988822937f},  {0x0A3D7A, 0.0400005578994751f},
      {0x8B4E55, 0.5441640019416809f},  {0xF147C4, 0.9425013065338135f},
      {0xB3D777, 0.7025064826011658f},  {0x7EB45E, 0.4949396848678589f},
      {0x1679A9, 0.08779388666152954f}, {0xD615C8, 0.8362698554992676f},
  };
  for (const Row& row : rows) {
    const float value = draw(random);
    EXPECT_EQ(random.state, row.state);
    EXPECT_EQ(value, row.value) << std::hex << row.state;
    // A 24-bit state fits a single's significand, so scaling by 2^-24 loses nothing.
    EXPECT_EQ(static_cast<double>(value), row.state * 0x1p-24) << std::hex << row.state;
  }
}

TEST(RandomSourceTest, FirstDrawWithoutSeeding) {
  RandomSource random;
  EXPECT_EQ(draw(random), 0.7055475115776062f);
  EXPECT_EQ(random.state, 0xB49EC3u);
}

TEST(RandomSourceTest, SeedReplacesTheUpperSixteenBits) {
  struct Row {
    std::uint32_t before;
    double value;
    std::uint32_t after;
  };
  // The upper 32 bits of the double's pattern are split into two 16-bit words and XORed:
  // 45296.53125 starts 0x40E61E11, and 0x40E6 ^ 0x1E11 is 0x5EF7. The state's low byte, such as
  // 0xAB, stays.
  const Row rows[] = {
      {327680, 0.0, 0},
      {0x1234AB, 0.0, 0xAB},
      {0x1234AB, 45296.53125, 0x5EF7AB},
      // The low 32 bits of the pattern play no part.
      {0x1234AB, std::nextafter(45296.53125, 1e9), 0x5EF7AB},
      {0, -1.0, 0xBFF000},  // 0xBFF0 ^ 0x0000
      {0xFF, -0.0, 0x8000FF},
  };
  for (const Row& row : rows) {
    RandomSource random{row.before};
    seed(random, row.value);
    EXPECT_EQ(random.state, row.after) << row.value;
  }
}

TEST(RandomSourceTest, SeedFromTheClock) {
  struct Row {
    TimeOfDay time;
    float seconds;
    std::uint32_t state;
  };
  // Near 45296 the last bit that counts is worth 1/32 second, so .53 and .56 seed alike, while .57
  // lies past .5625 and does not.
  const Row rows[] = {
      {{12, 34, 56, 53}, 45296.53125f, 0x5EF700},
      {{12, 34, 56, 56}, 45296.55859375f, 0x5EF700},
      {{12, 34, 56, 57}, 45296.5703125f, 0x5EF400},
      {{0, 0, 0, 0}, 0.0f, 0},
      {{0, 0, 0, 1}, 0.009999999776482582f, 0x456500},
      {{18, 12, 16, 0}, 65536.0f, 0x40F000},
      {{23, 59, 59, 99}, 86399.9921875f, 0x570A00},
  };
  for (const Row& row : rows) {
    const float seconds = timeOfDaySeconds(row.time);
    EXPECT_EQ(seconds, row.seconds) << row.time.hours << ":" << row.time.hundredths;
    RandomSource random;
    seed(random, seconds);
    EXPECT_EQ(random.state, row.state) << row.time.hours << ":" << row.time.hundredths;
  }
  // Midnight starts from state 0.
  RandomSource random;
  seed(random, timeOfDaySeconds(TimeOfDay{0, 0, 0, 0}));
  EXPECT_EQ(draw(random), 0.7641412615776062f);
}

TEST(RandomSourceTest, TimeOfDayIsTheNearestSingleForEveryHundredth) {
  for (int n = 0; n < 8640000; ++n) {
    // For example, 4529653 splits into 12:34:56.53.
    const TimeOfDay time{n / 360000, n / 6000 % 60, n / 100 % 60, n % 100};
    const float seconds = timeOfDaySeconds(time);
    if (seconds != nearestSingleToHundredths(static_cast<std::uint64_t>(n))) {
      ADD_FAILURE() << n << " hundredths gave " << seconds;
      return;
    }
  }
}

}  // namespace
}  // namespace placegen
