// placegen-view's command line, placegen-view [FILE] [-o OUT] [--format F],
// and the run it asks for: read the list, draw it or make its scene, write
// the file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "values/list_line.h"
#include "view/scene_export.h"

namespace placegen::view {

inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFailed = 1;  // the list could not be read or the picture written
inline constexpr int kStatusUsage = 2;   // the command line was not understood

struct ViewCommand {
  std::string listPath = kListFileName;
  std::string picturePath = "derelout.svg";   // "-" for standard output
  OutputFormat format = OutputFormat::Svg;    // named, or the picture path's
  SceneLayout layout = SceneLayout::ByCount;  // --instances or --nodes
  bool help = false;
  bool version = false;
};

struct CommandReading {
  ViewCommand command;
  std::string error;  // one line, empty when the command line was understood
};

// The arguments after the program's name.
CommandReading readViewCommand(std::span<const std::string_view> arguments);

// A file name as messages show it: control characters and bytes that are
// not UTF-8 as \xNN, so that a name cannot send control sequences to the
// terminal that shows the message.
std::string shownFileName(std::string_view name);

// Runs the command; messages go to standard error. Returns the exit status.
int runView(std::span<const std::string_view> arguments);

}  // namespace placegen::view
