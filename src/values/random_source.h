// The program's one pseudo-random generator: a 24-bit linear congruential
// generator giving singles in [0, 1).
#pragma once

#include <cstdint>

#include "values/time_of_day.h"

namespace placegen {

struct RandomSource {
  std::uint32_t state = 327680;  // 0x050000 at program start
};

// Steps the generator and returns state / 2^24, exactly.
float draw(RandomSource& random);

// Replaces the upper 16 bits of the state from the double's bit pattern:
// (bits 48-63) XOR (bits 32-47). The low 8 bits stay; no draw is taken.
void seed(RandomSource& random, double value);

// Seconds since midnight with hundredths, rounded to the nearest single.
float timeOfDaySeconds(const TimeOfDay& time);

}  // namespace placegen
