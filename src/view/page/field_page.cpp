#include "view/page/field_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "view/encode/base64.h"
#include "view/encode/json_text.h"
#include "view/encode/little_endian.h"
#include "view/encode/svg_text.h"
#include "view/page/page_assets.h"
#include "view/picture/picture_axes.h"
#include "view/picture/picture_layout.h"
#include "view/picture/type_legend.h"
#include "view/picture/view_scale.h"
#include "view/scene/gltf_scene.h"
#include "view/scene/scene_field.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// The binary parts are written in pieces of this many bytes (a multiple of
// three, so that no piece but the last ends in Base64's padding).
constexpr std::size_t kBinaryPiece = 3 * 16384;
// Each axis is cut into about this many steps between its ticks.
constexpr double kTicksPerAxis = 6;
// An angle as a 24-bit share of a full turn, three bytes: only the
// placeholder's direction is drawn from it, within 2E-7 radians of the
// scene's (16 bits would be 5E-5 off, which a script asking the page for a
// direction would see); the panel shows the file's own text.
constexpr double kAngleSteps = 1 << 24;

void appendNumber(std::string& text, double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
}

void appendAngleSteps(std::string& bytes, float degrees) {
  double turn = std::fmod(static_cast<double>(degrees), 360.0);
  if (turn < 0) turn += 360;
  const auto steps = static_cast<std::uint32_t>(std::lround(turn / 360 * kAngleSteps));
  for (unsigned shift = 0; shift < 24; shift += 8)
    bytes += static_cast<char>(steps >> shift & 0xFF);
}

std::size_t typeIndexBytes(std::size_t typeCount) {
  if (typeCount <= 0x100) return 1;
  if (typeCount <= 0x10000) return 2;
  return 4;
}

AxisRange rangeOf(const SpaceBox& box, std::size_t axis) {
  return axis == 0 ? box.x : axis == 1 ? box.y : box.z;
}

// The lines of the list as read: the list itself, the box they span and
// each line's five number texts, comma-separated, one line of text per
// list line.
struct PageContent {
  DerelictListBuilder builder;
  FieldBox box;
  std::string texts;
};

// Where the field stands, by the glTF scene's rules (scene_field.h): its
// centre, which positions are given relative to, and its placeholders'
// length; and the box the axes frame.
struct FieldFrame {
  SpaceBox box;
  FieldCentre centre;
  double placeholderLength = kPointPlaceholderLength;
};

// Each type's name, colour and count, in order of first appearance, then
// the legend's order: by count, the grey names after the coloured ones.
void appendTypes(std::string& json, const DerelictList& list) {
  const std::vector<std::string_view> colours = coloursForTypes(list.typeNames);
  for (std::size_t i = 0; i < list.typeNames.size(); ++i) {
    json += i > 0 ? ",\n{\"name\":" : "\n{\"name\":";
    appendJsonTypeName(json, list.typeNames[i]);
    json += ",\"colour\":\"";
    json += colours[i];
    json += "\",\"count\":";
    appendJsonCount(json, list.typeCounts[i]);
    json += '}';
  }
  std::vector<std::size_t> order = typesByCount(list);
  std::stable_partition(order.begin(), order.end(),
                        [&](std::size_t type) { return colours[type] != kNeutralColour; });
  json += "],\"order\":[";
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0) json += ',';
    appendJsonCount(json, order[i]);
  }
}

enum class AxisLabelsWanted { None, Ticks };

// Each axis's name and ticks, the ticks relative to the centre with their
// labels, as the picture labels them (an offset for a far axis).
void appendAxes(std::string& json, AxisLabelsWanted wanted, const SpaceBox& shown,
                const FieldFrame& frame) {
  for (std::size_t i = 0; i < 3; ++i) {
    const AxisRange range = rangeOf(shown, i);
    AxisLabels labels;
    if (wanted == AxisLabelsWanted::Ticks) {
      labels = labelsFor(range, roundStep(extentOf(range) / kTicksPerAxis));
    }
    json += i > 0 ? ",\n{\"name\":" : "\n{\"name\":";
    appendJsonText(json, axisName(kAxes[i], labels.offset));
    json += ",\"ticks\":[";
    for (std::size_t k = 0; k < labels.ticks.count; ++k) {
      json += k > 0 ? ",[" : "[";
      appendNumber(json, tickValue(labels.ticks, k) - frame.centre.value[i]);
      json += ',';
      appendJsonText(json, labels.texts[k]);
      json += ']';
    }
    json += "]}";
  }
}

// The head: what the script needs besides the per-line arrays.
std::string pageHead(const DerelictList& list, std::string_view fileName, const FieldFrame& frame) {
  std::string json = "{\"file\":";
  appendJsonText(json, fileName);
  // The picture's title, whole.
  json += ",\"title\":";
  appendJsonText(json, titleOf(list, fileName));
  json += ",\"count\":";
  appendJsonCount(json, list.derelicts.size());
  json += ",\"typeBytes\":";
  appendJsonCount(json, typeIndexBytes(list.typeNames.size()));
  json += ",\"centre\":[";
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) json += ',';
    json += frame.centre.json[i];
  }
  json += "],\"size\":";
  appendJsonSingle(json, static_cast<float>(frame.placeholderLength));
  // The scene's placeholder: its corners, three a triangle, and their normals.
  const Placeholder shape = placeholderOfLength(frame.placeholderLength);
  for (const auto* part : {&shape.positions, &shape.normals}) {
    json += part == &shape.positions ? ",\"shape\":[" : "],\"normals\":[";
    for (std::size_t i = 0; i < part->size(); ++i) {
      for (std::size_t k = 0; k < 3; ++k) {
        if (i + k > 0) json += ',';
        appendJsonSingle(json, (*part)[i][k]);
      }
    }
  }
  json += ']';
  // The dots are the picture's, in pixels across.
  json += ",\"dot\":";
  appendJsonSingle(json, static_cast<float>(2 * dotStyleFor(list.derelicts.size()).radius));
  const SpaceBox shown = list.derelicts.empty() ? frame.box : frameAround(frame.box);
  json += ",\"box\":[";
  for (std::size_t i = 0; i < 3; ++i) {
    const AxisRange range = rangeOf(shown, i);
    json += i > 0 ? ",[" : "[";
    appendJsonSingle(json, static_cast<float>(range.low - frame.centre.value[i]));
    json += ',';
    appendJsonSingle(json, static_cast<float>(range.high - frame.centre.value[i]));
    json += ']';
  }
  json += "],\"types\":[";
  appendTypes(json, list);
  json += "],\"axes\":[";
  appendAxes(json, list.derelicts.empty() ? AxisLabelsWanted::None : AxisLabelsWanted::Ticks, shown,
             frame);
  json += "]}";
  // Inside a script element, "</script" would end it: '<' only stands in
  // strings, where \u003c is the same character.
  std::string safe;
  safe.reserve(json.size());
  for (const char c : json) {
    if (c == '<') {
      safe += "\\u003c";
    } else {
      safe += c;
    }
  }
  return safe;
}

// Writes bytes made by append, one per derelict, as Base64 in pieces.
template <typename Append>
void writeBase64(const DerelictList& list, const PageSink& write, Append append) {
  std::string bytes;
  std::string text;
  bytes.reserve(kBinaryPiece + 16);
  const auto flush = [&](bool last) {
    const std::size_t whole = last ? bytes.size() : bytes.size() - bytes.size() % 3;
    text.clear();
    appendBase64(text, std::string_view(bytes).substr(0, whole));
    write(text);
    bytes.erase(0, whole);
  };
  for (const ListedDerelict& derelict : list.derelicts) {
    append(bytes, derelict);
    if (bytes.size() >= kBinaryPiece) flush(false);
  }
  flush(true);
}

void writePart(std::string_view name, const DerelictList& list, std::string_view texts,
               std::string_view fileName, const FieldFrame& frame, const PageSink& write) {
  std::string text;
  if (name == "title" || name == "list") {
    appendText(text, fileName);
  } else if (name == "picture") {
    const std::size_t dot = fileName.rfind('.');
    appendText(text, std::string(fileName.substr(0, dot == 0 ? fileName.size() : dot)) + ".svg");
  } else if (name == "head") {
    text = pageHead(list, fileName, frame);
  } else if (name == "positions") {
    writeBase64(list, write, [&](std::string& bytes, const ListedDerelict& d) {
      for (const float value : positionInField({d.x, d.y, d.z}, frame.centre)) {
        appendLittleEndian(bytes, value);
      }
    });
  } else if (name == "types") {
    const std::size_t width = typeIndexBytes(list.typeNames.size());
    writeBase64(list, write, [&](std::string& bytes, const ListedDerelict& d) {
      if (width == 1) appendLittleEndian(bytes, static_cast<std::uint8_t>(d.typeIndex));
      if (width == 2) appendLittleEndian(bytes, static_cast<std::uint16_t>(d.typeIndex));
      if (width == 4) appendLittleEndian(bytes, d.typeIndex);
    });
  } else if (name == "angles") {
    writeBase64(list, write, [&](std::string& bytes, const ListedDerelict& d) {
      appendAngleSteps(bytes, d.firstAngle);
      appendAngleSteps(bytes, d.secondAngle);
    });
  } else if (name == "texts") {
    write(texts);
  } else if (name == "script") {
    write(kPageScript);
  }
  if (!text.empty()) write(text);
}

}  // namespace

Outcome<> writeListPage(const ListLineSource& lines, std::string_view listName,
                        const PageSink& write) {
  PageContent content;
  const Outcome<> read = lines([&](std::size_t, const ListLine& line) {
    content.builder.add(line);
    content.box.add(line);
    for (std::size_t i = 0; i < line.numberTexts.size(); ++i) {
      content.texts += line.numberTexts[i];
      content.texts += i + 1 < line.numberTexts.size() ? ',' : '\n';
    }
  });
  if (!read) return read;
  const DerelictList& list = content.builder.list();
  FieldFrame frame;
  frame.centre = fieldCentre(content.box);
  frame.placeholderLength = placeholderLength(content.box.extents(), content.box.count());
  if (!list.derelicts.empty()) frame.box = boxAround(list);
  // The template's parts between its {{name}}s as they are, each name
  // replaced by its part.
  std::string_view rest = kPageTemplate;
  while (!rest.empty()) {
    const std::size_t open = rest.find("{{");
    const std::size_t close = open == std::string_view::npos ? open : rest.find("}}", open);
    if (close == std::string_view::npos) {
      write(rest);
      break;
    }
    write(rest.substr(0, open));
    writePart(rest.substr(open + 2, close - open - 2), list, content.texts, listName, frame, write);
    rest.remove_prefix(close + 2);
  }
  return Done{};
}

Outcome<std::string> listPage(const ListLineSource& lines, std::size_t sizeHint,
                              std::string_view listName) {
  std::string page;
  // About four fifths of the list's bytes, and the script.
  page.reserve(sizeHint / 5 * 4 + kPageScript.size() + kPageTemplate.size());
  const Outcome<> written =
      writeListPage(lines, listName, [&page](std::string_view bytes) { page += bytes; });
  if (!written) return Failure{written.failure()};
  return page;
}

}  // namespace placegen::view
