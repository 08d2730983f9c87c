// The local time of day, as the clock gives it and the random source's seed
// takes it.
#pragma once

namespace placegen {

struct TimeOfDay {
  int hours;       // 0-23
  int minutes;     // 0-59
  int seconds;     // 0-59
  int hundredths;  // 0-99
};

}  // namespace placegen
