// The whole run: seed the random source, open derelout.txt, then batches of
// eight questions and their lines while the answer to "Add more derelicts
// (y/n)" is exactly Y or y.
#pragma once

#include <string>

#include "console/console.h"
#include "console/run_ending.h"
#include "generator/list_file.h"
#include "generator/records.h"
#include "generator/run_options.h"
#include "values/random_source.h"

namespace placegen {

// What lives for the whole run besides the console.
struct Program {
  RandomSource random;
  ListFile listFile;
  PlacementRequest request;
  std::string answer;
  // The time of day the random source is seeded from when the command line
  // gives one; else the clock is read once, at the start.
  bool startClockGiven = false;
  TimeOfDay startClock{};
};

void runMainLoop(Console& console, Program& program);

// Everything a run leaves behind, as the ending left it.
struct ProgramRun {
  Console console;
  Program program;
  Ending mainLoopEnding = Ending::Normal;  // how the main loop left
};

// Start to exit: the console taken over, the list file's closing registered
// as the ending action, the main loop run and the ending done. The run is
// held by the caller, who can look at it afterwards. Returns the exit status.
int runProgram(Platform& platform, ProgramRun& run);

// The same on a run of its own, as the command line asked for it. Returns
// the exit status.
int runProgram(Platform& platform, const RunOptions& options);

}  // namespace placegen
