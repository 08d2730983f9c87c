// view/scene: the glTF scene, the field it stands in (scene_field.h), its
// rotations and its .glb container. It uses
// list, style and encode.
//
// A list file as a glTF 2.0 scene (Khronos' format for 3-D scenes, which
// Blender, Godot, Unity and three.js read): one scene with one root node
// named after the list file, standing at the field's centre, and under it
// one child node per line, in file order, or one per type whose mesh is
// drawn at each of its lines as GPU instances. Each object carries the
// line's type name, its X, Y, Z (Y up) relative to the root as the
// translation (scene_field.h), its two angles as the rotation
// (scene_rotation.h) and, a node per line, every value of the line in its
// extras; it shows a placeholder pointed along its +X, one mesh and one
// material per type, coloured as in the picture.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "view/list/list_reading.h"
#include "view/scene/placeholder.h"

namespace placegen::view {

enum class SceneContainer {
  Json,    // .gltf: JSON, its binary data in a base64 data URI
  Binary,  // .glb: the binary container
};

// How the objects go into the scene: a node for each line, or one node for
// each type whose mesh is drawn at each of its lines' places as GPU
// instances (EXT_mesh_gpu_instancing), which tools open far faster, with
// TRANSLATION, ROTATION, SCALE (1) and each instance's line number
// (_LINE); by default instances for lists of more than kInstancesAbove
// lines.
enum class SceneLayout { ByCount, NodePerLine, Instances };
inline constexpr std::size_t kInstancesAbove = 10000;

// Hands every line of a list to take, in file order; fails at the first bad
// line, after which nothing more is handed.
using ListLineSource = std::function<Outcome<>(const ListLineTaker& take)>;

// The whole file of the scene of the lines of a list of about sizeHint
// bytes; listName names the root node. It fails as the lines do, or when
// the container cannot hold the scene.
Outcome<std::string> writeListScene(const ListLineSource& lines, std::size_t sizeHint,
                                    std::string_view listName, SceneContainer container,
                                    SceneLayout layout = SceneLayout::ByCount);

}  // namespace placegen::view
