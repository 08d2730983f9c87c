/*
 * Checks how a command line becomes a RunOptions, using one table of argument lists with the
 * result expected for each. Every row goes through parse, which builds an argv and calls
 * parseRunOptions, and the loop then compares action, clock and refusal text. Rows share no state,
 * so a new one can go anywhere in the table. The two spellings of the clock option, joined by = or
 * as separate arguments, are both covered.
 */
#include "generator/run_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace placegen {
namespace {

// One row of the table. Its fields are filled by position, so a change in their order has to be
// made in every row too.
struct OptionsCase {
  std::vector<const char*> arguments;  // after the program's name
  RunAction action;
  // Independent of the action: --clock 10:20:30.40 --help expects ShowHelp and still a given
  // clock, while a malformed time expects false.
  bool clockGiven;
  TimeOfDay clock;
  // The complete message, with the offending argument quoted in it, so any rewording in the parser
  // has to be repeated here.
  const char* refusal;
};

// Puts a program name at index 0, as main receives it, so {"--clock", "10:20"} is passed with a
// count of 3. No null pointer follows the last entry, so the count alone marks the end. The
// pointer array is gone once this returns; the strings are literals and outlive it.
RunOptions parse(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv{"placegen"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return parseRunOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(RunOptionsTest, ReadsEachOptionAndRefusesTheRest) {
  const std::vector<OptionsCase> cases = {
      {{}, RunAction::Run, false, {}, ""},
      {{"--help"}, RunAction::ShowHelp, false, {}, ""},
      {{"--version"}, RunAction::ShowVersion, false, {}, ""},
      {{"--clock", "10:20:30.40"}, RunAction::Run, true, {10, 20, 30, 40}, ""},
      {{"--clock=23:59:59.99"}, RunAction::Run, true, {23, 59, 59, 99}, ""},
      {{"--clock", "00:00:00.00"}, RunAction::Run, true, {0, 0, 0, 0}, ""},
      {{"--clock", "25:00:00.00"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock wants a time of day as HH:MM:SS.hh, not '25:00:00.00'"},
      {{"--clock", "10:20"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock wants a time of day as HH:MM:SS.hh, not '10:20'"},
      {{"--clock", "10:60:00.00"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock wants a time of day as HH:MM:SS.hh, not '10:60:00.00'"},
      {{"--clock", "1a:20:30.40"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock wants a time of day as HH:MM:SS.hh, not '1a:20:30.40'"},
      {{"--clock"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock needs a time of day, HH:MM:SS.hh"},
      {{"--colour"}, RunAction::Refuse, false, {}, "placegen: unknown option '--colour'"},
      {{"-h"}, RunAction::ShowHelp, false, {}, ""},
      {{"-h", "--version"}, RunAction::ShowHelp, false, {}, ""},
      {{"-h", "foo"}, RunAction::Refuse, false, {}, "placegen: unexpected argument 'foo'"},
      {{"-hv"}, RunAction::Refuse, false, {}, "placegen: unknown option '-hv'"},
#ifdef _WIN32
      {{"/?"}, RunAction::ShowHelp, false, {}, ""},
      {{"--version", "/?"}, RunAction::ShowVersion, false, {}, ""},
#else
      {{"/?"}, RunAction::Refuse, false, {}, "placegen: unexpected argument '/?'"},
#endif
      {{"answers.txt"},
       RunAction::Refuse,
       false,
       {},
       "placegen: unexpected argument 'answers.txt'"},
      // The whole line is read first: a refused argument refuses the run
      // wherever it stands, beside --help and --version too.
      {{"--version", "foo"}, RunAction::Refuse, false, {}, "placegen: unexpected argument 'foo'"},
      {{"--help", "foo"}, RunAction::Refuse, false, {}, "placegen: unexpected argument 'foo'"},
      {{"foo", "--version"}, RunAction::Refuse, false, {}, "placegen: unexpected argument 'foo'"},
      {{"--version", "--bogus"},
       RunAction::Refuse,
       false,
       {},
       "placegen: unknown option '--bogus'"},
      {{"--help", "--clock", "10:60:00.00"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock wants a time of day as HH:MM:SS.hh, not '10:60:00.00'"},
      {{"--version", "--clock"},
       RunAction::Refuse,
       false,
       {},
       "placegen: --clock needs a time of day, HH:MM:SS.hh"},
      // Of --help and --version, the first one given is done.
      {{"--version", "--help"}, RunAction::ShowVersion, false, {}, ""},
      {{"--help", "--version"}, RunAction::ShowHelp, false, {}, ""},
      {{"--clock", "10:20:30.40", "--help"}, RunAction::ShowHelp, true, {10, 20, 30, 40}, ""},
  };
  for (const OptionsCase& test : cases) {
    const RunOptions options = parse(test.arguments);
    // Names the row in a failure message; without "(none)" the row with no arguments would have a
    // blank label.
    std::string label = test.arguments.empty() ? "(none)" : "";
    for (const char* argument : test.arguments) label += std::string(argument) + " ";
    EXPECT_EQ(options.action, test.action) << label;
    EXPECT_EQ(options.clockGiven, test.clockGiven) << label;
    // Where no clock is expected, the row's {} is only a filler and the parsed clock is left
    // unchecked.
    if (test.clockGiven) {
      EXPECT_EQ(options.clock.hours, test.clock.hours) << label;
      EXPECT_EQ(options.clock.minutes, test.clock.minutes) << label;
      EXPECT_EQ(options.clock.seconds, test.clock.seconds) << label;
      EXPECT_EQ(options.clock.hundredths, test.clock.hundredths) << label;
    }
    // Compared for accepted rows as well, so a run that goes ahead must not carry a message.
    EXPECT_EQ(options.refusal, test.refusal) << label;
  }
}

}  // namespace
}  // namespace placegen
