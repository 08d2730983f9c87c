// placegen: scatters derelict objects through a box of 3-D space and writes
// one line per object to derelout.txt.
#include "generator/main_loop.h"
#include "platform/posix_platform.h"

int main() {
  placegen::PosixPlatform platform;
  const int status = placegen::runProgram(platform);
  platform.endBySignalIfAsked();
  return status;
}
