// placegen: scatters derelict objects through a box of 3-D space and writes
// one line per object to derelout.txt.
#include "generator/main_loop.h"
#include "platform/system_platform.h"

int main() {
  return placegen::runOnSystemPlatform(placegen::runProgram);
}
