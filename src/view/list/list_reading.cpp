#include "view/list/list_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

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
// Every value a list line can hold is a single: from this magnitude on, a
// decimal would round to a single's infinity, and is no list number.
constexpr double kBeyondSingles = 0x1.ffffffp+127;

bool isBlank(char byte) {
  return byte == ' ' || byte == '\t';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string quotedFileText(std::string_view text) {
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

namespace {

std::string quoted(std::string_view text) {
  return quotedFileText(text);
}

// A numeric item: blanks around an optional "-", digits with a point and an
// exponent where needed (" 103.4 ", "-.5 ", " 1.234568E+07 "). from_chars
// reads that form, and also "inf" and "nan", which no list file holds.
std::optional<double> readNumber(std::string_view field) {
  const std::string_view text = trimBlanks(field);
  const std::size_t digitsAt = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() <= digitsAt) return std::nullopt;
  const char first = text[digitsAt];
  if (first != '.' && (first < '0' || first > '9')) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || std::abs(value) >= kBeyondSingles) return std::nullopt;
  return value;
}

}  // namespace

Outcome<ListLine> readListLine(std::string_view line) {
  if (!line.starts_with(kListLineStart)) {
    return Failure{"expected the line to begin with \"Derelict\" and six blanks, found " +
                   quoted(line)};
  }
  // The fields are counted from the line's end, so the name keeps any commas.
  std::array<std::string_view, kFieldCount> fields;
  std::string_view rest = line.substr(kListLineStart.size());
  for (std::size_t i = kFieldCount; i-- > 0;) {
    const std::size_t comma = rest.rfind(kListFieldSeparator);
    if (comma == std::string_view::npos) {
      return Failure{
          "expected six comma-separated fields after the type name (X, Y, Z, two angles, 0), "
          "found " +
          std::to_string(kFieldCount - 1 - i)};
    }
    fields[i] = rest.substr(comma + 1);
    rest = rest.substr(0, comma);
  }
  ListLine content{rest, {}};
  for (std::size_t i = 0; i < content.numbers.size(); ++i) {
    const std::optional<double> number = readNumber(fields[i]);
    if (!number) {
      return Failure{"expected a number for " + std::string(kNumberNames[i]) + ", found " +
                     quoted(fields[i])};
    }
    content.numbers[i] = *number;
    content.numberTexts[i] = trimBlanks(fields[i]);
  }
  if (trimBlanks(fields.back()) != kLastField) {
    return Failure{"expected 0 as the last field, found " + quoted(fields.back())};
  }
  return content;
}

Outcome<> ListLineFeed::takeLine(std::string_view line) {
  ++lineNumber_;
  const Outcome<ListLine> reading = readListLine(line);
  if (!reading) return Failure{std::to_string(lineNumber_) + ": " + reading.failure()};
  take_(lineNumber_, *reading);
  return Done{};
}

namespace {

// A line longer than the longest a list has room for, refused wherever it
// falls: by what is wrong with its start, if anything is, which says more,
// or by its length.
Failure overlongLine(std::size_t lineNumber, std::string_view start) {
  const Outcome<ListLine> reading = readListLine(start);
  return Failure{std::to_string(lineNumber) + ": " +
                 (!reading && reading.failure().starts_with("expected the line")
                      ? reading.failure()
                      : "expected a line end within " +
                            std::to_string(ListLineFeed::kLongestListLine) + " bytes")};
}

}  // namespace

Outcome<> ListLineFeed::add(std::string_view piece) {
  while (!piece.empty()) {
    // CR LF is one line end, also across two pieces; a lone CR or LF is one too.
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (piece.front() == '\n') {
        piece.remove_prefix(1);
        continue;
      }
    }
    const std::size_t end = piece.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      // Refused without waiting for its end (an endless file of zeros).
      if (carried_.size() + piece.size() > kLongestListLine) {
        carried_ += piece.substr(0, kLongestListLine + 1 - carried_.size());
        return overlongLine(lineNumber_ + 1, carried_);
      }
      carried_ += piece;
      return Done{};
    }
    // The same limit for a line that ends in this piece, wherever it began.
    if (carried_.size() + end > kLongestListLine) {
      if (carried_.empty()) return overlongLine(lineNumber_ + 1, piece.substr(0, end));
      carried_ += piece.substr(0, std::min(end, kLongestListLine + 1 - carried_.size()));
      return overlongLine(lineNumber_ + 1, carried_);
    }
    Outcome<> failure = Done{};
    if (carried_.empty()) {
      failure = takeLine(piece.substr(0, end));
    } else {
      carried_ += piece.substr(0, end);
      failure = takeLine(carried_);
      carried_.clear();
    }
    if (!failure) return failure;
    afterCarriageReturn_ = piece[end] == '\r';
    piece.remove_prefix(end + 1);
  }
  return Done{};
}

Outcome<> ListLineFeed::finish() {
  if (carried_.empty()) return Done{};
  const std::string last = std::move(carried_);
  carried_.clear();
  return takeLine(last);
}

void DerelictListBuilder::add(const ListLine& line) {
  if (list_.typeNames.empty() || list_.typeNames[lastType_] != line.typeName) {
    auto entry = typeIndexOf_.find(line.typeName);
    if (entry == typeIndexOf_.end()) {
      entry = typeIndexOf_
                  .emplace(std::string(line.typeName),
                           static_cast<std::uint32_t>(list_.typeNames.size()))
                  .first;
      list_.typeNames.emplace_back(line.typeName);
      list_.typeCounts.push_back(0);
    }
    lastType_ = entry->second;
  }
  ++list_.typeCounts[lastType_];
  const auto& n = line.numbers;
  list_.derelicts.push_back(
      {n[0], n[1], n[2], static_cast<float>(n[3]), static_cast<float>(n[4]), lastType_});
}

}  // namespace placegen::view
