// Reading the text of a list file: one derelict per line, "Derelict" and six
// blanks, the type name, five comma-separated numbers and ",0". Lines may end
// in CR LF, LF or CR; the last one needs no line end.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "view/derelict_list.h"

namespace placegen::view {

// One line's content: the name and X, Y, Z, first and second angle, each
// number also as the file writes it (its blanks taken off: "103.4", "-.5",
// "1.234568E+07"). The views point into the line read.
struct ListLine {
  std::string_view typeName;
  std::array<double, 5> numbers{};
  std::array<std::string_view, 5> numberTexts{};
};

// A line as read: its content, or what was expected instead ("expected ...").
using ListLineReading = std::variant<ListLine, std::string>;

// Reads one line, its line end already taken off.
ListLineReading readListLine(std::string_view line);

struct ListReadFailure {
  std::size_t lineNumber = 0;  // from 1
  std::string expected;        // "expected ...", naming what the line holds instead
};

// A text from a file, quoted for a message: bytes that are not printable
// ASCII are shown as \xNN, so that a file cannot send control sequences to
// the terminal that shows the message; longer texts are cut.
std::string quotedFileText(std::string_view text);

using ListLineTaker = std::function<void(std::size_t lineNumber, const ListLine&)>;

// The lines of a text handed over in pieces (a file read in blocks), each
// handed to take as soon as its end is seen; the last one at finish. A line
// may span pieces, and so may a CR LF. A line longer than kLongestListLine
// bytes (its line end not counted) is refused wherever it falls, without
// waiting for its end (an endless file of zeros); placegen writes lines of
// at most kListLineMax bytes, line end included.
class ListLineFeed {
 public:
  static constexpr std::size_t kLongestListLine = 1 << 16;

  explicit ListLineFeed(ListLineTaker take) : take_(std::move(take)) {}

  // The first bad line, after which nothing more is taken.
  std::optional<ListReadFailure> add(std::string_view piece);
  std::optional<ListReadFailure> finish();

 private:
  std::optional<ListReadFailure> takeLine(std::string_view line);

  ListLineTaker take_;
  std::string carried_;  // the start of a line whose end has not come yet
  bool afterCarriageReturn_ = false;
  std::size_t lineNumber_ = 0;
};

// Hands every line of the content to take, in file order, with its number
// (from 1); stops at the first line that is not a list line and returns it.
std::optional<ListReadFailure> forEachListLine(std::string_view content, const ListLineTaker& take);

struct ListReading {
  DerelictList list;
  std::optional<ListReadFailure> failure;  // the first bad line; list is then incomplete
};

// The hash of a map keyed by type names, for heterogeneous lookup: a line's
// name is found without making a string of it.
struct TypeNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// Gathers the lines handed to it into a DerelictList.
class DerelictListBuilder {
 public:
  void add(const ListLine& line);
  DerelictList& list() { return list_; }

 private:
  DerelictList list_;
  std::unordered_map<std::string, std::uint32_t, TypeNameHash, std::equal_to<>> typeIndexOf_;
  std::uint32_t lastType_ = 0;  // lines of one batch follow each other
};

ListReading readDerelictList(std::string_view content);

}  // namespace placegen::view
