// The command line: with no arguments the run is the dialogue alone; the few
// options a Unix tool is expected to have are read here, before anything
// touches the terminal or the working folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace placegen {

enum class RunAction { Run, ShowHelp, ShowVersion, Refuse };

struct RunOptions {
  RunAction action = RunAction::Run;
  // --clock: the time of day the random source is seeded from instead of
  // the clock's, so that a layout seen once can be made again.
  bool clockGiven = false;
  TimeOfDay clock{};
  // For Refuse: the one line that names what was wrong.
  std::string refusal;
};

RunOptions parseRunOptions(int argumentCount, const char* const* arguments);

// HH:MM:SS.hh, two digits each, as a time of day that can occur.
bool parseClockText(std::string_view text, TimeOfDay& time);

std::string_view usageLine();
std::string_view helpText();
std::string_view versionText();

}  // namespace placegen
