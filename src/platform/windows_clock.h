// The clock on Windows.
#pragma once

#include "platform/platform.h"

namespace placegen::windows {

// The local time of day, to the hundredth.
TimeOfDay localTimeOfDay();

}  // namespace placegen::windows
