#include "view/list_reading.h"

#include <charconv>
#include <unordered_map>

#include "values/list_line.h"

namespace placegen::view {

namespace {

// After the line's start and the name: the five numbers and the constant 0.
constexpr std::size_t kFieldCount = kListNumberCount + 1;
constexpr std::array<std::string_view, 5> kNumberNames = {"X", "Y", "Z", "the first angle",
                                                          "the second angle"};
constexpr std::string_view kLastField = kListLineTail.substr(1);
// Longer texts are cut in messages, which stay one readable line.
constexpr std::size_t kShownTextLimit = 40;

bool isBlank(char byte) {
  return byte == ' ' || byte == '\t';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A text from the file, quoted for a message: bytes that are not printable
// ASCII are shown as \xNN, so a file cannot send control sequences to the
// terminal that shows the message.
std::string quoted(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShownTextLimit; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0x0F];
    }
  }
  if (text.size() > kShownTextLimit) shown += "...";
  return shown + "\"";
}

// A numeric item: blanks around an optional "-", digits with a point and an
// exponent where needed (" 103.4 ", "-.5 ", " 1.234568E+07 "). from_chars
// reads that form, and also "inf" and "nan", which no list file holds.
std::optional<float> readNumber(std::string_view field) {
  const std::string_view text = trimBlanks(field);
  const std::size_t digitsAt = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() <= digitsAt) return std::nullopt;
  const char first = text[digitsAt];
  if (first != '.' && (first < '0' || first > '9')) return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

ListLineReading readListLine(std::string_view line) {
  if (!line.starts_with(kListLineStart)) {
    return "expected the line to begin with \"Derelict\" and six blanks, found " + quoted(line);
  }
  // The fields are counted from the line's end, so the name keeps any commas.
  std::array<std::string_view, kFieldCount> fields;
  std::string_view rest = line.substr(kListLineStart.size());
  for (std::size_t i = kFieldCount; i-- > 0;) {
    const std::size_t comma = rest.rfind(kListFieldSeparator);
    if (comma == std::string_view::npos) {
      return "expected six comma-separated fields after the type name (X, Y, Z, two angles, 0), "
             "found " +
             std::to_string(kFieldCount - 1 - i);
    }
    fields[i] = rest.substr(comma + 1);
    rest = rest.substr(0, comma);
  }
  ListLine content{rest, {}};
  for (std::size_t i = 0; i < content.numbers.size(); ++i) {
    const std::optional<float> number = readNumber(fields[i]);
    if (!number) {
      return "expected a number for " + std::string(kNumberNames[i]) + ", found " +
             quoted(fields[i]);
    }
    content.numbers[i] = *number;
    content.numberTexts[i] = trimBlanks(fields[i]);
  }
  if (trimBlanks(fields.back()) != kLastField) {
    return "expected 0 as the last field, found " + quoted(fields.back());
  }
  return content;
}

std::optional<ListReadFailure> forEachListLine(
    std::string_view content,
    const std::function<void(std::size_t lineNumber, const ListLine&)>& take) {
  std::size_t lineNumber = 0;
  std::size_t at = 0;
  while (at < content.size()) {
    ++lineNumber;
    const std::size_t end = content.find_first_of("\r\n", at);
    const std::size_t lineEnd = end == std::string_view::npos ? content.size() : end;
    const ListLineReading line = readListLine(content.substr(at, lineEnd - at));
    if (const auto* expected = std::get_if<std::string>(&line)) {
      return ListReadFailure{lineNumber, *expected};
    }
    take(lineNumber, std::get<ListLine>(line));
    // CR LF is one line end; a lone CR or LF is one too.
    at = lineEnd;
    if (at < content.size() && content[at] == '\r') ++at;
    if (at < content.size() && content[at] == '\n') ++at;
  }
  return std::nullopt;
}

ListReading readDerelictList(std::string_view content) {
  ListReading reading;
  DerelictList& list = reading.list;
  // Keys view the content, which outlives the reading, not the names stored.
  std::unordered_map<std::string_view, std::uint32_t> typeIndexOf;
  reading.failure = forEachListLine(content, [&](std::size_t, const ListLine& fields) {
    const auto [entry, isNew] =
        typeIndexOf.try_emplace(fields.typeName, static_cast<std::uint32_t>(list.typeNames.size()));
    if (isNew) {
      list.typeNames.emplace_back(fields.typeName);
      list.typeCounts.push_back(0);
    }
    ++list.typeCounts[entry->second];
    const auto& n = fields.numbers;
    list.derelicts.push_back({n[0], n[1], n[2], n[3], n[4], entry->second});
  });
  return reading;
}

}  // namespace placegen::view
