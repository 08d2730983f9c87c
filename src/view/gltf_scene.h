// A list file as a glTF 2.0 scene (Khronos' format for 3-D scenes, which
// Blender, Godot, Unity and three.js read): one scene with one root node
// named after the list file and one child node per line, in file order.
// Each child carries the line's type name, its X, Y, Z (Y up) as the
// translation, its two angles as the rotation (scene_rotation.h) and every
// value of the line in its extras; it shows a placeholder pointed along its
// +X, one mesh and one material per type, coloured as in the picture.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "view/list_reading.h"

namespace placegen::view {

enum class SceneContainer {
  Json,    // .gltf: JSON, its binary data in a base64 data URI
  Binary,  // .glb: the binary container
};

// How the objects go into the scene: a node for each line, or one node for
// each type whose mesh is drawn at each of its lines' places as GPU
// instances (EXT_mesh_gpu_instancing), which tools open far faster; by
// default instances for lists of more than kInstancesAbove lines.
enum class SceneLayout { ByCount, NodePerLine, Instances };
inline constexpr std::size_t kInstancesAbove = 10000;

struct SceneWriting {
  std::string bytes;                       // the whole file, when written
  std::optional<ListReadFailure> failure;  // the first line that is not a list line
  std::string tooLarge;                    // or why the container cannot hold the scene
};

// Hands every line of a list to take, in file order; the first bad line,
// after which nothing more is handed.
using ListLineSource = std::function<std::optional<ListReadFailure>(const ListLineTaker& take)>;

// The scene of the lines of a list of about sizeHint bytes; listName names
// the root node.
SceneWriting writeListScene(const ListLineSource& lines, std::size_t sizeHint,
                            std::string_view listName, SceneContainer container,
                            SceneLayout layout = SceneLayout::ByCount);

}  // namespace placegen::view
