#include "platform/posix_clock.h"

#include <time.h>

#include <algorithm>

namespace placegen::posix {

TimeOfDay localTimeOfDay() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
          static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace placegen::posix
