#include "view/view_command.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace placegen::view {
namespace {

TEST(ViewCommandLine, FileOutputAndHelp) {
  struct Case {
    std::string_view name;
    std::vector<std::string_view> arguments;
    std::string_view listPath;
    std::string_view outputPath;
    bool help;
  };
  const Case cases[] = {
      {"defaults", {}, "derelout.txt", "derelout.svg", false},
      {"list named", {"run.txt"}, "run.txt", "derelout.svg", false},
      {"output and list", {"-o", "run.svg", "run.txt"}, "run.txt", "run.svg", false},
      {"output to standard output", {"-o", "-"}, "derelout.txt", "-", false},
      {"list named -", {"-"}, "-", "derelout.svg", false},
      {"-- ends the options", {"--", "-o"}, "-o", "derelout.svg", false},
      {"--help", {"--help"}, "derelout.txt", "derelout.svg", true},
      {"-h after the list", {"run.txt", "-h"}, "run.txt", "derelout.svg", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ViewCommand> reading = readViewCommand(c.arguments);
    ASSERT_TRUE(reading) << reading.failure();
    EXPECT_EQ(reading->listPath, c.listPath);
    EXPECT_EQ(reading->outputPath, c.outputPath);
    EXPECT_EQ(reading->help, c.help);
  }
}

TEST(ViewCommandLine, TheScenesLayoutByCountOrAsked) {
  const std::pair<std::vector<std::string_view>, SceneLayout> cases[] = {
      {{"-o", "s.glb"}, SceneLayout::ByCount},
      {{"--instances", "-o", "s.gltf"}, SceneLayout::Instances},
      {{"--format", "glb", "--nodes"}, SceneLayout::NodePerLine},
  };
  for (const auto& [arguments, layout] : cases) {
    const Outcome<ViewCommand> reading = readViewCommand(arguments);
    ASSERT_TRUE(reading) << reading.failure();
    EXPECT_EQ(reading->layout, layout);
  }
}

TEST(ViewCommandLine, BadArguments) {
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{"-x"}, "unknown option -x"},
      {{"--output=a.svg"}, "unknown option --output=a.svg"},
      {{"-o"}, "-o needs the output's file name"},
      {{"-o", "a.svg", "-o", "b.svg"}, "-o is given twice"},
      {{"a.txt", "b.txt"}, "only one list file can be drawn, not also b.txt"},
      {{"-o", "s.glb", "--nodes", "--instances"}, "--instances and --nodes exclude each other"},
      {{"-o", "s.glb", "--nodes", "--nodes"}, "--nodes is given twice"},
      {{"--instances"}, "--instances is for a scene (.gltf, .glb), not a picture"},
      {{"--nodes", "-o", "-"}, "--nodes is for a scene (.gltf, .glb), not a picture"},
      {{"--instances", "-o", "f.html"}, "--instances is for a scene (.gltf, .glb), not a page"},
  };
  for (const auto& [arguments, error] : cases) {
    const Outcome<ViewCommand> reading = readViewCommand(arguments);
    ASSERT_FALSE(reading) << error;
    EXPECT_EQ(reading.failure(), error);
  }
}

// Messages show a file name's well-formed UTF-8 as it is, any other byte
// and control characters as \xNN, so that no name sends bytes a terminal
// could take for a control sequence or a character that is none.
TEST(ViewCommandLine, FileNamesInMessages) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"run \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80.txt",
       "run \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80.txt"},
      {"a\x1B[2J\x7F", "a\\x1B[2J\\x7F"},
      {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
      {"overlong \xE0\x83\x87 \xC0\xAF", "overlong \\xE0\\x83\\x87 \\xC0\\xAF"},
      {"cut \xC3", "cut \\xC3"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(shownFileName(name), shown) << shown;
}

}  // namespace
}  // namespace placegen::view
