// The bytes the screen and the line display gather for the terminal between
// two flushes, each in a buffer of fixed room: the endings' texts (the
// reports, "*Break*", the key wait, the terminal given back) need no memory,
// whatever is left, because nothing appended to it can allocate. More than
// the room (a repaint of a large window) goes out in several writes of the
// same bytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"
#include "values/fixed_buffer.h"

namespace placegen {

inline constexpr std::size_t kTerminalBytesRoom = 16 * 1024;
using TerminalBytes = FixedBuffer<kTerminalBytesRoom>;

// The terminal of platform as the drain of a TerminalBytes.
inline BufferDrain terminalDrain(Platform& platform) {
  return {[](void* context, std::string_view bytes) {
            static_cast<Platform*>(context)->writeTerminal(bytes);
          },
          &platform};
}

}  // namespace placegen
