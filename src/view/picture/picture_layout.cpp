#include "view/picture/picture_layout.h"

#include <algorithm>
#include <cmath>

#include "values/code_page.h"
#include "values/derelict_type_names.h"
#include "values/number_text.h"
#include "view/encode/svg_text.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// A stretch factor as text: "5", "20", "1000".
std::string compactNumber(double value) {
  std::string text = std::to_string(std::llround(value));
  return text;
}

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
  view.acrossScale = plan.scaleOf(kind.across);
  view.verticalScale = plan.scaleOf(kind.vertical);
  view.frameLeft =
      std::ceil(labelHeight(kAxisNameText) + kAxisNameGap +
                widestText(view.vertical->labels.texts, kLabelText) + kLabelOffset + kTickLength);
  view.frameWidth = extentOf(view.across->frame) * view.acrossScale;
  view.frameHeight = extentOf(view.vertical->frame) * view.verticalScale;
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
  // A view with a thin axis drawn at its own scale says so.
  std::string caption(kind.caption);
  for (const Axis axis : {kind.across, kind.vertical}) {
    const double stretch = plan.stretch[indexOf(axis)];
    if (stretch != 1) {
      caption += " (" + std::string(kAxisNames[indexOf(axis)]) + " drawn \u00d7" +
                 compactNumber(stretch) + ")";
    }
  }
  view.captionLines = wrappedToWidth(caption, view.contentRight - view.contentLeft, kCaptionText);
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

LegendLayout measureLegend(const DerelictList& list, const std::vector<std::string_view>& colours) {
  LegendLayout legend;
  legend.rows = legendRows(list, colours);
  for (const LegendRow& row : legend.rows) {
    legend.names.push_back(row.summedTypes > 0 ? std::to_string(row.summedTypes) + " other types"
                                               : shownTypeName(list.typeNames[row.typeIndex]));
    legend.colours.push_back(row.summedTypes > 0 ? kNeutralColour : colours[row.typeIndex]);
    legend.nameWidth = std::max(legend.nameWidth, textWidth(legend.names.back(), kLabelText));
    legend.countWidth =
        std::max(legend.countWidth, textWidth(std::to_string(row.count), kLabelText));
  }
  // Typed names take their colours by their bytes, and may share one.
  if (!std::all_of(list.typeNames.begin(), list.typeNames.end(), isRandomTypeName)) {
    const std::string note =
        "Each name keeps its colour in every picture: RANDOM's " +
        std::to_string(kRandomTypeNames.size()) +
        " names one each, a typed name the one its letters choose, which it may share.";
    legend.noteLines = wrappedToWidth(note, std::max(legend.width(), kLegendNoteWidth), kNoteText);
  }
  return legend;
}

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

}  // namespace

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
  if (list.derelicts.size() > kMostDrawnDots) {
    legendRight = std::max(legendRight, layout.legend.left + kMinimumKeyWidth);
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
  layout.densityKeyTop = legendBottom + kDensityKeyGap;
  const bool densityKey = list.derelicts.size() > kMostDrawnDots;
  bottom = std::max(bottom, densityKey ? layout.densityKeyTop + kDensityKeyHeight : legendBottom);
  if (headings) {
    layout.headingNoteLines = wrappedToWidth(kHeadingNote, textWidthRoom, kNoteText);
  }
  layout.noteTop = bottom + kNoteLineHeight / 2;
  bottom = layout.noteTop + static_cast<double>(layout.headingNoteLines.size()) * kNoteLineHeight;
  layout.height = std::ceil(bottom + kOuterMargin);
  return layout;
}

}  // namespace placegen::view
