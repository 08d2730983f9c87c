// Asking a question: the prompt, the answer line typed (or read from a
// redirected standard input), and the reading of that line, asked again until
// it is acceptable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace placegen {

float askSingle(Console& console, std::string_view prompt);
std::int16_t askInteger(Console& console, std::string_view prompt);
std::string askText(Console& console, std::string_view prompt);

// Takes one answer line until Enter (shown on the screen if there is one).
// The break key and the end of redirected input end the run from here.
std::string enterAnswerLine(Console& console);

}  // namespace placegen
