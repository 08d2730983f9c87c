/*
 * Turns a list of derelicts into one SVG document: three flat views side by side, a legend to
 * their right and a title above. drawListPicture makes the title first, because its length can
 * widen the page, then layOut fixes the positions, and last the append functions write the markup
 * to one growing string. Later markup is painted over earlier markup, so the order of those calls
 * decides what lies on top. A PlacedView carries the mapping from coordinates to pixels that
 * frame, ticks, dots and strokes share, so they agree with each other. A list without derelicts
 * skips the layout and gets a small page with its title.
 */
#include "view/list_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "values/number_text.h"
#include "view/svg_text.h"
#include "view/type_legend.h"
#include "view/view_scale.h"
#include "view/view_style.h"

namespace placegen::view {

namespace {

// The layout, in pixels. Text widths are estimated from the number of
// characters: DejaVu Sans, the usual sans-serif, averages below these widths.
constexpr double kOuterMargin = 20;
constexpr double kTitleFontSize = 16;
// SVG places text by its baseline, so the font size is added to keep the title under the margin:
// 20 + 16 = 36.
constexpr double kTitleBaseline = kOuterMargin + kTitleFontSize;
constexpr double kCaptionFontSize = 13;
constexpr double kCaptionBaseline = 72;
// 72 + 12 = 84. The legend's rows start at this height too, level with the frames.
constexpr double kFrameTop = kCaptionBaseline + 12;
constexpr double kFramesWidthBudget = 720;  // the three frames side by side
constexpr double kFramesHeightBudget = 400;
constexpr double kLabelFontSize = 12;
// 0.64 * 12 = 7.68 pixels per character. Column widths and the room left of each frame rest on
// this estimate, so a larger font or a wider face needs it raised, or texts run into each other.
constexpr double kLabelCharWidth = 0.64 * kLabelFontSize;
constexpr double kTitleCharWidth = 0.62 * kTitleFontSize;
constexpr double kTickLength = 5;
constexpr double kLabelOffset = 4;  // between a tick's end and its label
constexpr TickSpacing kTickSpacing{30, kLabelCharWidth, 12};
constexpr double kAxisNameFontSize = 13;
constexpr double kAxisNameGap = 10;         // between the vertical axis name and the labels
// The distances below a frame must keep their order: the tick labels have their baseline at 5 + 4
// + 12 = 21, the axis name at 42, the note at 60, and the view ends at 66.
constexpr double kAxisNameBelowFrame = 42;  // baseline of the name under the labels
constexpr double kNoteBelowFrame = 60;
constexpr double kViewBottomBelowFrame = 66;
constexpr double kViewGap = 28;  // after each frame
constexpr double kLegendRowHeight = 18;
constexpr double kSwatchSize = 11;
constexpr double kLegendColumnGap = 14;
constexpr std::size_t kLegendNameLimit = 32;  // bytes; a longer name is cut with an ellipsis
constexpr double kHeadingLength = 7;
constexpr double kHeadingWidth = 1.2;
constexpr std::string_view kInk = "#333333";
constexpr std::string_view kBoxInk = "#a0a0a0";
constexpr std::string_view kNoteInk = "#666666";
constexpr double kEmptyPictureWidth = 480;
constexpr double kEmptyPictureHeight = 60;

// The values index kAxisNames in nameOf, so both must keep the same order.
enum class Axis { X, Y, Z };
constexpr std::array<std::string_view, 3> kAxisNames = {"X", "Y", "Z"};

// What a view shows: two axes, the vertical one pointing up or down the
// page, and where it helps one of the two angles as a stroke per dot,
// measured in the view's plane from its across axis toward its vertical axis.
struct ViewKind {
  std::string_view id;
  std::string_view caption;
  Axis across;
  Axis vertical;
  // True where the axis grows the way SVG's own y does. It decides the sign in pixelDown and in
  // the strokes' direction.
  bool verticalPointsDown;
  // Null where the view has no angle to show. appendView tests it before it calls appendHeadings,
  // which dereferences it unchecked.
  float ListedDerelict::*angle;
  std::string_view angleNote;
};

// Views stand on the page from left to right in this order. The number of entries must match
// PictureLayout::views, which placeViews fills with the same index.
constexpr std::array<ViewKind, 3> kViewKinds = {{
    {"top", "Top: X across, Z down", Axis::X, Axis::Z, true, &ListedDerelict::firstAngle,
     "strokes: first angle, from +X toward +Z"},
    {"front", "Front: X across, Y up", Axis::X, Axis::Y, false, &ListedDerelict::secondAngle,
     "strokes: second angle, from +X toward +Y"},
    {"side", "Side: Z across, Y up", Axis::Z, Axis::Y, false, nullptr, ""},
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
  // The switch handles the three axes; this return only gives the function a value on the path
  // after it.
  return 0;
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

std::string_view nameOf(Axis axis) {
  return kAxisNames[static_cast<std::size_t>(axis)];
}

// One view placed on the page.
struct PlacedView {
  // Points into kViewKinds, which lasts as long as the program. It stays null until placeViews
  // sets it, and pixelDown may not be called before that.
  const ViewKind* kind = nullptr;
  AxisRange across;  // the frame's ranges
  AxisRange vertical;
  AxisRange dataAcross;  // the data's box
  AxisRange dataVertical;
  AxisTicks acrossTicks;
  AxisTicks verticalTicks;
  double scale = 0;  // pixels per unit
  double left = 0;   // where the vertical axis name starts
  double frameLeft = 0;
  double frameWidth = 0;
  double frameHeight = 0;

  // The low end of the range falls on the frame's left edge. With across.low at -100 and a scale
  // of 0.5, the value 100 lies 200 * 0.5 = 100 pixels to the right of it.
  double pixelAcross(double value) const { return frameLeft + (value - across.low) * scale; }
  // SVG's y grows down the page, so an axis that points up is measured from its high end. For a
  // range of 0 to 100 at scale 2, the value 75 lies 50 pixels below the frame's top on such an
  // axis, and 150 on one that points down.
  double pixelDown(double value) const {
    return kind->verticalPointsDown ? kFrameTop + (value - vertical.low) * scale
                                    : kFrameTop + (vertical.high - value) * scale;
  }
  double frameBottom() const { return kFrameTop + frameHeight; }
};

// The measures that the drawing functions read but don't change. placeViews fills the views and
// legendLeft, placeLegend the rows and column widths, and layOut the page size.
struct PictureLayout {
  std::array<PlacedView, 3> views;
  std::vector<LegendRow> legend;
  double legendLeft = 0;
  double legendNameWidth = 0;
  double legendCountWidth = 0;
  double width = 0;
  double height = 0;
};

// The width in pixels of the longest label, by its number of characters; 0 if there are no ticks.
// It must build labels with the same arguments as appendAxes, or the room kept for them would not
// fit.
double widestLabel(const AxisTicks& ticks, AxisRange range) {
  std::size_t widest = 0;
  for (std::size_t i = 0; i < ticks.count; ++i) {
    widest = std::max(widest, tickLabel(tickValue(ticks, i), ticks.step, range).size());
  }
  return static_cast<double>(widest) * kLabelCharWidth;
}

// The cut is made on the raw bytes, before escaping, so it can't split an entity such as &amp;.
// appendTypeName shows one glyph per byte, so 31 bytes and the ellipsis make 32 glyphs.
std::string shownTypeName(std::string_view name) {
  std::string shown;
  if (name.size() > kLegendNameLimit) {
    appendTypeName(shown, name.substr(0, kLegendNameLimit - 1));
    shown += "…";
  } else {
    appendTypeName(shown, name);
  }
  return shown;
}

// The result is already escaped and goes into the SVG as it is. A row that sums several types has
// no single name, so its typeIndex is not used here.
std::string legendRowName(const DerelictList& list, const LegendRow& row) {
  if (row.summedTypes > 0) return std::to_string(row.summedTypes) + " other types";
  return shownTypeName(list.typeNames[row.typeIndex]);
}

// A row for one type takes its colour from the same index as appendDots does, which ties the
// swatch to the dots.
std::string_view legendRowColour(const LegendRow& row) {
  return row.summedTypes > 0 ? kNeutralColour : typeColour(row.typeIndex);
}

// A number of the box in the title as the list file writes it, without the
// blank sign position of a value that is not negative; the box's ends are
// derelicts' coordinates, singles all.
std::string boxNumber(double value) {
  std::string text = numberText(static_cast<float>(value));
  // " 103.4" becomes "103.4", while "-.5" keeps its sign.
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

// The file name is escaped here, so the title is ready markup and must not be escaped again. A
// title reads like "a.txt: 2 derelicts in X -5 to 103.4, Y ...".
std::string titleOf(const DerelictList& list, std::string_view fileName) {
  std::string title;
  appendText(title, fileName);
  const std::size_t count = list.derelicts.size();
  // Returns before boxAround is asked for a box, as without derelicts there are no coordinates to
  // put in the title.
  if (count == 0) return title + ": no derelicts";
  title += ": " + std::to_string(count) + (count == 1 ? " derelict" : " derelicts") + " in";
  const SpaceBox box = boxAround(list);
  for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
    const AxisRange range = rangeOf(box, axis);
    title += axis == Axis::X ? " " : ", ";
    title +=
        std::string(nameOf(axis)) + " " + boxNumber(range.low) + " to " + boxNumber(range.high);
  }
  return title;
}

// The length is in bytes of the escaped title, so an "&amp;" counts as five characters and the
// estimate errs on the wide side. Ten characters end at 20 + 10 * 9.92 = 119.2.
double titleRight(std::size_t titleLength) {
  return kOuterMargin + static_cast<double>(titleLength) * kTitleCharWidth;
}

// Places the three views side by side from the left margin; returns the
// lowest bottom among them.
double placeViews(PictureLayout& layout, const SpaceBox& data) {
  // The frame's ranges carry the axes and the ticks; the data's own ranges are kept beside them
  // for the dashed box.
  const SpaceBox frame = frameAround(data);
  // One scale serves the three views, so a unit has the same length in each and distances can be
  // compared between them. The tick step below is shared for the same reason.
  const double scale = equalScale(frame, kFramesWidthBudget, kFramesHeightBudget);
  const std::array<AxisRange, 3> frameRanges = {frame.x, frame.y, frame.z};
  const double step = sharedTickStep(frameRanges, scale, kTickSpacing);
  double left = kOuterMargin;
  double bottom = 0;
  for (std::size_t i = 0; i < kViewKinds.size(); ++i) {
    PlacedView& view = layout.views[i];
    view.kind = &kViewKinds[i];
    view.across = rangeOf(frame, view.kind->across);
    view.vertical = rangeOf(frame, view.kind->vertical);
    view.dataAcross = rangeOf(data, view.kind->across);
    view.dataVertical = rangeOf(data, view.kind->vertical);
    // The ticks must be known before frameLeft is set, because the widest vertical label decides
    // how far the frame moves to the right.
    view.acrossTicks = ticksWithin(view.across, step);
    view.verticalTicks = ticksWithin(view.vertical, step);
    view.scale = scale;
    view.left = left;
    // From left to right: the turned axis name, a gap, the labels, a gap and the tick. If the
    // widest label has 4 characters, that is 13 + 10 + 30.72 + 4 + 5 = 62.72 pixels, and the first
    // frame starts at 82.72.
    view.frameLeft = left + kAxisNameFontSize + kAxisNameGap +
                     widestLabel(view.verticalTicks, view.vertical) + kLabelOffset + kTickLength;
    view.frameWidth = extentOf(view.across) * scale;
    view.frameHeight = extentOf(view.vertical) * scale;
    // The next view starts here, and after the last view the legend does.
    left = view.frameLeft + view.frameWidth + kViewGap;
    // The heights can differ, as the top view has Z on its vertical axis and the other two have Y.
    bottom = std::max(bottom, view.frameBottom() + kViewBottomBelowFrame);
  }
  layout.legendLeft = left;
  return bottom;
}

// Sizes the legend's columns; returns its right edge.
double placeLegend(PictureLayout& layout, const DerelictList& list) {
  // Needs legendLeft, so placeViews must have run before.
  layout.legend = legendRows(list);
  std::size_t longestName = 0;
  std::size_t longestCount = 0;
  for (const LegendRow& row : layout.legend) {
    // A cut name shows kLegendNameLimit glyphs, its ellipsis one of them.
    const std::string_view name = list.typeNames[row.typeIndex];
    // Raw bytes are counted because each shows as one glyph: "A&B" is 3 wide, though its escaped
    // text has 7 characters. The text of a summed row is plain ASCII, so its size serves directly.
    longestName =
        std::max(longestName, row.summedTypes > 0 ? legendRowName(list, row).size()
                                                  : std::min(name.size(), kLegendNameLimit));
    longestCount = std::max(longestCount, std::to_string(row.count).size());
  }
  layout.legendNameWidth = static_cast<double>(longestName) * kLabelCharWidth;
  layout.legendCountWidth = static_cast<double>(longestCount) * kLabelCharWidth;
  // The sum mirrors the positions in appendLegend; a change to one must be made in the other, or
  // the counts leave the space kept for them.
  return layout.legendLeft + kSwatchSize + kLabelOffset * 2 + layout.legendNameWidth +
         kLegendColumnGap + layout.legendCountWidth;
}

PictureLayout layOut(const DerelictList& list, std::size_t titleLength) {
  PictureLayout layout;
  const double viewsBottom = placeViews(layout, boxAround(list));
  const double legendRight = placeLegend(layout, list);
  const double legendBottom =
      kFrameTop + static_cast<double>(layout.legend.size()) * kLegendRowHeight;
  // A long title can reach further right than the legend, and a long legend further down than the
  // views: 40 rows end at 84 + 720 = 804. So the larger extent decides in both directions.
  layout.width = std::ceil(std::max(legendRight, titleRight(titleLength)) + kOuterMargin);
  layout.height = std::ceil(std::max(viewsBottom, legendBottom) + kOuterMargin);
  return layout;
}

// An attribute with a number of pixels, inside a tag the caller has opened.
void appendNumberAttribute(std::string& svg, std::string_view name, double value) {
  svg += ' ';
  svg += name;
  svg += "=\"";
  // Opacities and stroke widths pass through here too and are written with one decimal like the
  // rest: 1.2 stays 1.2, but 0.17 would become 0.2.
  appendPixels(svg, value);
  svg += '"';
}

// Leaves the tag open, so that the caller can add attributes such as a transform before it writes
// the closing '>'.
void appendTextAttributes(std::string& svg, double x, double y) {
  svg += "<text";
  appendNumberAttribute(svg, "x", x);
  appendNumberAttribute(svg, "y", y);
}

void appendRect(std::string& svg, std::string_view attributes, double x, double y, double width,
                double height) {
  svg += "<rect ";
  // Copied without escaping, so callers must pass finished attributes.
  svg += attributes;
  appendNumberAttribute(svg, "x", x);
  appendNumberAttribute(svg, "y", y);
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  svg += "/>\n";
}

void appendFrame(std::string& svg, const PlacedView& view) {
  svg += "<text class=\"caption\"";
  appendNumberAttribute(svg, "x", view.frameLeft);
  appendNumberAttribute(svg, "y", kCaptionBaseline);
  svg += ">";
  svg += view.kind->caption;
  svg += "</text>\n";
  appendRect(svg, "class=\"frame\" fill=\"none\" stroke=\"" + std::string(kInk) + "\"",
             view.frameLeft, kFrameTop, view.frameWidth, view.frameHeight);
  // A rectangle is given by its top left corner. The data's low end is at the top where the axis
  // points down and its high end where it points up, so the smaller of the two pixel positions is
  // right for both.
  const double boxTop =
      std::min(view.pixelDown(view.dataVertical.low), view.pixelDown(view.dataVertical.high));
  appendRect(svg,
             "class=\"box\" fill=\"none\" stroke=\"" + std::string(kBoxInk) +
                 "\" stroke-dasharray=\"4 3\"",
             view.pixelAcross(view.dataAcross.low), boxTop, extentOf(view.dataAcross) * view.scale,
             extentOf(view.dataVertical) * view.scale);
}

void appendAxes(std::string& svg, const PlacedView& view) {
  // One path holds the ticks of both axes. M jumps to a point on the frame, and the lowercase v
  // and h draw from there by a relative length, as in "M82.7 484.0v5.0".
  svg += "<path class=\"ticks\" fill=\"none\" stroke=\"" + std::string(kInk) + "\" d=\"";
  for (std::size_t i = 0; i < view.acrossTicks.count; ++i) {
    svg += 'M';
    appendPixels(svg, view.pixelAcross(tickValue(view.acrossTicks, i)));
    svg += ' ';
    appendPixels(svg, view.frameBottom());
    svg += 'v';
    appendPixels(svg, kTickLength);
  }
  for (std::size_t i = 0; i < view.verticalTicks.count; ++i) {
    svg += 'M';
    appendPixels(svg, view.frameLeft);
    svg += ' ';
    appendPixels(svg, view.pixelDown(tickValue(view.verticalTicks, i)));
    svg += 'h';
    // Negative, so that the tick points left, out of the frame.
    appendPixels(svg, -kTickLength);
  }
  svg += "\"/>\n<g class=\"tick-labels\" text-anchor=\"middle\">\n";
  const double acrossBaseline = view.frameBottom() + kTickLength + kLabelOffset + kLabelFontSize;
  for (std::size_t i = 0; i < view.acrossTicks.count; ++i) {
    const double value = tickValue(view.acrossTicks, i);
    appendTextAttributes(svg, view.pixelAcross(value), acrossBaseline);
    svg += '>' + tickLabel(value, view.acrossTicks.step, view.across) + "</text>\n";
  }
  svg += "</g>\n<g class=\"tick-labels\" text-anchor=\"end\">\n";
  // A label's middle is about a third of the font size above its baseline.
  const double labelRight = view.frameLeft - kTickLength - kLabelOffset;
  for (std::size_t i = 0; i < view.verticalTicks.count; ++i) {
    const double value = tickValue(view.verticalTicks, i);
    appendTextAttributes(svg, labelRight, view.pixelDown(value) + kLabelFontSize / 3);
    svg += '>' + tickLabel(value, view.verticalTicks.step, view.vertical) + "</text>\n";
  }
  svg += "</g>\n";
  // The turn by -90 degrees is about the text's own anchor. The baseline becomes a vertical line
  // at nameX and the glyphs lie to its left, so the font size is added to keep them right of
  // view.left.
  const double nameX = view.left + kAxisNameFontSize;
  const double nameY = kFrameTop + view.frameHeight / 2;
  svg += "<g class=\"axis-names\" text-anchor=\"middle\">\n";
  appendTextAttributes(svg, view.frameLeft + view.frameWidth / 2,
                       view.frameBottom() + kAxisNameBelowFrame);
  svg += '>';
  svg += nameOf(view.kind->across);
  svg += "</text>\n";
  appendTextAttributes(svg, nameX, nameY);
  svg += " transform=\"rotate(-90 ";
  appendPixels(svg, nameX);
  svg += ' ';
  appendPixels(svg, nameY);
  svg += ")\">";
  svg += nameOf(view.kind->vertical);
  svg += "</text>\n</g>\n";
}

// The derelicts of each type. The types are drawn from the most common on,
// so that rarer types lie on top.
std::vector<std::vector<std::uint32_t>> derelictsByType(const DerelictList& list) {
  // Holds four-byte indexes into list.derelicts instead of copies of the records, in file order
  // within a type. A typeIndex must lie below the number of type names, as nothing here checks it.
  std::vector<std::vector<std::uint32_t>> byType(list.typeNames.size());
  for (std::uint32_t i = 0; i < list.derelicts.size(); ++i) {
    byType[list.derelicts[i].typeIndex].push_back(i);
  }
  return byType;
}

// The group's title names the type, which viewers show over its dots.
void appendDots(std::string& svg, const PlacedView& view, const DerelictList& list,
                std::size_t type, const std::vector<std::uint32_t>& members,
                const DotStyle& style) {
  // The fill and its opacity stand once on the group and the circles inherit them, which keeps the
  // text per dot short.
  svg += "<g class=\"dots\" fill=\"";
  svg += typeColour(type);
  svg += '"';
  appendNumberAttribute(svg, "fill-opacity", style.opacity);
  // The title goes before the circles, since SVG advises making it the first child of its element.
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

// A stroke from each dot's rim outward along its angle.
void appendHeadings(std::string& svg, const PlacedView& view, const DerelictList& list,
                    const std::vector<std::uint32_t>& members, std::string_view colour,
                    const DotStyle& style) {
  svg += "<path class=\"headings\" fill=\"none\" stroke=\"";
  svg += colour;
  svg += '"';
  appendNumberAttribute(svg, "stroke-opacity", style.opacity);
  appendNumberAttribute(svg, "stroke-width", kHeadingWidth);
  svg += " d=\"";
  // The angles turn toward the vertical axis, which is down the page in one view and up in
  // another. At 90 degrees dy is 1 in the top view, toward +Z, and -1 in the front view, toward
  // +Y.
  const double downSign = view.kind->verticalPointsDown ? 1 : -1;
  for (const std::uint32_t i : members) {
    const ListedDerelict& derelict = list.derelicts[i];
    // The list holds degrees, while cos and sin take radians.
    const double radians = derelict.*(view.kind->angle) * std::numbers::pi / 180;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians) * downSign;
    svg += 'M';
    // Starts at the rim, so the stroke doesn't run beneath its own dot. With a radius of 2 and an
    // angle of 0 it goes from 2 to 2 + 7 = 9 pixels right of the centre.
    appendPixels(svg,
                 view.pixelAcross(coordinate(derelict, view.kind->across)) + dx * style.radius);
    svg += ' ';
    appendPixels(svg,
                 view.pixelDown(coordinate(derelict, view.kind->vertical)) + dy * style.radius);
    svg += 'l';
    appendPixels(svg, dx * kHeadingLength);
    svg += ' ';
    appendPixels(svg, dy * kHeadingLength);
  }
  svg += "\"/>\n";
}

void appendView(std::string& svg, const PlacedView& view, const DerelictList& list,
                const std::vector<std::vector<std::uint32_t>>& byType,
                const std::vector<std::size_t>& order, const DotStyle& style) {
  svg += "<g class=\"view\" id=\"";
  svg += view.kind->id;
  svg += "\">\n";
  appendFrame(svg, view);
  appendAxes(svg, view);
  // Strokes need both a style that allows them, which is chosen by the number of derelicts, and a
  // view that has an angle.
  const bool headings = style.headings && view.kind->angle != nullptr;
  for (const std::size_t type : order) {
    // Strokes and dots are written type by type, not in two passes, so a type later in the order
    // covers both the strokes and the dots of the earlier ones.
    if (headings) appendHeadings(svg, view, list, byType[type], typeColour(type), style);
    appendDots(svg, view, list, type, byType[type], style);
  }
  if (headings) {
    svg += "<text class=\"note\"";
    appendNumberAttribute(svg, "x", view.frameLeft);
    appendNumberAttribute(svg, "y", view.frameBottom() + kNoteBelowFrame);
    svg += '>';
    svg += view.kind->angleNote;
    svg += "</text>\n";
  }
  svg += "</g>\n";
}

void appendLegend(std::string& svg, const PictureLayout& layout, const DerelictList& list) {
  svg += "<g class=\"legend\">\n<text class=\"caption\"";
  appendNumberAttribute(svg, "x", layout.legendLeft);
  appendNumberAttribute(svg, "y", kCaptionBaseline);
  svg += ">Types</text>\n";
  const double nameLeft = layout.legendLeft + kSwatchSize + kLabelOffset * 2;
  // The counts are anchored at their end, so their last digits line up at this edge.
  const double countRight =
      nameLeft + layout.legendNameWidth + kLegendColumnGap + layout.legendCountWidth;
  double rowTop = kFrameTop;
  for (const LegendRow& row : layout.legend) {
    svg += "<g class=\"legend-row\">\n";
    appendRect(svg, "class=\"swatch\" fill=\"" + std::string(legendRowColour(row)) + "\"",
               layout.legendLeft, rowTop + (kLegendRowHeight - kSwatchSize) / 2, kSwatchSize,
               kSwatchSize);
    // The middle of the row plus a third of the font size: 9 + 4 = 13 pixels below rowTop, which
    // centres the text beside the swatch.
    const double baseline = rowTop + kLegendRowHeight / 2 + kLabelFontSize / 3;
    svg += "<text class=\"legend-name\"";
    appendNumberAttribute(svg, "x", nameLeft);
    appendNumberAttribute(svg, "y", baseline);
    svg += '>' + legendRowName(list, row) +
           "</text>\n<text class=\"legend-count\" text-anchor=\"end\"";
    appendNumberAttribute(svg, "x", countRight);
    appendNumberAttribute(svg, "y", baseline);
    svg += '>' + std::to_string(row.count) + "</text>\n</g>\n";
    rowTop += kLegendRowHeight;
  }
  svg += "</g>\n";
}

// The look of every text, in one place: its size and ink by its class.
void appendStyle(std::string& svg) {
  // The rest follows the fill directly, so it must bring its own leading "; " or be empty.
  const auto appendRule = [&svg](std::string_view selector, double fontSize, std::string_view ink,
                                 std::string_view rest) {
    svg += selector;
    svg += " { font-size: ";
    appendPixels(svg, fontSize);
    svg += "px; fill: ";
    svg += ink;
    svg += rest;
    svg += " }\n";
  };
  svg += "<style>\n";
  // Applies to every text, and is the one rule that sets the font family. The class rules below
  // are more specific in CSS and replace its size and ink, whatever the order.
  appendRule("text", kLabelFontSize, kInk,
             "; font-family: DejaVu Sans, Verdana, Arial, sans-serif");
  appendRule(".title", kTitleFontSize, kInk, "; font-weight: bold");
  appendRule(".caption", kCaptionFontSize, kInk, "; font-weight: bold");
  appendRule(".axis-names text", kAxisNameFontSize, kInk, "");
  appendRule(".note", kLabelFontSize, kNoteInk, "");
  svg += "</style>\n";
}

// Leaves the svg element open; the caller must append "</svg>". The title has to be escaped
// already.
void appendDocumentStart(std::string& svg, double width, double height, const std::string& title) {
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  // The same size as the width and height attributes, so one unit of the drawing is one pixel when
  // shown unscaled.
  svg += " viewBox=\"0 0 ";
  appendPixels(svg, width);
  svg += ' ';
  appendPixels(svg, height);
  svg += "\">\n";
  appendStyle(svg);
  // A white ground, painted before the rest so that it lies beneath; without it the picture would
  // be transparent.
  appendRect(svg, "fill=\"#ffffff\"", 0, 0, width, height);
  svg += "<text class=\"title\"";
  appendNumberAttribute(svg, "x", kOuterMargin);
  appendNumberAttribute(svg, "y", kTitleBaseline);
  svg += '>' + title + "</text>\n";
}

}  // namespace

std::string drawListPicture(const DerelictList& list, std::string_view fileName) {
  const std::string title = titleOf(list, fileName);
  std::string svg;
  if (list.derelicts.empty()) {
    // The page is 480 pixels wide unless the title needs more: 60 characters give 20 + 595.2 + 20
    // = 635.2, rounded up to 636.
    appendDocumentStart(
        svg, std::ceil(std::max(kEmptyPictureWidth, titleRight(title.size()) + kOuterMargin)),
        kEmptyPictureHeight, title);
    return svg + "</svg>\n";
  }
  const PictureLayout layout = layOut(list, title.size());
  const DotStyle style = dotStyleFor(list.derelicts.size());
  // Grouping and order are worked out once and shared by the three views, so the types overlap in
  // the same order in each.
  const auto byType = derelictsByType(list);
  const auto order = typesByCount(list);
  // About 45 bytes per circle, three views.
  svg.reserve(4096 + list.derelicts.size() * 3 * 45 * (style.headings ? 2 : 1));
  appendDocumentStart(svg, layout.width, layout.height, title);
  for (const PlacedView& view : layout.views) appendView(svg, view, list, byType, order, style);
  appendLegend(svg, layout, list);
  return svg + "</svg>\n";
}

}  // namespace placegen::view
