// placegen-view's command line, placegen-view [FILE] [-o OUT] [--format F],
// and the run it asks for: read the list, draw it or make its scene, write
// the file.
//
// src/view holds placegen-view in folders, each a library that uses only
// the values library and the folders before it in this order (the folders'
// main headers say more):
//   encode   text and bytes in the formats' spelling (encode/json_text.h)
//   list     the list file read (list/list_reading.h)
//   style    the colours and marks picture and scene share (style/view_style.h)
//   picture  the SVG picture (picture/list_picture.h)
//   scene    the glTF scene (scene/gltf_scene.h)
//   page     the 3-D page (page/field_page.h)
//   the top  this command line, the output files (view_files.h), the table
//            of output formats (output_formats.h) and main.cpp
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "values/list_line.h"
#include "values/outcome.h"
#include "view/output_formats.h"

namespace placegen::view {

inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFailed = 1;  // the list could not be read or the output written
inline constexpr int kStatusUsage = 2;   // the command line was not understood

struct ViewCommand {
  std::string listPath = kListFileName;
  std::string outputPath = "derelout.svg";    // "-" for standard output
  OutputFormat format = OutputFormat::Svg;    // named, or the output path.s
  SceneLayout layout = SceneLayout::ByCount;  // --instances or --nodes
  bool help = false;
  bool version = false;
};

// The arguments after the program's name; a failure says in one line what
// was not understood.
Outcome<ViewCommand> readViewCommand(std::span<const std::string_view> arguments);

// A file name as messages show it: control characters and bytes that are
// not UTF-8 as \xNN, so that a name cannot send control sequences to the
// terminal that shows the message.
std::string shownFileName(std::string_view name);

// Memory running out, reported without memory: the step that runs out
// notes what it was doing, in storage of its own, and lets std::bad_alloc
// go on to runView, which reports the note (or "not enough memory") with
// status 1, once the output file is gone. The note reads "before FILE
// after" (FILE shown as shownFileName shows it), or "before FILE middle
// COUNT after"; a second note leaves the first as it is, so that the
// innermost step's says what ran out.
void noteOutOfMemory(std::string_view before, std::string_view file, std::string_view after);
void noteOutOfMemory(std::string_view before, std::string_view file, std::string_view middle,
                     std::size_t count, std::string_view after);

// Runs the command; messages go to standard error. Returns the exit status.
int runView(std::span<const std::string_view> arguments);

}  // namespace placegen::view
