#include "view/scene/gltf_scene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "view/encode/base64.h"
#include "view/encode/json_text.h"
#include "view/encode/little_endian.h"
#include "view/scene/glb_container.h"
#include "view/scene/placeholder.h"
#include "view/scene/scene_field.h"
#include "view/scene/scene_rotation.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

constexpr std::string_view kGenerator = "placegen-view";
constexpr std::string_view kDataUriStart = "data:application/octet-stream;base64,";
constexpr std::string_view kInstancing = "EXT_mesh_gpu_instancing";
constexpr double kRoughness = 0.8;
// glTF's codes: 32-bit floats, 32-bit unsigned integers; vertex data.
constexpr int kFloatComponents = 5126;
constexpr int kUnsignedComponents = 5125;
constexpr int kVertexTarget = 34962;
// The placeholder's accessors and views (positions, normals) come first.
constexpr std::size_t kPlaceholderAccessors = 2;
constexpr std::size_t kPlaceholderViews = 2;

// What each instance holds: where it stands relative to the root, how it is
// turned, its scale (1) and its line in the list, as EXT_mesh_gpu_instancing
// names them (its own attributes begin with an underscore).
struct InstanceAttribute {
  std::string_view name;
  std::string_view type;
  int componentType;
  std::size_t bytes;
};
constexpr std::array<InstanceAttribute, 4> kInstanceAttributes = {{
    {"TRANSLATION", "VEC3", kFloatComponents, 12},
    {"ROTATION", "VEC4", kFloatComponents, 16},
    {"SCALE", "VEC3", kFloatComponents, 12},
    {"_LINE", "SCALAR", kUnsignedComponents, 4},
}};
constexpr std::size_t kInstanceBytes = 12 + 16 + 12 + 4;

// Where a line's object stands and how it is turned, kept until the field's
// centre is known; its line number is its place in the list plus one (a
// list has no lines but list lines).
struct PlacedLine {
  std::array<double, 3> position{};
  std::array<float, 4> rotation{};
  std::uint32_t type = 0;
};

// The scene's JSON, written once every line is known: the root node stands
// at the field's centre (scene_field.h) and holds the objects, placed
// relative to it, as one node per line, or as the GPU instances of one node
// per type (EXT_mesh_gpu_instancing); then the meshes, the materials and
// the data.
class SceneBuilder {
 public:
  SceneBuilder(SceneContainer container, SceneLayout layout, std::size_t contentSize)
      : container_(container), layout_(layout) {
    // A list line takes about 50 bytes; its extras about one and a half
    // times them, which a node per line keeps to the end. Room reserved
    // spares the copies of growing, and only what is written takes memory.
    const std::size_t lines = std::min<std::size_t>(contentSize / 50 + 16, 1 << 24);
    placed_.reserve(lines);
    if (layout_ == SceneLayout::NodePerLine) {
      extras_.reserve(contentSize / 2 * 3 + 4096);
      extrasEnds_.reserve(lines);
    }
  }

  void add(std::size_t lineNumber, const ListLine& line) {
    auto entry = typeIndexOf_.find(line.typeName);
    if (entry == typeIndexOf_.end()) {
      entry = typeIndexOf_.emplace(std::string(line.typeName), typeNames_.size()).first;
      typeNames_.emplace_back(line.typeName);
    }
    box_.add(line);
    const Quaternion q = headingPitchRotation(line.numbers[3], line.numbers[4]);
    placed_.push_back({{line.numbers[0], line.numbers[1], line.numbers[2]},
                       {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
                        static_cast<float>(q.w)},
                       static_cast<std::uint32_t>(entry->second)});
    // The extras keep the file's own digits, which only a node per line
    // has room for; a list that grows beyond the threshold drops them.
    if (layout_ == SceneLayout::ByCount && placed_.size() > kInstancesAbove) {
      if (!extras_.empty()) std::string().swap(extras_);
      std::vector<std::size_t>().swap(extrasEnds_);
      return;
    }
    if (layout_ == SceneLayout::Instances) return;
    appendExtras(lineNumber, line);
  }

  Outcome<std::string> finish(std::string_view listName) && {
    const bool instanced = layout_ == SceneLayout::Instances ||
                           (layout_ == SceneLayout::ByCount && placed_.size() > kInstancesAbove);
    centre_ = fieldCentre(box_);
    // Enough that the file never grows by a copy of itself: a node is its
    // extras, its name again and at most 180 bytes of keys and numbers; the
    // instances' data go in once more, as base64 in a .gltf.
    const std::size_t data = instanced ? placed_.size() * kInstanceBytes : 0;
    json_.reserve((instanced ? 4096 + typeNames_.size() * 400
                             : 2 * extras_.size() + placed_.size() * 180 + 4096) +
                  (container_ == SceneContainer::Json ? data / 3 * 4 + 4 : data));
    if (container_ == SceneContainer::Binary) json_.assign(kGlbHeadSize, '\0');
    json_ += "{\"asset\":{\"version\":\"2.0\",\"generator\":\"";
    json_ += kGenerator;
    json_ += "\"},";
    if (instanced && !placed_.empty()) {
      json_ += "\"extensionsUsed\":[\"";
      json_ += kInstancing;
      json_ += "\"],";
    }
    json_ += "\"scene\":0,\"nodes\":[\n";
    const std::size_t children = instanced ? typeNames_.size() : placed_.size();
    if (instanced) {
      appendTypeNodes();
    } else {
      appendLineNodes();
    }
    appendRoot(listName, children);
    json_ += "],\n\"scenes\":[{\"nodes\":[";
    appendJsonCount(json_, children);
    json_ += "]}]";
    std::string binary;
    if (!typeNames_.empty()) binary = appendMeshes(instanced);
    json_ += "}\n";
    if (container_ == SceneContainer::Binary && !completeGlb(json_, binary)) {
      return Failure{"the scene is larger than a .glb file can hold (4 GiB)"};
    }
    return std::move(json_);
  }

 private:
  void appendExtras(std::size_t lineNumber, const ListLine& line) {
    extras_ += "{\"line\":";
    appendJsonCount(extras_, lineNumber);
    extras_ += ",\"type\":";
    appendJsonExactName(extras_, line.typeName);
    constexpr std::array<std::string_view, 5> kKeys = {
        ",\"x\":", ",\"y\":", ",\"z\":", ",\"firstAngle\":", ",\"secondAngle\":"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
      extras_ += kKeys[i];
      appendJsonDecimal(extras_, line.numberTexts[i], line.numbers[i]);
    }
    extras_ += '}';
    extrasEnds_.push_back(extras_.size());
  }

  // One node per line, in file order, at its place in the field.
  void appendLineNodes() {
    std::size_t extrasStart = 0;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      const PlacedLine& placed = placed_[i];
      if (i > 0) json_ += ",\n";
      json_ += "{\"name\":";
      appendJsonTypeName(json_, typeNames_[placed.type]);
      json_ += ",\"mesh\":";
      appendJsonCount(json_, placed.type);
      json_ += ",\"translation\":";
      appendJsonSingles(json_, positionInField(placed.position, centre_));
      json_ += ",\"rotation\":";
      appendJsonSingles(json_, placed.rotation);
      json_ += ",\"extras\":";
      json_.append(extras_, extrasStart, extrasEnds_[i] - extrasStart);
      extrasStart = extrasEnds_[i];
      json_ += '}';
    }
  }

  // One node per type, its objects the mesh's instances: four accessors
  // each, after the placeholder's two (appendMeshes).
  void appendTypeNodes() {
    std::vector<std::size_t> counts(typeNames_.size(), 0);
    for (const PlacedLine& placed : placed_) ++counts[placed.type];
    for (std::size_t k = 0; k < typeNames_.size(); ++k) {
      if (k > 0) json_ += ",\n";
      json_ += "{\"name\":";
      appendJsonTypeName(json_, typeNames_[k]);
      json_ += ",\"mesh\":";
      appendJsonCount(json_, k);
      json_ += ",\"extensions\":{\"";
      json_ += kInstancing;
      json_ += "\":{\"attributes\":{";
      for (std::size_t a = 0; a < kInstanceAttributes.size(); ++a) {
        json_ += a > 0 ? ",\"" : "\"";
        json_ += kInstanceAttributes[a].name;
        json_ += "\":";
        appendJsonCount(json_, kPlaceholderAccessors + k * kInstanceAttributes.size() + a);
      }
      json_ += "}}},\"extras\":{\"type\":";
      appendJsonExactName(json_, typeNames_[k]);
      json_ += ",\"instances\":";
      appendJsonCount(json_, counts[k]);
      json_ += "}}";
    }
  }

  void appendRoot(std::string_view listName, std::size_t children) {
    if (children > 0) json_ += ",\n";
    json_ += "{\"name\":";
    appendJsonText(json_, listName);
    if (children > 0) {
      json_ += ",\"translation\":[";
      for (std::size_t axis = 0; axis < 3; ++axis) {
        if (axis > 0) json_ += ',';
        json_ += centre_.json[axis];
      }
      json_ += "],\"children\":[";
      for (std::size_t i = 0; i < children; ++i) {
        if (i > 0) json_ += ',';
        appendJsonCount(json_, i);
      }
      json_ += ']';
    }
    json_ += "}\n";
  }

  // The instances' data, each attribute of every type after each other,
  // the types in their order and each type's lines in file order; the
  // types' first instance in each.
  std::vector<std::size_t> appendInstanceData(std::string& binary) const {
    std::vector<std::size_t> firsts(typeNames_.size() + 1, 0);
    for (const PlacedLine& placed : placed_) ++firsts[placed.type + 1];
    for (std::size_t k = 1; k < firsts.size(); ++k) firsts[k] += firsts[k - 1];
    std::vector<std::uint32_t> order(placed_.size());
    std::vector<std::size_t> next(firsts.begin(), firsts.end() - 1);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      order[next[placed_[i].type]++] = static_cast<std::uint32_t>(i);
    }
    binary.reserve(binary.size() + placed_.size() * kInstanceBytes);
    for (const std::uint32_t i : order) {
      for (const float value : positionInField(placed_[i].position, centre_)) {
        appendLittleEndian(binary, value);
      }
    }
    for (const std::uint32_t i : order) {
      for (const float value : placed_[i].rotation) appendLittleEndian(binary, value);
    }
    for (std::size_t i = 0; i < order.size() * 3; ++i) appendLittleEndian(binary, 1.0f);
    for (const std::uint32_t i : order) appendLittleEndian(binary, i + 1);
    return firsts;
  }

  // The meshes and materials of every type, all of one placeholder shape;
  // returns the placeholder's data and, for instances, theirs.
  std::string appendMeshes(bool instanced) {
    json_ += ",\n\"meshes\":[";
    for (std::size_t i = 0; i < typeNames_.size(); ++i) {
      json_ += i > 0 ? ",\n{\"name\":" : "\n{\"name\":";
      appendJsonTypeName(json_, typeNames_[i]);
      json_ += ",\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1},\"material\":";
      json_ += std::to_string(i);
      json_ += "}]}";
    }
    json_ += "],\n\"materials\":[";
    const std::vector<std::string_view> colours = coloursForTypes(typeNames_);
    for (std::size_t i = 0; i < typeNames_.size(); ++i) {
      json_ += i > 0 ? ",\n{\"name\":" : "\n{\"name\":";
      appendJsonTypeName(json_, typeNames_[i]);
      json_ += ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[";
      for (const double factor : linearColour(colours[i])) {
        appendJsonSingle(json_, static_cast<float>(factor));
        json_ += ',';
      }
      json_ += "1],\"metallicFactor\":0,\"roughnessFactor\":";
      appendJsonSingle(json_, static_cast<float>(kRoughness));
      json_ += "}}";
    }
    const Placeholder shape = placeholderOfLength(placeholderLength(box_.extents(), box_.count()));
    std::string binary;
    for (const auto& position : shape.positions) {
      for (const float value : position) appendLittleEndian(binary, value);
    }
    const std::size_t normalsAt = binary.size();
    for (const auto& normal : shape.normals) {
      for (const float value : normal) appendLittleEndian(binary, value);
    }
    const std::size_t instancesAt = binary.size();
    std::vector<std::size_t> firsts;
    if (instanced) firsts = appendInstanceData(binary);
    std::array<float, 3> low = shape.positions.front();
    std::array<float, 3> high = low;
    for (const auto& position : shape.positions) {
      for (std::size_t i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], position[i]);
        high[i] = std::max(high[i], position[i]);
      }
    }
    const std::string count = std::to_string(shape.positions.size());
    json_ += "],\n\"accessors\":[{\"bufferView\":0,\"componentType\":";
    json_ +=
        std::to_string(kFloatComponents) + ",\"count\":" + count + ",\"type\":\"VEC3\",\"min\":";
    appendJsonExactSingles(json_, low);
    json_ += ",\"max\":";
    appendJsonExactSingles(json_, high);
    json_ += "},{\"bufferView\":1,\"componentType\":";
    json_ += std::to_string(kFloatComponents) + ",\"count\":" + count + ",\"type\":\"VEC3\"}";
    if (instanced) appendInstanceAccessors(firsts);
    json_ += ']';
    const auto view = [&](std::size_t offset, std::size_t length, bool vertices) {
      json_ += "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
               ",\"byteLength\":" + std::to_string(length);
      if (vertices) json_ += ",\"target\":" + std::to_string(kVertexTarget);
      json_ += '}';
    };
    json_ += ",\n\"bufferViews\":[";
    view(0, normalsAt, true);
    json_ += ',';
    view(normalsAt, instancesAt - normalsAt, true);
    // The instances' attributes, each in a view of its own.
    std::size_t at = instancesAt;
    for (const InstanceAttribute& attribute : kInstanceAttributes) {
      if (!instanced) break;
      json_ += ',';
      view(at, attribute.bytes * placed_.size(), false);
      at += attribute.bytes * placed_.size();
    }
    json_ += "],\n\"buffers\":[{\"byteLength\":" + std::to_string(binary.size());
    if (container_ == SceneContainer::Json) {
      json_ += ",\"uri\":\"";
      json_ += kDataUriStart;
      appendBase64(json_, binary);
      json_ += '"';
    }
    json_ += "}]";
    return binary;
  }

  // Each type's four accessors, into the attributes' views.
  void appendInstanceAccessors(const std::vector<std::size_t>& firsts) {
    for (std::size_t k = 0; k + 1 < firsts.size(); ++k) {
      for (std::size_t a = 0; a < kInstanceAttributes.size(); ++a) {
        const InstanceAttribute& attribute = kInstanceAttributes[a];
        json_ += ",\n{\"bufferView\":";
        appendJsonCount(json_, kPlaceholderViews + a);
        json_ += ",\"byteOffset\":";
        appendJsonCount(json_, firsts[k] * attribute.bytes);
        json_ += ",\"componentType\":";
        json_ += std::to_string(attribute.componentType);
        json_ += ",\"count\":";
        appendJsonCount(json_, firsts[k + 1] - firsts[k]);
        json_ += ",\"type\":\"";
        json_ += attribute.type;
        json_ += "\"}";
      }
    }
  }

  SceneContainer container_;
  SceneLayout layout_;
  std::string json_;
  std::unordered_map<std::string, std::size_t, TypeNameHash, std::equal_to<>> typeIndexOf_;
  std::vector<std::string> typeNames_;  // in order of first appearance
  std::vector<PlacedLine> placed_;
  FieldBox box_;
  FieldCentre centre_;
  std::string extras_;                   // every node's extras, one after the other
  std::vector<std::size_t> extrasEnds_;  // where each node's end
};

}  // namespace

Outcome<std::string> writeListScene(const ListLineSource& lines, std::size_t sizeHint,
                                    std::string_view listName, SceneContainer container,
                                    SceneLayout layout) {
  SceneBuilder builder(container, layout, sizeHint);
  const Outcome<> read =
      lines([&](std::size_t lineNumber, const ListLine& line) { builder.add(lineNumber, line); });
  if (!read) return Failure{read.failure()};
  return std::move(builder).finish(listName);
}

}  // namespace placegen::view
