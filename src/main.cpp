// placegen: scatters derelict objects through a box of 3-D space and writes
// one line per object to derelout.txt.
#include <cstdio>
#include <string>
#include <string_view>

#include "generator/main_loop.h"
#include "generator/run_options.h"
#include "platform/system_platform.h"

namespace {

// Text for the user who asked for it; a failed write is a failed run.
int printAndExit(std::FILE* stream, std::string_view text, int status) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written ? status : 1;
}

}  // namespace

int main(int argumentCount, char** arguments) {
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
