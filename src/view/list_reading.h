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
#include <variant>

#include "view/derelict_list.h"

namespace placegen::view {

// One line's content: the name and X, Y, Z, first and second angle, each
// number also as the file writes it (its blanks taken off: "103.4", "-.5",
// "1.234568E+07"). The views point into the line read.
struct ListLine {
  std::string_view typeName;
  std::array<float, 5> numbers{};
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

struct ListReading {
  DerelictList list;
  std::optional<ListReadFailure> failure;  // the first bad line; list is then incomplete
};

// Hands every line of the content to take, in file order, with its number
// (from 1); stops at the first line that is not a list line and returns it.
std::optional<ListReadFailure> forEachListLine(
    std::string_view content,
    const std::function<void(std::size_t lineNumber, const ListLine&)>& take);

ListReading readDerelictList(std::string_view content);

}  // namespace placegen::view
