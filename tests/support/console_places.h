// The cursor of a cleared screen put on a cell as the dialogue puts it there:
// line ends down to the row (each row between an empty line), then a place in
// the line.
#pragma once

#include <algorithm>
#include <cstddef>

#include "console/console.h"

namespace placegen {

inline void moveConsoleCursor(Console& console, int row, int column) {
  const int target = std::min(row, lastTextRow(console.screen));
  while (console.screen.cursorRow < target) writeLineEnd(console);
  moveInLine(console.screen, static_cast<std::size_t>(column));
}

}  // namespace placegen
