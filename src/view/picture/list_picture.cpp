/*
 * Draws a list of derelicts as one SVG document: title, views, legend and notes, all appended to a
 * single string. The layout is worked out first, and the helpers then append in painting order,
 * since later SVG elements cover earlier ones. Up to kMostDrawnDots derelicts become circles with
 * optional headings and stack counts; beyond that each view is a density image and a key is added.
 * Colours, names and member lists are all indexed by a derelict's type.
 */
#include "view/picture/list_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/encode/svg_text.h"
#include "view/picture/density_image.h"
#include "view/picture/picture_axes.h"
#include "view/picture/picture_layout.h"
#include "view/picture/picture_metrics.h"
#include "view/picture/svg_elements.h"
#include "view/picture/type_legend.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// Draws the captions, the solid frame and, inside it, a dashed box around the range of the data
// itself.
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
  // Which end of the range is on top depends on the way the vertical axis points, so the smaller
  // pixel is taken; a rectangle must start at its top.
  const double boxTop = std::min(view.pixelDown(vertical.low), view.pixelDown(vertical.high));
  appendRect(svg,
             "class=\"box\" fill=\"none\" stroke=\"" + std::string(kBoxInk) +
                 "\" stroke-dasharray=\"4 3\"",
             view.pixelAcross(across.low), boxTop, extentOf(across) * view.acrossScale,
             extentOf(vertical) * view.verticalScale);
}

void appendAxes(std::string& svg, const PlacedView& view) {
  const AxisLabels& across = view.across->labels;
  const AxisLabels& vertical = view.vertical->labels;
  // All ticks share one path: each moves to the frame's edge and draws a short relative stroke
  // outward, down for the across axis and, with a negative length, left for the vertical one.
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
  // Text is placed by its baseline, so the ascent is added to put the top of the labels, not their
  // foot, just below the ticks.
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
  // One entry for each type name, even one without derelicts, so that a type's index can be used
  // directly. Members keep the order of the list.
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
  // Colour and opacity are set once on the group and inherited, which keeps each circle short. As
  // fill-opacity applies to each circle by itself, overlapping dots look denser.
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

// Derelicts at one point of a view, drawn as one dot: each such stack is
// ringed and labelled with its count ("×50") beside it, the largest first,
// inside the frame and clear of the labels placed before it; at most
// kMostStackLabels labels a view.
void appendStackCounts(std::string& svg, const PlacedView& view, const DerelictList& list,
                       const DotStyle& style) {
  // Sorts indices rather than derelicts, which brings those at the same point of this view next to
  // each other.
  std::vector<std::uint32_t> order(list.derelicts.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Compares the coordinates themselves, not pixels: two derelicts that differ slightly are no
  // stack, even if their dots cover each other. Depth is left out, so derelicts in line with the
  // view do stack.
  const auto at = [&](std::uint32_t i) {
    const ListedDerelict& derelict = list.derelicts[i];
    return std::pair(coordinate(derelict, view.kind->across),
                     coordinate(derelict, view.kind->vertical));
  };
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return at(a) < at(b); });
  struct Stack {
    std::uint32_t first = 0;
    std::size_t count = 0;
  };
  std::vector<Stack> stacks;
  // Walks the sorted order run by run. Points A A B C C C give a stack of 2 and one of 3, and B,
  // being alone, gives none. Any member can stand for its run, as they share the position.
  for (std::size_t i = 0; i < order.size();) {
    std::size_t end = i + 1;
    while (end < order.size() && at(order[end]) == at(order[i])) ++end;
    if (end - i > 1) stacks.push_back({order[i], end - i});
    i = end;
  }
  if (stacks.empty()) return;
  // A stable sort keeps stacks of equal size in order of position, so the choice of labels does
  // not vary.
  std::stable_sort(stacks.begin(), stacks.end(),
                   [](const Stack& a, const Stack& b) { return a.count > b.count; });
  struct Box {
    double left, top, right, bottom;
  };
  std::vector<Box> placed;
  svg += "<g class=\"stacks\">\n";
  for (const Stack& stack : stacks) {
    // Counts labels drawn, not stacks tried, so a stack skipped for lack of room does not use up
    // the allowance.
    if (placed.size() == kMostStackLabels) break;
    const auto [across, vertical] = at(stack.first);
    const double cx = view.pixelAcross(across);
    const double cy = view.pixelDown(vertical);
    const std::string text = "\u00d7" + std::to_string(stack.count);
    const double width = textWidth(text, kStackText);
    const double gap = style.radius + kStackLabelGap;
    // Up and to the right of the dot, or to its left or below it where the
    // frame ends.
    const bool toLeft = cx + gap + width > view.frameLeft + view.frameWidth;
    const bool below = cy - gap - kStackText.size < view.frameTop;
    // With the frame ending at 300, a dot at 290, a gap of 5 and a text 20 wide, the label would
    // reach 315, so it goes to the left and spans 265 to 285.
    const Box box{
        toLeft ? cx - gap - width : cx + gap, below ? cy + gap : cy - gap - kStackText.size,
        toLeft ? cx - gap : cx + gap + width, below ? cy + gap + kStackText.size : cy - gap};
    // Two boxes overlap only if they do so both across and down; boxes that merely touch are still
    // clear.
    const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Box& other) {
      return box.left < other.right && other.left < box.right && box.top < other.bottom &&
             other.top < box.bottom;
    });
    // The right and top edges were dealt with by switching sides, but a switched label can still
    // cross the left or bottom edge. A stack skipped here gets neither ring nor count, and the
    // smaller ones after it are still tried.
    if (!clear || box.left < view.frameLeft || box.bottom > view.frameBottom()) continue;
    placed.push_back(box);
    svg += "<circle class=\"stack\" fill=\"none\" stroke=\"";
    svg += kInk;
    svg += '"';
    appendNumberAttribute(svg, "cx", cx);
    appendNumberAttribute(svg, "cy", cy);
    appendNumberAttribute(svg, "r", style.radius + kStackRingGap);
    svg += "/>\n";
    // The baseline lies above the box's bottom by the part of the font size that is not ascent,
    // which leaves room for descenders.
    appendPlacedText(svg, {text, box.left, box.bottom - kStackText.size * (1 - kFontAscent),
                           kStackText, "start", "stack-count"});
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
  // SVG's y grows downward, so a vertical axis that points up needs its component negated.
  const double downSign = view.kind->verticalPointsDown ? 1 : -1;
  for (const std::uint32_t i : members) {
    const ListedDerelict& derelict = list.derelicts[i];
    const std::array<double, 3> direction = directionOf(derelict);
    const double dx = direction[indexOf(view.kind->across)];
    const double dy = direction[indexOf(view.kind->vertical)] * downSign;
    const double length = std::hypot(dx, dy);
    // A direction almost straight into or out of the view has no visible heading, and its tiny
    // length must not reach the divisions below.
    if (length < kShortestHeading) continue;
    svg += 'M';
    // Dividing by length gives a full step to the rim, whereas the stroke itself uses dx and dy
    // undivided. A direction with 0.6 across, 0 down and 0.8 in depth starts one whole radius to
    // the side and runs for 0.6 of kHeadingLength.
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

// A null density means that the view is drawn as dots; byType, order and style are read only then,
// and range only otherwise.
void appendView(std::string& svg, const PictureLayout& layout, const PlacedView& view,
                const DerelictList& list, const std::vector<std::string_view>& colours,
                const std::vector<std::vector<std::uint32_t>>& byType,
                const std::vector<std::size_t>& order, const DotStyle& style,
                const DensityBins* density, const DensityRange& range) {
  svg += "<g class=\"view\" id=\"";
  svg += view.kind->id;
  svg += "\">\n";
  appendFrame(svg, view, layout.captionBaseline);
  appendAxes(svg, view);
  if (density != nullptr) {
    appendDensity(svg, view, *density, range);
  } else {
    // Follows the given order, in which later types cover earlier ones. A type's headings go
    // beneath its own dots, and the stack counts come after all types so that no dot hides them.
    for (const std::size_t type : order) {
      if (style.headings) appendHeadings(svg, view, list, byType[type], colours[type], style);
      appendDots(svg, view, list, type, colours[type], byType[type], style);
    }
    appendStackCounts(svg, view, list, style);
  }
  svg += "</g>\n";
}

// Rows, colours and names run in parallel, with entry i of each describing the same type.
void appendLegend(std::string& svg, const PictureLayout& layout) {
  const LegendLayout& legend = layout.legend;
  svg += "<g class=\"legend\">\n";
  appendPlacedText(
      svg, {"Types", legend.left, layout.captionBaseline, kCaptionText, "start", "caption"});
  const double nameLeft = legend.left + kSwatchSize + kLabelOffset * 2;
  const double countRight = legend.left + legend.width();
  // The first row starts level with the top of the first view's frame, so the layout must hold at
  // least one view.
  double rowTop = layout.views[0].frameTop;
  for (std::size_t i = 0; i < legend.rows.size(); ++i) {
    svg += "<g class=\"legend-row\">\n";
    appendRect(svg, "class=\"swatch\" fill=\"" + std::string(legend.colours[i]) + "\"", legend.left,
               rowTop + (kLegendRowHeight - kSwatchSize) / 2, kSwatchSize, kSwatchSize);
    // A third of the font size below the row's middle centres the text on it, in line with the
    // swatch.
    const double baseline = rowTop + kLegendRowHeight / 2 + kLabelText.size / 3;
    appendPlacedText(svg, {legend.names[i], nameLeft, baseline, kLabelText, "start", "legend-name",
                           false, true});
    appendPlacedText(svg, {std::to_string(legend.rows[i].count), countRight, baseline, kLabelText,
                           "end", "legend-count"});
    svg += "</g>\n";
    rowTop += kLegendRowHeight;
  }
  // rowTop has moved past the last row by now, so the notes follow directly beneath however many
  // types there are.
  double baseline = rowTop + kNoteLineHeight / 2 + kFontAscent * kNoteText.size;
  for (const std::string& line : legend.noteLines) {
    appendPlacedText(svg, {line, legend.left, baseline, kNoteText, "start", "note"});
    baseline += kNoteLineHeight;
  }
  svg += "</g>\n";
}

// Leaves the svg element open; the caller appends the rest and the closing tag. The xlink
// namespace is declared here because the density images refer to their data through xlink:href.
void appendDocumentStart(std::string& svg, double width, double height,
                         const std::vector<std::string>& titleLines) {
  svg +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  // The view box equals the size, so one unit of the drawing is one pixel at natural scale, which
  // the density images rely on to line up.
  svg += " viewBox=\"0 0 ";
  appendPixels(svg, width);
  svg += ' ';
  appendPixels(svg, height);
  svg += "\" font-family=\"";
  svg += kFontFamily;
  svg += "\" fill=\"";
  svg += kInk;
  // Spaces in type names are kept as they are, and stack counts get a white outline painted behind
  // their digits to stay readable over dots.
  svg += "\">\n<style>\n.note { fill: ";
  svg += kNoteInk;
  svg +=
      " }\n.legend-name { white-space: pre }\n"
      ".stack-count { stroke: #ffffff; stroke-width: 3px; paint-order: stroke }\n</style>\n";
  // SVG has no background of its own, so a white sheet goes down before anything else.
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
  // Without derelicts there are no ranges to lay out, so the picture is just the title on a canvas
  // as tall as its lines need.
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
  // The limit itself still counts as dots; one derelict more switches all views to density images.
  const bool drawnDots = list.derelicts.size() <= kMostDrawnDots;
  // Headings are drawn only along with dots, so the layout is told of them only when both apply.
  const PictureLayout layout = layOut(list, fileName, colours, drawnDots && style.headings);
  // Left empty for density images, where appendView never looks into it.
  const auto byType = drawnDots ? derelictsByType(list) : std::vector<std::vector<std::uint32_t>>();
  const auto order = typesByCount(list);
  // About 45 bytes per circle, three views.
  if (drawnDots) svg.reserve(8192 + list.derelicts.size() * 3 * 45 * (style.headings ? 2 : 1));
  appendDocumentStart(svg, layout.width, layout.height, layout.titleLines);
  // Density images share one ramp, from the fewest derelicts in a pixel of
  // any view to the most, which the key under the legend reads.
  std::vector<DensityBins> density;
  // All views are binned before the first is drawn, since each needs the range over all of them.
  if (!drawnDots) {
    for (const PlacedView& view : layout.views) density.push_back(binDensity(view, list, colours));
  }
  // When dots are drawn there are no bins, and the range comes out as 0 to 0 and goes unread.
  const DensityRange range = densityRange(density);
  // Bins were added in the order of the views, so the same index fits both.
  for (std::size_t i = 0; i < layout.views.size(); ++i) {
    appendView(svg, layout, layout.views[i], list, colours, byType, order, style,
               drawnDots ? nullptr : &density[i], range);
  }
  appendLegend(svg, layout);
  if (!drawnDots) {
    // The key may be wider than a narrow legend, as its caption and three counts need
    // kMinimumKeyWidth.
    appendDensityKey(svg, layout.legend.left, layout.densityKeyTop,
                     std::max(layout.legend.width(), kMinimumKeyWidth), range);
  }
  double baseline = layout.noteTop + kFontAscent * kNoteText.size;
  for (const std::string& line : layout.headingNoteLines) {
    appendPlacedText(svg, {line, kOuterMargin, baseline, kNoteText, "start", "note"});
    baseline += kNoteLineHeight;
  }
  return svg + "</svg>\n";
}

}  // namespace placegen::view
