// The clock on a POSIX system.
#pragma once

#include "platform/platform.h"

namespace placegen::posix {

// The local time of day, to the hundredth; a leap second reads as 59.
TimeOfDay localTimeOfDay();

}  // namespace placegen::posix
