// placegen: scatters derelict objects through a box of 3-D space and writes
// one line per object to derelout.txt.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "console/run_ending.h"
#include "generator/main_loop.h"
#include "generator/run_options.h"
#include "platform/system_platform.h"

namespace {

// Memory running out from the very start. The C++ runtime keeps a reserve
// of its own for the exception that reports it, taken before main; where
// memory is short from the start, that reserve was refused, and with no
// memory to make the exception from, a run would abort without a report.
// So main first takes a small block of its own (gExceptionReserve): the
// first refused request gives it back and tries again, and a refusal after
// that throws std::bad_alloc, whose few bytes the block given back holds.
// Where even that block was refused, and the runtime's reserve cannot have
// been had either (a request of its size was refused at the start too), a
// refusal that leaves no room for an exception ends the run as out of
// memory without one (endRunWithoutMemory).
constexpr std::size_t kExceptionReserveSize = 4096;
constexpr std::size_t kRuntimeReserveSize = 73 * 1024;  // libstdc++'s, about
constexpr std::size_t kExceptionRoom = 256;             // bad_alloc and its header
void* gExceptionReserve = nullptr;
bool gRuntimeReserveLikely = false;

void takeExceptionReserve() {
  void* probe = std::malloc(kRuntimeReserveSize);
  gRuntimeReserveLikely = probe != nullptr;
  std::free(probe);
  gExceptionReserve = std::malloc(kExceptionReserveSize);
}

void onMemoryRefused() {
  if (gExceptionReserve != nullptr) {
    std::free(gExceptionReserve);
    gExceptionReserve = nullptr;
    return;
  }
  void* room = std::malloc(kExceptionRoom);
  if (room != nullptr || gRuntimeReserveLikely) {
    std::free(room);
    throw std::bad_alloc();
  }
  placegen::endRunWithoutMemory();
}

// Text for the user who asked for it; a failed write is a failed run.
int printAndExit(std::FILE* stream, std::string_view text, int status) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written ? status : 1;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  takeExceptionReserve();
  std::set_new_handler(onMemoryRefused);
  const placegen::RunOptions options = placegen::parseRunOptions(argumentCount, arguments);
  switch (options.action) {
    case placegen::RunAction::ShowHelp:
      return printAndExit(stdout, placegen::helpText(), 0);
    case placegen::RunAction::ShowVersion:
      return printAndExit(stdout, placegen::versionText(), 0);
    case placegen::RunAction::Refuse:
      // Refused, whether or not standard error takes the reason.
      printAndExit(stderr, options.refusal + "\n" + std::string(placegen::usageLine()), 2);
      return 2;
    case placegen::RunAction::Run:
      break;
  }
  return placegen::runOnSystemPlatform(
      [&](placegen::Platform& platform) { return placegen::runProgram(platform, options); });
}
