#include "view/picture/text_measure.h"

#include <algorithm>

#include "values/utf8.h"
#include "view/picture/text_advances.h"

namespace placegen::view {

namespace {

// Renderers round each advance to their own grid; a text is taken this
// share wider than its advances sum to, so that it never overruns its box.
constexpr double kRoundingShare = 0.03;
constexpr std::string_view kEllipsis = "…";

// The code point that starts text and its length in bytes; a byte that
// starts no well-formed character counts alone.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text) {
  const Utf8Character character = utf8CharacterAt(text);
  if (character.length == 0) return {static_cast<unsigned char>(text[0]), 1};
  return {character.codePoint, character.length};
}

double advanceOf(char32_t codePoint, bool bold) {
  const auto found = std::lower_bound(
      kCharacterAdvances.begin(), kCharacterAdvances.end(), codePoint,
      [](const CharacterAdvance& entry, char32_t wanted) { return entry.codePoint < wanted; });
  if (found == kCharacterAdvances.end() || found->codePoint != codePoint) return kWidestAdvance;
  return bold ? found->bold : found->regular;
}

// The length in bytes of the longest start of text that fits in width.
std::size_t fittingStart(std::string_view text, double width, TextStyle style) {
  double units = 0;
  const double limit = width / style.size / (1 + kRoundingShare) * kAdvanceUnitsPerEm;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto [codePoint, length] = codePointAt(text.substr(at));
    units += advanceOf(codePoint, style.bold);
    if (units > limit) break;
    at += length;
  }
  return at;
}

}  // namespace

double textWidth(std::string_view text, TextStyle style) {
  double units = 0;
  while (!text.empty()) {
    const auto [codePoint, length] = codePointAt(text);
    units += advanceOf(codePoint, style.bold);
    text.remove_prefix(length);
  }
  return units / kAdvanceUnitsPerEm * style.size * (1 + kRoundingShare);
}

std::string shortenedToWidth(std::string_view text, double width, TextStyle style) {
  if (textWidth(text, style) <= width) return std::string(text);
  const double room = std::max(0.0, width - textWidth(kEllipsis, style));
  return std::string(text.substr(0, fittingStart(text, room, style))) + std::string(kEllipsis);
}

std::vector<std::string> wrappedToWidth(std::string_view text, double width, TextStyle style) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank + 1;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    std::string joined = line + std::string(word);
    // A blank at a line's end takes no room.
    const std::string_view shown =
        std::string_view(joined).substr(0, joined.find_last_not_of(' ') + 1);
    if (line.empty() || textWidth(shown, style) <= width) {
      line = std::move(joined);
      continue;
    }
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    line = std::string(word);
  }
  if (!line.empty()) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  for (std::string& wrapped : lines) wrapped = shortenedToWidth(wrapped, width, style);
  return lines;
}

}  // namespace placegen::view
