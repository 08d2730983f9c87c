// The picture's layout in pixels, and its inks and font: what the axes, the
// layout and the SVG writing of the picture share.
#pragma once

#include <string_view>

#include "view/picture/text_measure.h"

namespace placegen::view {

// The layout, in pixels. Every text is placed by its width as the font's
// advance table gives it, so that no text runs into another.
inline constexpr double kOuterMargin = 20;
inline constexpr TextStyle kTitleText{16, true};
inline constexpr double kTitleLineHeight = 20;
inline constexpr TextStyle kCaptionText{13, true};
inline constexpr double kCaptionLineHeight = 16;
inline constexpr double kCaptionGap = 14;  // after the title; before the frames
inline constexpr TextStyle kLabelText{12, false};
inline constexpr TextStyle kAxisNameText{13, false};
inline constexpr TextStyle kNoteText{12, false};
inline constexpr double kNoteLineHeight = 15;
inline constexpr double kMinimumCanvasWidth = 520;
inline constexpr double kFramesWidthBudget = 720;  // the three frames side by side
inline constexpr double kFramesHeightBudget = 400;
// No frame is narrower or lower than this, so that its axis names and two
// labelled ticks fit along it.
inline constexpr double kSmallestFrame = 130;
inline constexpr double kTickLength = 5;
inline constexpr double kLabelOffset = 4;  // between a tick's end and its label
inline constexpr double kTickSpacing = 30;
inline constexpr double kLabelGapAcross = 10;  // between labels side by side
inline constexpr double kLabelGapUp = 4;       // between labels one above the other
inline constexpr double kAxisNameGap = 8;      // between the vertical axis name and the labels
inline constexpr double kAxisNameBelowFrame = 42;
inline constexpr double kViewBottomBelowFrame = 50;
inline constexpr double kViewGap = 28;  // between the columns of the views and the legend
inline constexpr double kLegendRowHeight = 18;
inline constexpr double kSwatchSize = 11;
inline constexpr double kLegendColumnGap = 14;
inline constexpr double kLegendNameWidth = 240;  // a wider name is cut with an ellipsis
inline constexpr double kLegendNoteWidth = 200;
// The density images' key under the legend: its caption, its swatches and
// their counts, and the room above it.
inline constexpr double kDensityKeyHeight = 46;
inline constexpr double kDensityKeyGap = 12;
inline constexpr double kMinimumKeyWidth = 140;  // whatever the legend's width
// The counts beside stacks of derelicts at one point, and their rings.
inline constexpr TextStyle kStackText{11, false};
inline constexpr double kStackLabelGap = 1.5;
inline constexpr double kStackRingGap = 1.5;
inline constexpr std::size_t kMostStackLabels = 200;
inline constexpr double kHeadingLength = 7;
inline constexpr double kHeadingWidth = 1.2;
inline constexpr double kShortestHeading = 0.05;  // of kHeadingLength: a direction across the view
inline constexpr std::string_view kInk = "#333333";
inline constexpr std::string_view kBoxInk = "#a0a0a0";
inline constexpr std::string_view kNoteInk = "#666666";
inline constexpr std::string_view kFontFamily = "DejaVu Sans, sans-serif";
inline constexpr std::string_view kHeadingNote =
    "Strokes: each derelict's direction as the view shows it: the first angle turns +X toward "
    "+Z about the Y axis (a heading), the second then tilts it toward +Y (a pitch); a stroke is "
    "shorter as the direction leaves the view's plane.";

}  // namespace placegen::view
