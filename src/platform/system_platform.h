// The entry to the platform of the system the program was built for: the
// build compiles the POSIX or the Windows platform, and each defines this.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace placegen {

// Runs program on this system's platform; its exit status.
int runOnSystemPlatform(const std::function<int(Platform&)>& program);

}  // namespace placegen
