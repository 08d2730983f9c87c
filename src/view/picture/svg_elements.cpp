/*
 * Appends SVG markup to the end of the caller's string, so elements land in the order of the
 * calls; a text's content goes through appendText, which escapes it, while names, classes, anchors
 * and attribute strings are written as given.
 */
#include "view/picture/svg_elements.h"

#include "view/encode/svg_text.h"

namespace placegen::view {

void appendNumberAttribute(std::string& svg, std::string_view name, double value) {
  svg += ' ';
  svg += name;
  svg += "=\"";
  appendPixels(svg, value);
  svg += '"';
}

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
  // SVG's own default is start, so that anchor needs no attribute.
  if (text.anchor != "start") {
    svg += " text-anchor=\"";
    svg += text.anchor;
    svg += '"';
  }
  if (text.keepBlanks) svg += " xml:space=\"preserve\"";
  if (text.vertical) {
    // Turning about the text's own x and y keeps that point fixed, so a middle anchor centres the
    // upright text on y.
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
  // Ready-made name="value" pairs; each number after them brings its own leading blank.
  svg += attributes;
  appendNumberAttribute(svg, "x", x);
  appendNumberAttribute(svg, "y", y);
  appendNumberAttribute(svg, "width", width);
  appendNumberAttribute(svg, "height", height);
  svg += "/>\n";
}

}  // namespace placegen::view
