// The binary glTF container (.glb): a 12-byte header ("glTF", version 2, the
// total length), then a JSON chunk and, when there is binary data, a BIN
// chunk, each an 8-byte header (its length, its type) and its data padded
// to a multiple of 4 bytes (JSON with blanks, BIN with zeros). All numbers
// are 32-bit little-endian.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace placegen::view {

// The headers before the JSON: the file's and the JSON chunk's.
inline constexpr std::size_t kGlbHeadSize = 12 + 8;

// Turns container, which is kGlbHeadSize bytes of any value and then the
// JSON text, into the whole .glb file, with binary as its BIN chunk (none
// if binary is empty). Returns false, leaving container as it was, if the
// file would be longer than its 32-bit length can say.
bool completeGlb(std::string& container, std::string_view binary);

}  // namespace placegen::view
