// The fatal errors' messages, and raising one. The entry point
// (runWithEnding) catches it and does the ending; nothing in between does.
#include "values/fatal_error.h"

namespace placegen {

// Each enumerator has its own case and there is no default, so a compiler that checks enum
// switches can point out a new error without a message. The views refer to string literals: they
// stay valid for the whole run and need no allocation, even for OutOfMemory.
std::string_view fatalErrorMessage(FatalError error) {
  switch (error) {
    case FatalError::Overflow:
      return "Overflow";
    case FatalError::OutOfMemory:
      return "Out of memory";
    case FatalError::DeviceFault:
      return "Device fault";
    case FatalError::DeviceIoError:
      return "Device I/O error";
    case FatalError::DiskFull:
      return "Disk full";
    case FatalError::InputPastEndOfFile:
      return "Input past end of file";
    case FatalError::TooManyFiles:
      return "Too many files";
    case FatalError::DeviceUnavailable:
      return "Device unavailable";
    case FatalError::PermissionDenied:
      return "Permission denied";
    case FatalError::DiskNotReady:
      return "Disk not ready";
    case FatalError::DiskMediaError:
      return "Disk-media error";
    case FatalError::PathFileAccessError:
      return "Path/File access error";
    case FatalError::PathNotFound:
      return "Path not found";
  }
  // Reached only by a value outside the enumerators, such as 5 cast to FatalError.
  return "Unprintable error";
}

// The throw unwinds the stack, so destructors of the callers' locals run before the handler does.
void raiseFatalError(FatalError error, FailureSite site) {
  throw FatalErrorRaised{error, site};
}

}  // namespace placegen
