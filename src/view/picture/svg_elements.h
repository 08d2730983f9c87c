// The SVG elements the picture is made of, its texts placed by the layout:
// what the views, the legend and the density image all write with.
#pragma once

#include <string>
#include <string_view>

#include "view/picture/picture_layout.h"

namespace placegen::view {

// An attribute with a number of pixels, inside a tag the caller has opened.
void appendNumberAttribute(std::string& svg, std::string_view name, double value);

// Every text carries its size, weight and anchor itself, so that what it
// takes is read off the text alone.
void appendPlacedText(std::string& svg, const PlacedText& text);

// A rectangle with the attributes given, then its place and size.
void appendRect(std::string& svg, std::string_view attributes, double x, double y, double width,
                double height);

}  // namespace placegen::view
