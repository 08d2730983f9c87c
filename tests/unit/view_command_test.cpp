#include "view/view_command.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace placegen::view {
namespace {

TEST(ViewCommandLine, FileOutputAndHelp) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view listPath;
    std::string_view outputPath;
    bool help;
  };
  const Case cases[] = {
      {{}, "derelout.txt", "derelout.svg", false},
      {{"run.txt"}, "run.txt", "derelout.svg", false},
      {{"-o", "run.svg", "run.txt"}, "run.txt", "run.svg", false},
      {{"-o", "-"}, "derelout.txt", "-", false},
      {{"-"}, "-", "derelout.svg", false},
      {{"--", "-o"}, "-o", "derelout.svg", false},
      {{"--help"}, "derelout.txt", "derelout.svg", true},
      {{"run.txt", "-h"}, "run.txt", "derelout.svg", true},
  };
  for (const Case& c : cases) {
    const CommandReading reading = readViewCommand(c.arguments);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.command.listPath, c.listPath);
    EXPECT_EQ(reading.command.outputPath, c.outputPath);
    EXPECT_EQ(reading.command.help, c.help);
  }
}

TEST(ViewCommandLine, BadArguments) {
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{"-x"}, "unknown option -x"},
      {{"--output=a.svg"}, "unknown option --output=a.svg"},
      {{"-o"}, "-o needs the output's file name"},
      {{"-o", "a.svg", "-o", "b.svg"}, "-o is given twice"},
      {{"a.txt", "b.txt"}, "only one list file can be drawn, not also b.txt"},
  };
  for (const auto& [arguments, error] : cases) {
    EXPECT_EQ(readViewCommand(arguments).error, error);
  }
}

}  // namespace
}  // namespace placegen::view
