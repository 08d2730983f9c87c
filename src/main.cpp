// placegen: scatters derelict objects through a box of 3-D space and writes
// one line per object to derelout.txt.
#include "generator/main_loop.h"
#ifdef _WIN32
#include "platform/windows_platform.h"
#else
#include "platform/posix_platform.h"
#endif

int main() {
#ifdef _WIN32
  placegen::WindowsPlatform platform;
  return placegen::runProgram(platform);
#else
  placegen::PosixPlatform platform;
  const int status = placegen::runProgram(platform);
  platform.endBySignalIfAsked();
  return status;
#endif
}
