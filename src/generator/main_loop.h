// The whole run: seed the random source, open derelout.txt, then batches of
// eight questions and their lines while the answer to "Add more derelicts
// (y/n)" is exactly Y or y.
#pragma once

#include <string>

#include "console/console.h"
#include "console/random_source.h"
#include "generator/list_file.h"
#include "generator/records.h"

namespace placegen {

// What lives for the whole run besides the console.
struct Program {
  RandomSource random;
  ListFile listFile;
  PlacementRequest request;
  std::string answer;
};

void runMainLoop(Console& console, Program& program);

// Start to exit: the console taken over, the list file's closing registered
// as the ending action, the main loop run and the ending done. Returns the
// exit status (always 0).
int runProgram(Platform& platform);

}  // namespace placegen
