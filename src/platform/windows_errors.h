// Windows error codes as the numbers the list file reports.
#pragma once

namespace placegen {

// The errno value (or device number of platform.h) a Windows error code is
// reported as.
int errnoFromWindowsError(unsigned long error);

}  // namespace placegen
