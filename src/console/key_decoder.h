// Turns the bytes a terminal sends into key codes for the answer line. Pure:
// the platform feeds it bytes as they arrive and tells it when a short wait
// for the next byte ran out, which is how a lone Esc is told from the start
// of a sequence.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/key_codes.h"

namespace placegen {

// How long a pending sequence waits for its next byte, in milliseconds.
inline constexpr int kEscapeTimeoutMs = 50;

struct KeyDecoder;  // defined below by the decoder's implementation

}  // namespace placegen
