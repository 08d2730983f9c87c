#include "view/encode/json_text.h"

#include <array>
#include <charconv>

#include "values/code_page.h"
#include "view/encode/svg_text.h"

namespace placegen::view {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// One character of a string that is UTF-8 already: JSON's two special
// characters and every control character escaped.
void appendEscaped(std::string& json, char byte) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  const auto code = static_cast<unsigned char>(byte);
  if (byte == '"' || byte == '\\') {
    json += '\\';
    json += byte;
  } else if (code < 0x20) {
    json += "\\u00";
    json += kHexDigits[code >> 4];
    json += kHexDigits[code & 0x0F];
  } else {
    json += byte;
  }
}

// Printable ASCII as itself, escaped; any other byte as its glyph, which is
// never a control character.
void appendGlyph(std::string& json, unsigned char byte) {
  appendShownByte(json, byte, GlyphShowing::Utf8, appendEscaped);
}

// Takes the digits at the front of text off it and returns them.
std::string_view takeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && isDigit(text[count])) ++count;
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

void appendShortest(std::string& json, auto value) {
  std::array<char, 40> text{};
  // Adding zero turns minus zero into zero.
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value + 0).ptr;
  json.append(text.data(), end);
}

}  // namespace

void appendJsonTypeName(std::string& json, std::string_view name) {
  json += '"';
  for (const char byte : name) appendGlyph(json, static_cast<unsigned char>(byte));
  json += '"';
}

void appendJsonExactName(std::string& json, std::string_view name) {
  json += '"';
  for (const char byte : name) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      appendEscaped(json, byte);
    } else {
      json += glyphFor(static_cast<unsigned char>(byte));
    }
  }
  json += '"';
}

void appendJsonText(std::string& json, std::string_view text) {
  json += '"';
  while (!text.empty()) {
    const std::size_t sequence = wellFormedUtf8At(text);
    if (sequence > 0) {
      json += text.substr(0, sequence);
      text.remove_prefix(sequence);
    } else {
      appendGlyph(json, static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    }
  }
  json += '"';
}

// The list file's form is [-][digits][.digits][E[+|-]digits], with a digit
// before or after the point; JSON's is -?(0|[1-9]digits)(.digits)?(E[+|-]digits)?:
// a lone point gets a 0 before it, leading zeros go, and a point without
// digits after it goes too. The digits themselves stay.
void appendJsonDecimal(std::string& json, std::string_view fileText, double value) {
  std::string_view rest = fileText;
  const bool negative = rest.starts_with('-');
  if (negative) rest.remove_prefix(1);
  std::string_view whole = takeDigits(rest);
  std::string_view fraction;
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    fraction = takeDigits(rest);
  }
  std::string_view exponentSign;
  std::string_view exponent;
  bool exponentFormed = true;
  if (rest.starts_with('E') || rest.starts_with('e')) {
    rest.remove_prefix(1);
    if (rest.starts_with('+') || rest.starts_with('-')) {
      exponentSign = rest.substr(0, 1);
      rest.remove_prefix(1);
    }
    exponent = takeDigits(rest);
    exponentFormed = !exponent.empty();
  }
  if (!rest.empty() || !exponentFormed || (whole.empty() && fraction.empty())) {
    appendShortest(json, value);
    return;
  }
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (negative) json += '-';
  json += whole.empty() ? "0" : whole;
  if (!fraction.empty()) {
    json += '.';
    json += fraction;
  }
  if (!exponent.empty()) {
    json += 'E';
    json += exponentSign;
    json += exponent;
  }
}

void appendJsonSingle(std::string& json, float value) {
  appendShortest(json, value);
}

void appendJsonExactSingle(std::string& json, float value) {
  appendShortest(json, static_cast<double>(value));
}

namespace {

template <typename AppendOne>
void appendJsonList(std::string& json, std::span<const float> values, AppendOne appendOne) {
  json += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) json += ',';
    appendOne(json, values[i]);
  }
  json += ']';
}

}  // namespace

void appendJsonSingles(std::string& json, std::span<const float> values) {
  appendJsonList(json, values, appendJsonSingle);
}

void appendJsonExactSingles(std::string& json, std::span<const float> values) {
  appendJsonList(json, values, appendJsonExactSingle);
}

void appendJsonCount(std::string& json, std::size_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  json.append(digits.data(), end);
}

}  // namespace placegen::view
