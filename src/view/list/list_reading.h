// view/list: the list file read into lines and derelicts. It uses values
// only; picture, scene and the top use it.
//
// Reading the text of a list file: one derelict per line, "Derelict" and six
// blanks, the type name, five comma-separated numbers and ",0". Lines may end
// in CR LF, LF or CR; the last one needs no line end.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "values/outcome.h"
#include "view/list/derelict_list.h"

namespace placegen::view {

// One line's content: the name and X, Y, Z, first and second angle, each
// number also as the file writes it (its blanks taken off: "103.4", "-.5",
// "1.234568E+07"). The views point into the line read.
struct ListLine {
  std::string_view typeName;
  std::array<double, 5> numbers{};
  std::array<std::string_view, 5> numberTexts{};
};

// Reads one line, its line end already taken off: its content, or a failure
// that says what was expected instead ("expected ...").
Outcome<ListLine> readListLine(std::string_view line);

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

  // Fails at the first bad line, after which nothing more is taken; the
  // message gives its number (from 1) and what was expected instead:
  // "3: expected ...".
  Outcome<> add(std::string_view piece);
  Outcome<> finish();

 private:
  Outcome<> takeLine(std::string_view line);

  ListLineTaker take_;
  std::string carried_;  // the start of a line whose end has not come yet
  bool afterCarriageReturn_ = false;
  std::size_t lineNumber_ = 0;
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

}  // namespace placegen::view
