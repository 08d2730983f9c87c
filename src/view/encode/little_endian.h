// Numbers as the little-endian bytes of a binary buffer (a glTF scene's,
// the 3-D page's): integers of 8, 16 or 32 bits and singles, lowest byte
// first whatever the machine's own order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace placegen::view {

template <typename Value>
void appendLittleEndian(std::string& bytes, Value value) {
  static_assert(sizeof(Value) == 1 || sizeof(Value) == 2 || sizeof(Value) == 4);
  using Bits =
      std::conditional_t<sizeof(Value) == 4, std::uint32_t,
                         std::conditional_t<sizeof(Value) == 2, std::uint16_t, std::uint8_t>>;
  const auto bits = std::bit_cast<Bits>(value);
  for (std::size_t shift = 0; shift < 8 * sizeof(Value); shift += 8) {
    bytes += static_cast<char>(bits >> shift & 0xFF);
  }
}

}  // namespace placegen::view
