#include "view/picture/list_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "values/code_page.h"
#include "values/derelict_type_names.h"
#include "values/number_text.h"
#include "view/encode/png_image.h"
#include "view/encode/svg_text.h"
#include "view/picture/text_measure.h"
#include "view/picture/type_legend.h"
#include "view/picture/view_scale.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// The layout, in pixels. Every text is placed by its width as the font's
// advance table gives it, so that no text runs into another.
constexpr double kOuterMargin = 20;
constexpr TextStyle kTitleText{16, true};
constexpr double kTitleLineHeight = 20;
constexpr TextStyle kCaptionText{13, true};
constexpr double kCaptionLineHeight = 16;
constexpr double kCaptionGap = 14;  // after the title; before the frames
constexpr TextStyle kLabelText{12, false};
constexpr TextStyle kAxisNameText{13, false};
constexpr TextStyle kNoteText{12, false};
constexpr double kNoteLineHeight = 15;
constexpr double kMinimumCanvasWidth = 520;
constexpr double kFramesWidthBudget = 720;  // the three frames side by side
constexpr double kFramesHeightBudget = 400;
// No frame is narrower or lower than this, so that its axis names and two
// labelled ticks fit along it.
constexpr double kSmallestFrame = 130;
constexpr double kTickLength = 5;
constexpr double kLabelOffset = 4;  // between a tick's end and its label
constexpr double kTickSpacing = 30;
constexpr double kLabelGapAcross = 10;  // between labels side by side
constexpr double kLabelGapUp = 4;       // between labels one above the other
constexpr double kAxisNameGap = 8;      // between the vertical axis name and the labels
constexpr double kAxisNameBelowFrame = 42;
constexpr double kViewBottomBelowFrame = 50;
constexpr double kViewGap = 28;  // between the columns of the views and the legend
constexpr double kLegendRowHeight = 18;
constexpr double kSwatchSize = 11;
constexpr double kLegendColumnGap = 14;
constexpr double kLegendNameWidth = 240;  // a wider name is cut with an ellipsis
constexpr double kLegendNoteWidth = 200;
constexpr double kHeadingLength = 7;
constexpr double kHeadingWidth = 1.2;
constexpr double kShortestHeading = 0.05;  // of kHeadingLength: a direction across the view
constexpr std::string_view kInk = "#333333";
constexpr std::string_view kBoxInk = "#a0a0a0";
constexpr std::string_view kNoteInk = "#666666";
constexpr std::string_view kFontFamily = "DejaVu Sans, sans-serif";
constexpr std::string_view kHeadingNote =
    "Strokes: each derelict's direction as the view shows it: the first angle turns +X toward "
    "+Z about the Y axis (a heading), the second then tilts it toward +Y (a pitch); a stroke is "
    "shorter as the direction leaves the view's plane.";
// A density image shows a pixel with one derelict at this opacity, and the
// fullest pixel opaque, by the logarithm of the counts between.
constexpr double kFaintestDensity = 0.35;

enum class Axis { X, Y, Z };
constexpr std::array<Axis, 3> kAxes = {Axis::X, Axis::Y, Axis::Z};
constexpr std::array<std::string_view, 3> kAxisNames = {"X", "Y", "Z"};

std::size_t indexOf(Axis axis) {
  return static_cast<std::size_t>(axis);
}

// What a view shows: two axes, the vertical one pointing up or down the page.
struct ViewKind {
  std::string_view id;
  std::string_view caption;
  Axis across;
  Axis vertical;
  bool verticalPointsDown;
};

constexpr std::array<ViewKind, 3> kViewKinds = {{
    {"top", "Top: X across, Z down", Axis::X, Axis::Z, true},
    {"front", "Front: X across, Y up", Axis::X, Axis::Y, false},
    {"side", "Side: Z across, Y up", Axis::Z, Axis::Y, false},
}};

double coordinate(const ListedDerelict& derelict, Axis axis) {
  switch (axis) {
    case Axis::X:
      return derelict.x;
    case Axis::Y:
      return derelict.y;
    case Axis::Z:
      return derelict.z;
  }
  return 0;
}

// The unit direction a derelict points in: its +X turned by the first angle
// (h) toward +Z about Y, then tilted by the second (p) toward +Y:
// (cos p cos h, sin p, cos p sin h).
std::array<double, 3> directionOf(const ListedDerelict& derelict) {
  const double heading = derelict.firstAngle * std::numbers::pi / 180;
  const double pitch = derelict.secondAngle * std::numbers::pi / 180;
  return {std::cos(pitch) * std::cos(heading), std::sin(pitch),
          std::cos(pitch) * std::sin(heading)};
}

AxisRange rangeOf(const SpaceBox& box, Axis axis) {
  switch (axis) {
    case Axis::X:
      return box.x;
    case Axis::Y:
      return box.y;
    case Axis::Z:
      return box.z;
  }
  return {};
}

AxisRange around(double middle, double extent) {
  return {middle - extent / 2, middle + extent / 2};
}

double middleOf(AxisRange range) {
  return range.low / 2 + range.high / 2;
}

// One axis as all views that show it draw it: its frame, ticks and name.
struct AxisPlan {
  AxisRange data;
  AxisRange frame;
  AxisLabels labels;
  std::string name;  // "X", or with the labels' offset "X − 1E+09"
};

std::string axisName(Axis axis, double offset) {
  std::string name(kAxisNames[indexOf(axis)]);
  if (offset > 0) name += " − " + offsetText(offset);
  if (offset < 0) name += " + " + offsetText(-offset);
  return name;
}

double labelHeight(TextStyle style) {
  return (kFontAscent + kFontDescent) * style.size;
}

// The largest scale at which the three frames, none below kSmallestFrame,
// fit the budgets: top X by Z, front X by Y, side Z by Y, side by side.
double fittingScale(const std::array<double, 3>& extents) {
  const auto fits = [&](double scale) {
    const auto pixels = [&](Axis axis) {
      return std::max(extents[indexOf(axis)] * scale, kSmallestFrame);
    };
    return 2 * pixels(Axis::X) + pixels(Axis::Z) <= kFramesWidthBudget &&
           std::max(pixels(Axis::Y), pixels(Axis::Z)) <= kFramesHeightBudget;
  };
  double low = 0;
  double high = kFramesWidthBudget / std::max({extents[0], extents[1], extents[2]});
  for (int i = 0; i < 100; ++i) {
    const double middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// The room a label takes along its axis: X runs across only, Y up only, Z
// both (across the side view, down the top view).
double labelRoom(Axis axis, const std::string& label) {
  const double up = labelHeight(kLabelText) + kLabelGapUp;
  if (axis == Axis::Y) return up;
  return std::max(up, textWidth(label, kLabelText) + kLabelGapAcross);
}

struct AxesPlan {
  std::array<AxisPlan, 3> axes;
  double scale = 0;
};

// Frames, one scale and ticks for the three axes. An axis whose ticks would
// be fewer than two is widened to take two, and the scale found again.
AxesPlan planAxes(const SpaceBox& data) {
  const SpaceBox padded = frameAround(data);
  AxesPlan plan;
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    plan.axes[i].data = rangeOf(data, kAxes[i]);
    plan.axes[i].frame = rangeOf(padded, kAxes[i]);
  }
  for (int round = 0; round < 8; ++round) {
    std::array<double, 3> extents{};
    for (std::size_t i = 0; i < kAxes.size(); ++i) extents[i] = extentOf(plan.axes[i].frame);
    plan.scale = fittingScale(extents);
    bool widened = false;
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
      const Axis axis = kAxes[i];
      AxisPlan& a = plan.axes[i];
      // The smallest frame, and room along a vertical axis for its name.
      double smallest = kSmallestFrame;
      if (axis != Axis::X) smallest = std::max(smallest, textWidth(a.name, kAxisNameText) + 10);
      if (extentOf(a.frame) * plan.scale < smallest) {
        a.frame = around(middleOf(a.frame), smallest / plan.scale);
      }
      const double step =
          axisTickStep(a.frame, plan.scale, kTickSpacing,
                       [axis](const std::string& label) { return labelRoom(axis, label); });
      a.labels = labelsFor(a.frame, step);
      const std::string name = axisName(axis, a.labels.offset);
      if (a.labels.ticks.count < 2 && round < 7) {
        const double first = std::floor(middleOf(a.frame) / step) * step;
        a.frame = {std::min(a.frame.low, first - step * 0.1),
                   std::max(a.frame.high, first + step * 1.1)};
        widened = true;
      }
      if (name != a.name) widened = widened || axis != Axis::X;
      a.name = name;
    }
    if (!widened) break;
  }
  return plan;
}

// A text as it goes into the picture, with where it lies: x is its start,
// middle or end as anchor says; y its baseline.
struct PlacedText {
  std::string text;  // UTF-8 as shown, not yet escaped
  double x = 0;
  double y = 0;
  TextStyle style;
  std::string_view anchor = "start";
  std::string_view cssClass;
  bool vertical = false;  // turned to read upward, about (x, y)
};

// One view placed on the page.
struct PlacedView {
  const ViewKind* kind = nullptr;
  const AxisPlan* across = nullptr;
  const AxisPlan* vertical = nullptr;
  double scale = 0;
  double left = 0;       // of the column, where the vertical axis name starts
  double frameLeft = 0;  // relative to left until the column is placed
  double frameTop = 0;
  double frameWidth = 0;
  double frameHeight = 0;
  double contentLeft = 0;  // relative to left: the labels may reach beyond it
  double contentRight = 0;
  std::vector<std::string> captionLines;

  double pixelAcross(double value) const { return frameLeft + (value - across->frame.low) * scale; }
  double pixelDown(double value) const {
    return kind->verticalPointsDown ? frameTop + (value - vertical->frame.low) * scale
                                    : frameTop + (vertical->frame.high - value) * scale;
  }
  double frameBottom() const { return frameTop + frameHeight; }
};

double widestText(const std::vector<std::string>& texts, TextStyle style) {
  double widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, textWidth(text, style));
  return widest;
}

// A view's column, from the left of its vertical axis name: its frame and
// how far its labels reach to either side.
PlacedView measureView(const ViewKind& kind, const AxesPlan& plan) {
  PlacedView view;
  view.kind = &kind;
  view.across = &plan.axes[indexOf(kind.across)];
  view.vertical = &plan.axes[indexOf(kind.vertical)];
  view.scale = plan.scale;
  view.frameLeft =
      std::ceil(labelHeight(kAxisNameText) + kAxisNameGap +
                widestText(view.vertical->labels.texts, kLabelText) + kLabelOffset + kTickLength);
  view.frameWidth = extentOf(view.across->frame) * view.scale;
  view.frameHeight = extentOf(view.vertical->frame) * view.scale;
  view.contentLeft = 0;
  view.contentRight = view.frameLeft + view.frameWidth;
  const AxisLabels& labels = view.across->labels;
  for (std::size_t i = 0; i < labels.ticks.count; ++i) {
    const double x = view.pixelAcross(tickValue(labels.ticks, i));
    const double half = textWidth(labels.texts[i], kLabelText) / 2;
    view.contentLeft = std::min(view.contentLeft, x - half);
    view.contentRight = std::max(view.contentRight, x + half);
  }
  const double nameHalf = textWidth(view.across->name, kAxisNameText) / 2;
  const double frameMiddle = view.frameLeft + view.frameWidth / 2;
  view.contentLeft = std::min(view.contentLeft, frameMiddle - nameHalf);
  view.contentRight = std::max(view.contentRight, frameMiddle + nameHalf);
  view.captionLines =
      wrappedToWidth(kind.caption, view.contentRight - view.contentLeft, kCaptionText);
  return view;
}

// The type names as the legend shows them: their glyphs, cut to the
// legend's width; a name that would show nothing says so.
std::string shownTypeName(std::string_view name) {
  std::string glyphs;
  for (const char byte : name) glyphs += glyphFor(static_cast<unsigned char>(byte));
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    return name.empty()
               ? "(empty name)"
               : "(" + std::to_string(name.size()) + (name.size() == 1 ? " blank)" : " blanks)");
  }
  return shortenedToWidth(glyphs, kLegendNameWidth, kLabelText);
}

struct LegendLayout {
  std::vector<LegendRow> rows;
  std::vector<std::string> names;
  std::vector<std::string_view> colours;
  std::vector<std::string> noteLines;  // which names are grey, if any are
  double left = 0;
  double nameWidth = 0;
  double countWidth = 0;
  double width() const {
    return kSwatchSize + kLabelOffset * 2 + nameWidth + kLegendColumnGap + countWidth;
  }
};

LegendLayout measureLegend(const DerelictList& list, const std::vector<std::string_view>& colours) {
  LegendLayout legend;
  legend.rows = legendRows(list, colours);
  std::size_t greyNames = 0;
  for (const std::string_view colour : colours) greyNames += colour == kNeutralColour ? 1u : 0u;
  for (const LegendRow& row : legend.rows) {
    legend.names.push_back(row.summedTypes > 0 ? std::to_string(row.summedTypes) + " other types"
                                               : shownTypeName(list.typeNames[row.typeIndex]));
    legend.colours.push_back(row.summedTypes > 0 ? kNeutralColour : colours[row.typeIndex]);
    legend.nameWidth = std::max(legend.nameWidth, textWidth(legend.names.back(), kLabelText));
    legend.countWidth =
        std::max(legend.countWidth, textWidth(std::to_string(row.count), kLabelText));
  }
  if (greyNames > 0) {
    // Which names went grey follows from the order the colours are given in.
    const bool typedAndTable =
        std::any_of(list.typeNames.begin(), list.typeNames.end(), isRandomTypeName) &&
        !std::all_of(list.typeNames.begin(), list.typeNames.end(), isRandomTypeName);
    const std::string note =
        "Grey: the " + std::to_string(greyNames) + (greyNames == 1 ? " name" : " names") +
        " beyond the " + std::to_string(kTypePalette.size()) + " colours" +
        (typedAndTable ? ", RANDOM's names last (typed names take colours first)"
                       : ", in order of appearance");
    legend.noteLines = wrappedToWidth(note, std::max(legend.width(), kLegendNoteWidth), kNoteText);
  }
  return legend;
}

struct PictureLayout {
  AxesPlan axes;
  std::array<PlacedView, 3> views;
  LegendLayout legend;
  std::vector<std::string> titleLines;
  std::vector<std::string> headingNoteLines;
  double captionBaseline = 0;
  double noteTop = 0;
  double width = 0;
  double height = 0;
};

// A number of the box in the title as the list file writes it, without the
// blank sign position of a value that is not negative; the box's ends are
// derelicts' coordinates, singles all.
std::string boxNumber(double value) {
  std::string text = numberText(static_cast<float>(value));
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

// The file name as the picture shows it: well-formed UTF-8 as it is, other
// bytes as their code page 437 glyphs; blanks become no-break spaces so that
// a name is never wrapped inside.
std::string pictureFileName(std::string_view fileName) {
  std::string escaped;
  appendText(escaped, fileName);
  // appendText escapes; the title is measured unescaped, so undo the five.
  std::string shown;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const std::string_view rest = std::string_view(escaped).substr(i);
    constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
        {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    bool replaced = false;
    for (const auto& [entity, byte] : kEntities) {
      if (rest.starts_with(entity)) {
        shown += byte;
        i += entity.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) shown += escaped[i] == ' ' ? std::string("\u00a0") : std::string(1, escaped[i]);
  }
  return shown;
}

std::string titleOf(const DerelictList& list, std::string_view fileName) {
  std::string title = pictureFileName(fileName);
  const std::size_t count = list.derelicts.size();
  if (count == 0) return title + ": no derelicts";
  title += ": " + std::to_string(count) + (count == 1 ? " derelict" : " derelicts") + " in";
  const SpaceBox box = boxAround(list);
  for (const Axis axis : kAxes) {
    const AxisRange range = rangeOf(box, axis);
    title += axis == Axis::X ? " " : ", ";
    title += std::string(kAxisNames[indexOf(axis)]) + "\u00a0" + boxNumber(range.low) +
             "\u00a0to\u00a0" + boxNumber(range.high);
  }
  return title;
}

// The title in lines of at most width, broken between the box's axes (the
// no-break spaces keep each axis's part whole) and shown with plain blanks.
std::vector<std::string> titleLinesOf(const DerelictList& list, std::string_view fileName,
                                      double width) {
  std::vector<std::string> lines = wrappedToWidth(titleOf(list, fileName), width, kTitleText);
  for (std::string& line : lines) {
    for (std::size_t at = line.find("\u00a0"); at != std::string::npos;
         at = line.find("\u00a0", at)) {
      line.replace(at, 2, " ");
    }
  }
  return lines;
}

PictureLayout layOut(const DerelictList& list, std::string_view fileName,
                     const std::vector<std::string_view>& colours, bool headings) {
  PictureLayout layout;
  layout.axes = planAxes(boxAround(list));
  // Across: the columns side by side, each as wide as its widest part.
  double left = kOuterMargin;
  std::size_t captionRows = 0;
  for (std::size_t i = 0; i < kViewKinds.size(); ++i) {
    PlacedView& view = layout.views[i];
    view = measureView(kViewKinds[i], layout.axes);
    view.left = std::ceil(left - view.contentLeft);
    view.frameLeft += view.left;
    left = view.left + view.contentRight + kViewGap;
    captionRows = std::max(captionRows, view.captionLines.size());
  }
  layout.legend = measureLegend(list, colours);
  layout.legend.left = std::ceil(left);
  const double right = std::max(
      layout.legend.left + std::max(layout.legend.width(), textWidth("Types", kCaptionText)),
      left - kViewGap);
  double legendRight = right;
  for (const std::string& line : layout.legend.noteLines) {
    legendRight = std::max(legendRight, layout.legend.left + textWidth(line, kNoteText));
  }
  layout.width = std::ceil(std::max(legendRight + kOuterMargin, kMinimumCanvasWidth));
  const double textWidthRoom = layout.width - 2 * kOuterMargin;
  layout.titleLines = titleLinesOf(list, fileName, textWidthRoom);
  // Down: the title, the captions, the frames, the notes.
  const double titleBottom =
      kOuterMargin + static_cast<double>(layout.titleLines.size()) * kTitleLineHeight;
  layout.captionBaseline = titleBottom + kCaptionGap + kCaptionText.size;
  const double frameTop =
      std::ceil(layout.captionBaseline + static_cast<double>(captionRows - 1) * kCaptionLineHeight +
                kCaptionGap);
  double bottom = frameTop;
  for (PlacedView& view : layout.views) {
    view.frameTop = frameTop;
    bottom = std::max(bottom, view.frameBottom() + kViewBottomBelowFrame);
  }
  const double legendBottom =
      frameTop + static_cast<double>(layout.legend.rows.size()) * kLegendRowHeight +
      static_cast<double>(layout.legend.noteLines.size()) * kNoteLineHeight +
      (layout.legend.noteLines.empty() ? 0 : kNoteLineHeight / 2);
  bottom = std::max(bottom, legendBottom);
  if (headings) {
    layout.headingNoteLines = wrappedToWidth(kHeadingNote, textWidthRoom, kNoteText);
  }
  layout.noteTop = bottom + kNoteLineHeight / 2;
  bottom = layout.noteTop + static_cast<double>(layout.headingNoteLines.size()) * kNoteLineHeight;
  layout.height = std::ceil(bottom + kOuterMargin);
  return layout;
}

// An attribute with a number of pixels, inside a tag the caller has opened.
void appendNumberAttribute(std::string& svg, std::string_view name, double value) {
  svg += ' ';
  svg += name;
  svg += "=\"";
  appendPixels(svg, value);
  svg += '"';
}

// Every text carries its size, weight and anchor itself, so that what it
// takes is read off the text alone.
void appendPlacedText(std::string& svg, const PlacedText& text) {
  svg += "<text";
  if (!text.cssClass.empty()) {
    svg += " class=\"";
    svg += text.cssClass;
    svg += '"';
  }
  appendNumberAttribute(svg, "x", text.x);
  appendNumberAttribute(svg, "y", text.y);
  appendNumberAttribute(svg, "font-size", text.style.size);
  if (text.style.bold) svg += " font-weight=\"bold\"";
  if (text.anchor != "start") {
    svg += " text-anchor=\"";
    svg += text.anchor;
    svg += '"';
  }
  if (text.vertical) {
    svg += " transform=\"rotate(-90 ";
    appendPixels(svg, text.x);
    svg += ' ';
    appendPixels(svg, text.y);
    svg += ")\"";
  }
  svg += '>';
  appendText(svg, text.text);
  svg += "</text>\n";
}

void appendRect(std::string& svg, std::string_view attributes, double x, double y, double width,
                double height) {
  svg += "<rect ";
  svg += attributes;
  appendNumberAttribute(svg, "x", x);
  appendNumberAttribute(svg, "y", y);
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  svg += "/>\n";
}

void appendFrame(std::string& svg, const PlacedView& view, double captionBaseline) {
  double baseline = captionBaseline;
  for (const std::string& line : view.captionLines) {
    appendPlacedText(
        svg, {line, view.left + view.contentLeft, baseline, kCaptionText, "start", "caption"});
    baseline += kCaptionLineHeight;
  }
  appendRect(svg, "class=\"frame\" fill=\"none\" stroke=\"" + std::string(kInk) + "\"",
             view.frameLeft, view.frameTop, view.frameWidth, view.frameHeight);
  const AxisRange across = view.across->data;
  const AxisRange vertical = view.vertical->data;
  const double boxTop = std::min(view.pixelDown(vertical.low), view.pixelDown(vertical.high));
  appendRect(svg,
             "class=\"box\" fill=\"none\" stroke=\"" + std::string(kBoxInk) +
                 "\" stroke-dasharray=\"4 3\"",
             view.pixelAcross(across.low), boxTop, extentOf(across) * view.scale,
             extentOf(vertical) * view.scale);
}

void appendAxes(std::string& svg, const PlacedView& view) {
  const AxisLabels& across = view.across->labels;
  const AxisLabels& vertical = view.vertical->labels;
  svg += "<path class=\"ticks\" fill=\"none\" stroke=\"" + std::string(kInk) + "\" d=\"";
  for (std::size_t i = 0; i < across.ticks.count; ++i) {
    svg += 'M';
    appendPixels(svg, view.pixelAcross(tickValue(across.ticks, i)));
    svg += ' ';
    appendPixels(svg, view.frameBottom());
    svg += 'v';
    appendPixels(svg, kTickLength);
  }
  for (std::size_t i = 0; i < vertical.ticks.count; ++i) {
    svg += 'M';
    appendPixels(svg, view.frameLeft);
    svg += ' ';
    appendPixels(svg, view.pixelDown(tickValue(vertical.ticks, i)));
    svg += 'h';
    appendPixels(svg, -kTickLength);
  }
  svg += "\"/>\n<g class=\"tick-labels\">\n";
  const double acrossBaseline =
      view.frameBottom() + kTickLength + kLabelOffset + kFontAscent * kLabelText.size;
  for (std::size_t i = 0; i < across.ticks.count; ++i) {
    appendPlacedText(svg, {across.texts[i], view.pixelAcross(tickValue(across.ticks, i)),
                           acrossBaseline, kLabelText, "middle", ""});
  }
  svg += "</g>\n<g class=\"tick-labels\">\n";
  // A label's middle is about a third of the font size above its baseline.
  const double labelRight = view.frameLeft - kTickLength - kLabelOffset;
  for (std::size_t i = 0; i < vertical.ticks.count; ++i) {
    const double y = view.pixelDown(tickValue(vertical.ticks, i)) + kLabelText.size / 3;
    appendPlacedText(svg, {vertical.texts[i], labelRight, y, kLabelText, "end", ""});
  }
  svg += "</g>\n<g class=\"axis-names\">\n";
  appendPlacedText(svg, {view.across->name, view.frameLeft + view.frameWidth / 2,
                         view.frameBottom() + kAxisNameBelowFrame, kAxisNameText, "middle", ""});
  PlacedText name{view.vertical->name,
                  view.left + kFontAscent * kAxisNameText.size,
                  view.frameTop + view.frameHeight / 2,
                  kAxisNameText,
                  "middle",
                  ""};
  name.vertical = true;
  appendPlacedText(svg, name);
  svg += "</g>\n";
}

// The derelicts of each type. The types are drawn from the most common on,
// so that rarer types lie on top.
std::vector<std::vector<std::uint32_t>> derelictsByType(const DerelictList& list) {
  std::vector<std::vector<std::uint32_t>> byType(list.typeNames.size());
  for (std::uint32_t i = 0; i < list.derelicts.size(); ++i) {
    byType[list.derelicts[i].typeIndex].push_back(i);
  }
  return byType;
}

// The group's title names the type, which viewers show over its dots.
void appendDots(std::string& svg, const PlacedView& view, const DerelictList& list,
                std::size_t type, std::string_view colour,
                const std::vector<std::uint32_t>& members, const DotStyle& style) {
  svg += "<g class=\"dots\" fill=\"";
  svg += colour;
  svg += '"';
  appendNumberAttribute(svg, "fill-opacity", style.opacity);
  svg += "><title>";
  appendTypeName(svg, list.typeNames[type]);
  svg += "</title>\n";
  for (const std::uint32_t i : members) {
    const ListedDerelict& derelict = list.derelicts[i];
    svg += "<circle";
    appendNumberAttribute(svg, "cx", view.pixelAcross(coordinate(derelict, view.kind->across)));
    appendNumberAttribute(svg, "cy", view.pixelDown(coordinate(derelict, view.kind->vertical)));
    appendNumberAttribute(svg, "r", style.radius);
    svg += "/>\n";
  }
  svg += "</g>\n";
}

// A stroke from each dot's rim outward along its direction as the view
// shows it, shorter by how far the direction leaves the view's plane.
void appendHeadings(std::string& svg, const PlacedView& view, const DerelictList& list,
                    const std::vector<std::uint32_t>& members, std::string_view colour,
                    const DotStyle& style) {
  svg += "<path class=\"headings\" fill=\"none\" stroke=\"";
  svg += colour;
  svg += '"';
  appendNumberAttribute(svg, "stroke-opacity", style.opacity);
  appendNumberAttribute(svg, "stroke-width", kHeadingWidth);
  svg += " d=\"";
  const double downSign = view.kind->verticalPointsDown ? 1 : -1;
  for (const std::uint32_t i : members) {
    const ListedDerelict& derelict = list.derelicts[i];
    const std::array<double, 3> direction = directionOf(derelict);
    const double dx = direction[indexOf(view.kind->across)];
    const double dy = direction[indexOf(view.kind->vertical)] * downSign;
    const double length = std::hypot(dx, dy);
    if (length < kShortestHeading) continue;
    svg += 'M';
    appendPixels(svg, view.pixelAcross(coordinate(derelict, view.kind->across)) +
                          dx / length * style.radius);
    svg += ' ';
    appendPixels(svg, view.pixelDown(coordinate(derelict, view.kind->vertical)) +
                          dy / length * style.radius);
    svg += 'l';
    appendPixels(svg, dx * kHeadingLength);
    svg += ' ';
    appendPixels(svg, dy * kHeadingLength);
  }
  svg += "\"/>\n";
}

// The derelicts of a view as an image of the frame's size, one pixel per
// pixel of the picture: its colour the mean of the colours of the
// derelicts in it, its opacity growing with their number.
void appendDensity(std::string& svg, const PlacedView& view, const DerelictList& list,
                   const std::vector<std::string_view>& colours) {
  const auto width = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameWidth)));
  const auto height = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameHeight)));
  struct Bin {
    std::uint32_t count = 0;
    std::array<std::uint64_t, 3> sums{};
  };
  std::vector<Bin> bins(width * height);
  std::vector<std::array<std::uint8_t, 3>> channels;
  for (const std::string_view colour : colours) channels.push_back(colourChannels(colour));
  std::uint32_t fullest = 0;
  for (const ListedDerelict& derelict : list.derelicts) {
    const double across =
        view.pixelAcross(coordinate(derelict, view.kind->across)) - view.frameLeft;
    const double down = view.pixelDown(coordinate(derelict, view.kind->vertical)) - view.frameTop;
    const auto column = static_cast<std::size_t>(
        std::clamp(std::floor(across), 0.0, static_cast<double>(width - 1)));
    const auto row = static_cast<std::size_t>(
        std::clamp(std::floor(down), 0.0, static_cast<double>(height - 1)));
    Bin& bin = bins[row * width + column];
    ++bin.count;
    for (std::size_t c = 0; c < 3; ++c) bin.sums[c] += channels[derelict.typeIndex][c];
    fullest = std::max(fullest, bin.count);
  }
  std::vector<std::uint8_t> rgba(width * height * 4, 0);
  const double spread = std::log1p(static_cast<double>(fullest));
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const Bin& bin = bins[i];
    if (bin.count == 0) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      rgba[i * 4 + c] = static_cast<std::uint8_t>((bin.sums[c] + bin.count / 2) / bin.count);
    }
    const double share = spread > 0 ? std::log1p(static_cast<double>(bin.count)) / spread : 1;
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(
        std::lround(255 * (kFaintestDensity + (1 - kFaintestDensity) * share)));
  }
  svg += "<image class=\"density\"";
  appendNumberAttribute(svg, "x", view.frameLeft);
  appendNumberAttribute(svg, "y", view.frameTop);
  appendNumberAttribute(svg, "width", static_cast<double>(width));
  appendNumberAttribute(svg, "height", static_cast<double>(height));
  svg +=
      " preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
      "xlink:href=\"data:image/png;base64,";
  appendBase64(svg, encodePng(width, height, rgba));
  svg += "\"/>\n";
}

void appendView(std::string& svg, const PictureLayout& layout, const PlacedView& view,
                const DerelictList& list, const std::vector<std::string_view>& colours,
                const std::vector<std::vector<std::uint32_t>>& byType,
                const std::vector<std::size_t>& order, const DotStyle& style) {
  svg += "<g class=\"view\" id=\"";
  svg += view.kind->id;
  svg += "\">\n";
  appendFrame(svg, view, layout.captionBaseline);
  appendAxes(svg, view);
  if (list.derelicts.size() > kMostDrawnDots) {
    appendDensity(svg, view, list, colours);
  } else {
    for (const std::size_t type : order) {
      if (style.headings) appendHeadings(svg, view, list, byType[type], colours[type], style);
      appendDots(svg, view, list, type, colours[type], byType[type], style);
    }
  }
  svg += "</g>\n";
}

void appendLegend(std::string& svg, const PictureLayout& layout) {
  const LegendLayout& legend = layout.legend;
  svg += "<g class=\"legend\">\n";
  appendPlacedText(
      svg, {"Types", legend.left, layout.captionBaseline, kCaptionText, "start", "caption"});
  const double nameLeft = legend.left + kSwatchSize + kLabelOffset * 2;
  const double countRight = legend.left + legend.width();
  double rowTop = layout.views[0].frameTop;
  for (std::size_t i = 0; i < legend.rows.size(); ++i) {
    svg += "<g class=\"legend-row\">\n";
    appendRect(svg, "class=\"swatch\" fill=\"" + std::string(legend.colours[i]) + "\"", legend.left,
               rowTop + (kLegendRowHeight - kSwatchSize) / 2, kSwatchSize, kSwatchSize);
    const double baseline = rowTop + kLegendRowHeight / 2 + kLabelText.size / 3;
    appendPlacedText(svg,
                     {legend.names[i], nameLeft, baseline, kLabelText, "start", "legend-name"});
    appendPlacedText(svg, {std::to_string(legend.rows[i].count), countRight, baseline, kLabelText,
                           "end", "legend-count"});
    svg += "</g>\n";
    rowTop += kLegendRowHeight;
  }
  double baseline = rowTop + kNoteLineHeight / 2 + kFontAscent * kNoteText.size;
  for (const std::string& line : legend.noteLines) {
    appendPlacedText(svg, {line, legend.left, baseline, kNoteText, "start", "note"});
    baseline += kNoteLineHeight;
  }
  svg += "</g>\n";
}

void appendDocumentStart(std::string& svg, double width, double height,
                         const std::vector<std::string>& titleLines) {
  svg +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  svg += " viewBox=\"0 0 ";
  appendPixels(svg, width);
  svg += ' ';
  appendPixels(svg, height);
  svg += "\" font-family=\"";
  svg += kFontFamily;
  svg += "\" fill=\"";
  svg += kInk;
  svg += "\">\n<style>\n.note { fill: ";
  svg += kNoteInk;
  svg += " }\n</style>\n";
  appendRect(svg, "fill=\"#ffffff\"", 0, 0, width, height);
  double baseline = kOuterMargin + kTitleText.size;
  for (const std::string& line : titleLines) {
    appendPlacedText(svg, {line, kOuterMargin, baseline, kTitleText, "start", "title"});
    baseline += kTitleLineHeight;
  }
}

}  // namespace

std::string drawListPicture(const DerelictList& list, std::string_view fileName) {
  std::string svg;
  if (list.derelicts.empty()) {
    const std::vector<std::string> titleLines =
        titleLinesOf(list, fileName, kMinimumCanvasWidth - 2 * kOuterMargin);
    appendDocumentStart(
        svg, kMinimumCanvasWidth,
        std::ceil(2 * kOuterMargin + static_cast<double>(titleLines.size()) * kTitleLineHeight),
        titleLines);
    return svg + "</svg>\n";
  }
  const std::vector<std::string_view> colours = coloursForTypes(list.typeNames);
  const DotStyle style = dotStyleFor(list.derelicts.size());
  const bool drawnDots = list.derelicts.size() <= kMostDrawnDots;
  const PictureLayout layout = layOut(list, fileName, colours, drawnDots && style.headings);
  const auto byType = drawnDots ? derelictsByType(list) : std::vector<std::vector<std::uint32_t>>();
  const auto order = typesByCount(list);
  // About 45 bytes per circle, three views.
  if (drawnDots) svg.reserve(8192 + list.derelicts.size() * 3 * 45 * (style.headings ? 2 : 1));
  appendDocumentStart(svg, layout.width, layout.height, layout.titleLines);
  for (const PlacedView& view : layout.views) {
    appendView(svg, layout, view, list, colours, byType, order, style);
  }
  appendLegend(svg, layout);
  double baseline = layout.noteTop + kFontAscent * kNoteText.size;
  for (const std::string& line : layout.headingNoteLines) {
    appendPlacedText(svg, {line, kOuterMargin, baseline, kNoteText, "start", "note"});
    baseline += kNoteLineHeight;
  }
  return svg + "</svg>\n";
}

}  // namespace placegen::view
