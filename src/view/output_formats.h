// What placegen-view writes, one row per format: the SVG picture, the list
// as a glTF scene in one of its two containers, or the 3-D page. The command line, its
// usage text and its messages follow the table, and a test holds the bash
// completion to it (packaging/bash-completion/placegen-view): a new format
// is one row here and its writer. The format is named (--format) or follows
// the output file's extension, the first row's by default.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "values/outcome.h"
#include "view/scene/gltf_scene.h"

namespace placegen::view {

enum class OutputFormat { Svg, Gltf, Glb, Html };

// What a writer is given: the list's lines, about how many bytes they are,
// the list file's path and the output's name as messages show them.
struct OutputJob {
  const ListLineSource& lines;
  std::size_t sizeHint = 0;
  std::string_view listPath;
  std::string_view outputName;
  SceneLayout sceneLayout = SceneLayout::ByCount;  // a scene's: --instances or --nodes
};

// A format's whole file, or the message that says why there is none: the
// lines' own failure as it is, or one of the writer's, said in full.
using OutputWriter = Outcome<std::string> (*)(const OutputJob& job);

struct OutputFormatRow {
  OutputFormat format;
  std::string_view name;       // as --format names it
  std::string_view extension;  // of its files, without the dot
  std::string_view noun;       // "picture", "scene", "page": what messages call an output
  OutputWriter write;
};

// One row per OutputFormat, the default first.
extern const std::array<OutputFormatRow, 4> kOutputFormats;

const OutputFormatRow& formatRow(OutputFormat format);

// The format of that name, or nothing.
std::optional<OutputFormat> formatNamed(std::string_view name);

// The format an output file's extension names, in any case (".glb",
// ".GLTF"); the first row's for any other name and for standard output.
OutputFormat formatOfPath(std::string_view path);

// The formats' names, or their extensions each after a dot, joined for a
// text: separator between two, last before the last ("svg|gltf|glb";
// ".svg, .gltf, .glb"; "svg, gltf or glb").
std::string formatNames(std::string_view separator, std::string_view last);
std::string formatExtensions(std::string_view separator, std::string_view last);

// The last part of a path, the name of the file itself: the scene's root
// node is named after the list file, not the folders it lies in.
std::string_view fileNameOf(std::string_view path);

}  // namespace placegen::view
