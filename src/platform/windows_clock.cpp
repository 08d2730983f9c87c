#include "platform/windows_clock.h"

#include <windows.h>

#include <algorithm>

namespace placegen::windows {

TimeOfDay localTimeOfDay() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, std::min<int>(now.wSecond, 59), now.wMilliseconds / 10};
}

}  // namespace placegen::windows
