// Where everything of the picture lies: each view's column and frame, the
// legend, the title lines and the notes, every text measured so that none
// runs into another.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "view/list/derelict_list.h"
#include "view/picture/picture_axes.h"
#include "view/picture/picture_metrics.h"
#include "view/picture/type_legend.h"

namespace placegen::view {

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
  // Every blank kept as it is (xml:space="preserve"), where a renderer would
  // fold a run of them into one and drop those at the ends: a type name.
  bool keepBlanks = false;
};

// One view placed on the page.
struct PlacedView {
  const ViewKind* kind = nullptr;
  const AxisPlan* across = nullptr;
  const AxisPlan* vertical = nullptr;
  double acrossScale = 0;    // pixels per unit along each axis: the one scale,
  double verticalScale = 0;  // or a thin axis's own (AxesPlan::stretch)
  double left = 0;           // of the column, where the vertical axis name starts
  double frameLeft = 0;      // relative to left until the column is placed
  double frameTop = 0;
  double frameWidth = 0;
  double frameHeight = 0;
  double contentLeft = 0;  // relative to left: the labels may reach beyond it
  double contentRight = 0;
  std::vector<std::string> captionLines;

  double pixelAcross(double value) const {
    return frameLeft + (value - across->frame.low) * acrossScale;
  }
  double pixelDown(double value) const {
    return kind->verticalPointsDown ? frameTop + (value - vertical->frame.low) * verticalScale
                                    : frameTop + (vertical->frame.high - value) * verticalScale;
  }
  double frameBottom() const { return frameTop + frameHeight; }
};

// The legend: its rows, their names as shown and colours, and its note.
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

// Everything placed: the views, the legend, the title and the notes.
struct PictureLayout {
  AxesPlan axes;
  std::array<PlacedView, 3> views;
  LegendLayout legend;
  std::vector<std::string> titleLines;
  std::vector<std::string> headingNoteLines;
  double captionBaseline = 0;
  double densityKeyTop = 0;  // under the legend, when the views are density images
  double noteTop = 0;
  double width = 0;
  double height = 0;
};

// The title in lines of at most width, broken between the box's axes (the
// no-break spaces keep each axis's part whole) and shown with plain blanks.
// The title, on one line: the file name, the count and the box the
// derelicts span (no-break spaces within each axis's part); the page's
// title too.
std::string titleOf(const DerelictList& list, std::string_view fileName);

std::vector<std::string> titleLinesOf(const DerelictList& list, std::string_view fileName,
                                      double width);

// The picture laid out for a list with derelicts, its types in these
// colours; headings says whether the note on the strokes is shown.
PictureLayout layOut(const DerelictList& list, std::string_view fileName,
                     const std::vector<std::string_view>& colours, bool headings);

}  // namespace placegen::view
