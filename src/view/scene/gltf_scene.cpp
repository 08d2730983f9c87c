#include "view/scene/gltf_scene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "view/encode/base64.h"
#include "view/encode/json_text.h"
#include "view/scene/glb_container.h"
#include "view/scene/scene_rotation.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

constexpr std::string_view kGenerator = "placegen-view";
constexpr std::string_view kDataUriStart = "data:application/octet-stream;base64,";
// The placeholder is this share of the longest extent of the box around
// all lines long, or kPointPlaceholderLength units when they are one point.
constexpr double kPlaceholderShare = 0.01;
constexpr double kPointPlaceholderLength = 1;
// Its shape at length 1: a flat pyramid, its tip on +X and its base a
// rectangle wider along Z than high along Y, so that both the heading and
// the tilt show.
constexpr double kTipX = 0.5;
constexpr double kBaseX = -0.5;
constexpr double kHalfHeight = 0.12;
constexpr double kHalfWidth = 0.3;
constexpr double kRoughness = 0.8;
// glTF's codes: 32-bit floats; vertex data.
constexpr int kFloatComponents = 5126;
constexpr int kVertexTarget = 34962;

using Vector = std::array<double, 3>;

Vector minus(const Vector& a, const Vector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vector cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The placeholder's triangles, three corners each, counter-clockwise seen
// from outside (glTF's front faces), and each corner's face normal.
struct Placeholder {
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 3>> normals;
};

Placeholder placeholderOfLength(double length) {
  const std::array<Vector, 5> corners = {{{kTipX, 0, 0},
                                          {kBaseX, kHalfHeight, kHalfWidth},
                                          {kBaseX, kHalfHeight, -kHalfWidth},
                                          {kBaseX, -kHalfHeight, -kHalfWidth},
                                          {kBaseX, -kHalfHeight, kHalfWidth}}};
  constexpr std::array<std::array<std::size_t, 3>, 6> kFaces = {
      {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 3, 2}, {1, 4, 3}}};
  Vector middle{};
  for (const Vector& corner : corners) {
    for (std::size_t i = 0; i < 3; ++i)
      middle[i] += corner[i] / static_cast<double>(corners.size());
  }
  Placeholder shape;
  for (const auto& face : kFaces) {
    std::array<Vector, 3> points = {corners[face[0]], corners[face[1]], corners[face[2]]};
    Vector normal = cross(minus(points[1], points[0]), minus(points[2], points[0]));
    // Turned to face away from the middle, whichever way the corners came.
    if (dot(normal, minus(points[0], middle)) < 0) {
      std::swap(points[1], points[2]);
      normal = {-normal[0], -normal[1], -normal[2]};
    }
    const double size = std::sqrt(dot(normal, normal));
    for (const Vector& point : points) {
      shape.positions.push_back({static_cast<float>(point[0] * length),
                                 static_cast<float>(point[1] * length),
                                 static_cast<float>(point[2] * length)});
      // Adding zero turns minus zero into zero.
      shape.normals.push_back({static_cast<float>(normal[0] / size + 0.0),
                               static_cast<float>(normal[1] / size + 0.0),
                               static_cast<float>(normal[2] / size + 0.0)});
    }
  }
  return shape;
}

void appendLittleEndian(std::string& bytes, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(bits >> shift & 0xFF);
}

// A colour "#rrggbb" of the picture, which is sRGB, as the linear factors
// glTF's base colour takes.
std::array<double, 3> linearColour(std::string_view hex) {
  const std::array<std::uint8_t, 3> channels = colourChannels(hex);
  std::array<double, 3> linear{};
  for (std::size_t i = 0; i < linear.size(); ++i) {
    const double srgb = channels[i] / 255.0;
    linear[i] = srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
  }
  return linear;
}

void appendCount(std::string& json, std::size_t value) {
  std::array<char, 24> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  json.append(text.data(), end);
}

// Singles as a JSON list, each the shortest text that reads back as it, or
// its exact value.
void appendSingles(std::string& json, std::span<const float> values, bool exact) {
  json += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) json += ',';
    if (exact) {
      appendJsonExactSingle(json, values[i]);
    } else {
      appendJsonSingle(json, values[i]);
    }
  }
  json += ']';
}

struct AxisBounds {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
};

// The scene's JSON, written as the lines come: the nodes first, then, once
// every line is known, the root node, the meshes, the materials and the
// placeholder's data.
class SceneBuilder {
 public:
  SceneBuilder(SceneContainer container, std::size_t contentSize) : container_(container) {
    // About four times the list's bytes: each name and number goes in twice,
    // with the keys and the rotation beside them.
    json_.reserve(contentSize * 4 + 4096);
    if (container_ == SceneContainer::Binary) json_.assign(kGlbHeadSize, '\0');
    json_ += "{\"asset\":{\"version\":\"2.0\",\"generator\":\"";
    json_ += kGenerator;
    json_ += "\"},\"scene\":0,\"nodes\":[\n";
  }

  void add(std::size_t lineNumber, const ListLine& line) {
    auto entry = typeIndexOf_.find(line.typeName);
    if (entry == typeIndexOf_.end()) {
      entry = typeIndexOf_.emplace(std::string(line.typeName), typeNames_.size()).first;
      typeNames_.emplace_back(line.typeName);
    }
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = line.numbers[i];
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
      bounds_[i].low = std::min(bounds_[i].low, values[i]);
      bounds_[i].high = std::max(bounds_[i].high, values[i]);
    }
    if (nodeCount_ > 0) json_ += ",\n";
    ++nodeCount_;
    json_ += "{\"name\":";
    appendJsonTypeName(json_, line.typeName);
    json_ += ",\"mesh\":";
    appendCount(json_, entry->second);
    json_ += ",\"translation\":";
    appendDecimals(line, 0, 3);
    json_ += ",\"rotation\":";
    const Quaternion q = headingPitchRotation(values[3], values[4]);
    const std::array<float, 4> rotation = {static_cast<float>(q.x), static_cast<float>(q.y),
                                           static_cast<float>(q.z), static_cast<float>(q.w)};
    appendSingles(json_, rotation, false);
    json_ += ",\"extras\":{\"line\":";
    appendCount(json_, lineNumber);
    json_ += ",\"type\":";
    appendJsonExactName(json_, line.typeName);
    constexpr std::array<std::string_view, 5> kKeys = {
        ",\"x\":", ",\"y\":", ",\"z\":", ",\"firstAngle\":", ",\"secondAngle\":"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
      json_ += kKeys[i];
      appendJsonDecimal(json_, line.numberTexts[i], values[i]);
    }
    json_ += "}}";
  }

  Outcome<std::string> finish(std::string_view listName) && {
    appendRoot(listName);
    json_ += "],\n\"scenes\":[{\"nodes\":[";
    json_ += std::to_string(nodeCount_);
    json_ += "]}]";
    std::string binary;
    if (!typeNames_.empty()) binary = appendMeshes();
    json_ += "}\n";
    if (container_ == SceneContainer::Binary && !completeGlb(json_, binary)) {
      return Failure{"the scene is larger than a .glb file can hold (4 GiB)"};
    }
    return std::move(json_);
  }

 private:
  void appendDecimals(const ListLine& line, std::size_t first, std::size_t count) {
    json_ += '[';
    for (std::size_t i = first; i < first + count; ++i) {
      if (i > first) json_ += ',';
      appendJsonDecimal(json_, line.numberTexts[i], line.numbers[i]);
    }
    json_ += ']';
  }

  void appendRoot(std::string_view listName) {
    if (nodeCount_ > 0) json_ += ",\n";
    json_ += "{\"name\":";
    appendJsonText(json_, listName);
    if (nodeCount_ > 0) {
      json_ += ",\"children\":[";
      for (std::size_t i = 0; i < nodeCount_; ++i) {
        if (i > 0) json_ += ',';
        appendCount(json_, i);
      }
      json_ += ']';
    }
    json_ += "}\n";
  }

  // The placeholder's data are singles: its length stays one too.
  double placeholderLength() const {
    double longest = 0;
    for (const AxisBounds& axis : bounds_) longest = std::max(longest, axis.high - axis.low);
    constexpr double kLongestSingle = std::numeric_limits<float>::max();
    return longest > 0 ? std::min(longest * kPlaceholderShare, kLongestSingle)
                       : kPointPlaceholderLength;
  }

  // The meshes and materials of every type, all of one placeholder shape;
  // returns the placeholder's data.
  std::string appendMeshes() {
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
    const Placeholder shape = placeholderOfLength(placeholderLength());
    std::string binary;
    for (const auto& position : shape.positions) {
      for (const float value : position) appendLittleEndian(binary, value);
    }
    const std::size_t normalsAt = binary.size();
    for (const auto& normal : shape.normals) {
      for (const float value : normal) appendLittleEndian(binary, value);
    }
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
    appendSingles(json_, low, true);
    json_ += ",\"max\":";
    appendSingles(json_, high, true);
    json_ += "},{\"bufferView\":1,\"componentType\":";
    json_ += std::to_string(kFloatComponents) + ",\"count\":" + count + ",\"type\":\"VEC3\"}]";
    const auto view = [&](std::size_t offset, std::size_t length) {
      json_ += "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
               ",\"byteLength\":" + std::to_string(length) +
               ",\"target\":" + std::to_string(kVertexTarget) + "}";
    };
    json_ += ",\n\"bufferViews\":[";
    view(0, normalsAt);
    json_ += ',';
    view(normalsAt, binary.size() - normalsAt);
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

  SceneContainer container_;
  std::string json_;
  std::unordered_map<std::string, std::size_t, TypeNameHash, std::equal_to<>> typeIndexOf_;
  std::vector<std::string> typeNames_;  // in order of first appearance
  std::size_t nodeCount_ = 0;
  std::array<AxisBounds, 3> bounds_;
};

}  // namespace

Outcome<std::string> writeListScene(const ListLineSource& lines, std::size_t sizeHint,
                                    std::string_view listName, SceneContainer container) {
  SceneBuilder builder(container, sizeHint);
  const Outcome<> read =
      lines([&](std::size_t lineNumber, const ListLine& line) { builder.add(lineNumber, line); });
  if (!read) return Failure{read.failure()};
  return std::move(builder).finish(listName);
}

}  // namespace placegen::view
