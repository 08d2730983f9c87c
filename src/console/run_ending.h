// How a run ends: the fatal errors this program can raise, where they were
// raised, and the three ways out (normal end, break key, fatal error).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace placegen {

struct Console;
class Platform;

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
};

// Thrown by raiseFatalError and caught by the entry point, which reports the
// error and ends the run. Nothing else catches it.
struct FatalErrorRaised {
  FatalError error;
  FailureSite site;
};

// Thrown when the break key is read; the entry point ends the run.
struct BreakRequested {};

// Thrown when a termination signal asks the run to end: the ending actions
// run and the terminal is given back, with nothing written.
struct TerminationRequested {};

// Ends the run if a signal asked for it: a break request as the break key
// does, a termination request quietly. Called between steps of work.
void honourOutsideRequest(Platform& platform);

// Never returns: abandons the statement in progress and ends the run.
[[noreturn]] void raiseFatalError(FatalError error, FailureSite site);

// Never returns: the break key ends the run ("*Break*").
[[noreturn]] void breakRun();

// Adds an action that every ending runs, in the order of registration.
void registerEndingAction(Console& console, void (*action)(void*), void* context);

// Runs the program's body (the main loop) and then the ending that fits how
// it left: normal end, break or fatal error. Returns the exit status, which
// is always 0.
int runWithEnding(Console& console, const std::function<void()>& body);

}  // namespace placegen
