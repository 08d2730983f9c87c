// An answer line read as text, single or integer: the value, or why the line
// is refused. Pure functions of the answer's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace placegen {

enum class Refusal {
  None,           // accepted
  RedoFromStart,  // characters left over, a comma, ...: only "Redo from start"
  Overflow,       // "Overflow", then "Redo from start"
  TypeMismatch,   // "Type mismatch", then "Redo from start"
};

struct TextReading {
  Refusal refusal = Refusal::None;
  std::string value;
};

struct SingleReading {
  Refusal refusal = Refusal::None;
  float value = 0;
};

struct IntegerReading {
  Refusal refusal = Refusal::None;
  std::int16_t value = 0;
};

// The number as read before conversion to the target type.
struct NumberReading {
  Refusal refusal = Refusal::None;
  double value = 0;
  bool wholeNumber = false;  // digits with an optional sign, or a radix number
};

TextReading readTextAnswer(std::string_view line);
NumberReading readNumberAnswer(std::string_view line);
SingleReading readSingleAnswer(std::string_view line);
IntegerReading readIntegerAnswer(std::string_view line);

}  // namespace placegen
