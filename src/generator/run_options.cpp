#include "generator/run_options.h"

#include <utility>

#include "values/utf8.h"

namespace placegen {

namespace {

constexpr std::string_view kClockOption = "--clock";

constexpr std::string_view kUsageLine =
    "Usage: placegen [--clock HH:MM:SS.hh] [--help] [--version]\n";

constexpr std::string_view kHelpText =
    "Usage: placegen [--clock HH:MM:SS.hh] [--help] [--version]\n"
    "Scatters derelict objects through a box of 3-D space. Asks eight questions\n"
    "per batch (centre, radii, type or RANDOM, count) and writes one line per\n"
    "object to derelout.txt in the working folder, replacing an older one.\n"
    "Answers come from the keyboard, or one per line from standard input.\n"
    "\n"
    "  --clock HH:MM:SS.hh  seed the random source as if the run had started at\n"
    "                       that time of day (default: the real time of day), so\n"
    "                       that the same answers make the same layout again\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "placegen-view draws derelout.txt as a picture (placegen-view --help).\n"
#ifdef _WIN32
    "The manual is placegen.txt, beside placegen.exe.\n";
#else
    "See man placegen.\n";
#endif

#ifndef PLACEGEN_VERSION
#define PLACEGEN_VERSION "unknown"
#endif
constexpr std::string_view kVersionText = "placegen " PLACEGEN_VERSION "\n";

// Two decimal digits no greater than limit.
bool parseTwoDigits(std::string_view text, std::size_t at, int limit, int& value) {
  const char tens = text[at];
  const char units = text[at + 1];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return false;
  value = (tens - '0') * 10 + (units - '0');
  return value <= limit;
}

RunOptions refuse(std::string refusal) {
  RunOptions options;
  options.action = RunAction::Refuse;
  options.refusal = std::move(refusal);
  return options;
}

}  // namespace

bool parseClockText(std::string_view text, TimeOfDay& time) {
  // "HH:MM:SS.hh": the separators at fixed places, two digits between them.
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  TimeOfDay parsed{};
  if (!parseTwoDigits(text, 0, 23, parsed.hours) || !parseTwoDigits(text, 3, 59, parsed.minutes) ||
      !parseTwoDigits(text, 6, 59, parsed.seconds) ||
      !parseTwoDigits(text, 9, 99, parsed.hundredths)) {
    return false;
  }
  time = parsed;
  return true;
}

RunOptions parseRunOptions(int argumentCount, const char* const* arguments) {
  // The whole line is read before anything is done: a refused argument
  // refuses the run wherever it stands, also beside --help or --version. Of
  // those two, the first one given is done.
  RunOptions options;
  RunAction shown = RunAction::Run;
  for (int index = 1; index < argumentCount; ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--help" || argument == "--version") {
      if (shown == RunAction::Run)
        shown = argument == "--help" ? RunAction::ShowHelp : RunAction::ShowVersion;
      continue;
    }
    std::string_view clockText;
    if (argument == kClockOption) {
      if (index + 1 >= argumentCount) {
        return refuse("placegen: --clock needs a time of day, HH:MM:SS.hh");
      }
      clockText = arguments[++index];
    } else if (argument.starts_with("--clock=")) {
      clockText = argument.substr(kClockOption.size() + 1);
    } else if (argument.starts_with("-")) {
      return refuse("placegen: unknown option '" + escapedName(argument) + "'");
    } else {
      return refuse("placegen: unexpected argument '" + escapedName(argument) + "'");
    }
    if (!parseClockText(clockText, options.clock)) {
      return refuse("placegen: --clock wants a time of day as HH:MM:SS.hh, not '" +
                    escapedName(clockText) + "'");
    }
    options.clockGiven = true;
  }
  if (shown != RunAction::Run) options.action = shown;
  return options;
}

std::string_view usageLine() {
  return kUsageLine;
}

std::string_view helpText() {
  return kHelpText;
}

std::string_view versionText() {
  return kVersionText;
}

}  // namespace placegen
