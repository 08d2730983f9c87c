// The fatal errors this program can raise and where they were raised. Raising
// one abandons the work in progress; the run's ending (run_ending.h) reports
// it.
#pragma once

#include <cstdint>
#include <string_view>

namespace placegen {

// Numbered fatal errors. The number never shows; the message does.
enum class FatalError : std::uint8_t {
  Overflow = 6,
  OutOfMemory = 7,
  DeviceFault = 25,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

std::string_view fatalErrorMessage(FatalError error);

// The operation that failed, as the report's location field shows it: the
// upper 16 bits before the colon, the lower 16 after it. The values are
// stable identifiers, one per failing operation.
enum class FailureSite : std::uint32_t {
  OpenListFile = 0x1000'0010,
  WriteRecord = 0x1000'0020,
  CloseListFile = 0x1000'0030,
  RegionOriginX = 0x1100'0010,
  RegionOriginY = 0x1100'0020,
  RegionOriginZ = 0x1100'0030,
  CoordinateX = 0x1100'0040,
  CoordinateY = 0x1100'0050,
  CoordinateZ = 0x1100'0060,
  ReadAnswer = 0x2000'0010,
  // Memory ran out, wherever the run asked for it.
  MemoryAllocation = 0x3000'0010,
};

// Thrown by raiseFatalError and caught by the entry point, which reports the
// error and ends the run. Nothing else catches it.
struct FatalErrorRaised {
  FatalError error;
  FailureSite site;
};

// Never returns: abandons the statement in progress and ends the run.
[[noreturn]] void raiseFatalError(FatalError error, FailureSite site);

}  // namespace placegen
