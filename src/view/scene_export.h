// What placegen-view writes: the SVG picture, or the list as a glTF scene
// in one of its two containers. The format is named (--format) or follows
// the output file's extension, .svg by default.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "view/gltf_scene.h"

namespace placegen::view {

enum class OutputFormat { Svg, Gltf, Glb, Html };

// "svg", "gltf", "glb" or "html", and the extension of the format's files.
std::string_view formatName(OutputFormat format);

// The format of that name, or nothing.
std::optional<OutputFormat> formatNamed(std::string_view name);

// The format an output file's extension names, in any case (".glb",
// ".GLTF", ".html"); SVG for any other name and for standard output.
OutputFormat formatOfPath(std::string_view path);

// The last part of a path, the name of the file itself: the scene's root
// node is named after the list file, not the folders it lies in.
std::string_view fileNameOf(std::string_view path);

// The scene of a list's lines as the whole file of format, .gltf or .glb,
// its root node named after the file of listPath.
SceneWriting exportScene(const ListLineSource& lines, std::size_t sizeHint,
                         std::string_view listPath, OutputFormat format);

}  // namespace placegen::view
