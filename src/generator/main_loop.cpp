#include "generator/main_loop.h"

#include "console/prompted_input.h"
#include "generator/derelict_type.h"
#include "generator/placement.h"

namespace placegen {

namespace {

bool wantsAnotherBatch(const std::string& answer) {
  return answer == "Y" || answer == "y";
}

void askBatch(Console& console, PlacementRequest& request) {
  request.centreX = askSingle(console, "Center X: ");
  request.centreY = askSingle(console, "Center Y: ");
  request.centreZ = askSingle(console, "Center Z: ");
  request.radiusX = askSingle(console, "X Radius: ");
  request.radiusY = askSingle(console, "Y Radius: ");
  request.radiusZ = askSingle(console, "Z Radius: ");
  request.derelictType = askText(console, "Derelict Type: ");
  request.derelictNumber = askInteger(console, "Derelict Number: ");
}

void writeBatch(Program& program, Platform& platform) {
  PlacementRequest& request = program.request;
  computeRegionOrigin(request);
  // Counted in a wider type: 32767 passes must not wrap around.
  const int passLimit = request.derelictNumber;
  // The answer is the same for every object of the batch: told once.
  const DerelictTypeChoice types = derelictTypeChoice(request.derelictType);
  for (int pass = 1; pass <= passLimit; ++pass) {
    honourOutsideRequest(platform);
    DerelictRecord record;
    placeDerelict(request, program.random, record);
    record.typeName = chooseDerelictType(types, program.random);
    writeDerelictRecord(program.listFile, record);
  }
}

void closeListFileAction(void* listFile) {
  closeListFile(*static_cast<ListFile*>(listFile));
}

}  // namespace

void runMainLoop(Console& console, Program& program) {
  const TimeOfDay start =
      program.startClockGiven ? program.startClock : console.platform->localTimeOfDay();
  seed(program.random, static_cast<double>(timeOfDaySeconds(start)));
  openListFile(program.listFile, *console.platform);
  program.answer = "Y";
  while (wantsAnotherBatch(program.answer)) {
    clearConsoleScreen(console);
    askBatch(console, program.request);
    writeBatch(program, *console.platform);
    program.answer = askText(console, "Add more derelicts (y/n)");
  }
  closeListFile(program.listFile);
}

int runProgram(Platform& platform, ProgramRun& run) {
  startConsole(run.console, platform);
  registerEndingAction(run.console, closeListFileAction, &run.program.listFile);
  run.mainLoopEnding = runWithEnding(run.console, [&] { runMainLoop(run.console, run.program); });
  // Every ending, the fatal ones too, leaves with status 0.
  return 0;
}

int runProgram(Platform& platform, const RunOptions& options) {
  // Held here, not on the heap: a start that finds no memory still has the
  // run's ending, which reports it.
  ProgramRun run;
  run.program.startClockGiven = options.clockGiven;
  run.program.startClock = options.clock;
  return runProgram(platform, run);
}

}  // namespace placegen
