/*
 * Completes a .glb in place: the JSON is padded where it stands, the binary chunk is appended, and
 * the reserved head is filled last. All sizes are worked out before the first write, so a refusal
 * leaves the container unchanged.
 */
#include "view/scene/glb_container.h"

#include <cstdint>

namespace placegen::view {

namespace {

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr std::size_t kChunkHeadSize = 8;
constexpr std::size_t kAlignment = 4;

// The outer remainder turns 4 into 0 for an aligned size: 5 gives 3, 8 gives 0.
std::size_t paddingAfter(std::size_t size) {
  return (kAlignment - size % kAlignment) % kAlignment;
}

// Overwrites four bytes that must already exist, lowest first whatever the host's byte order.
void putNumber(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  }
}

}  // namespace

bool completeGlb(std::string& container, std::string_view binary) {
  // Unsigned, so a container shorter than the head would wrap around.
  const std::size_t jsonSize = container.size() - kGlbHeadSize;
  const std::size_t jsonChunk = jsonSize + paddingAfter(jsonSize);
  const std::size_t binChunk = binary.size() + paddingAfter(binary.size());
  const std::size_t total =
      kGlbHeadSize + jsonChunk + (binary.empty() ? 0 : kChunkHeadSize + binChunk);
  if (total > UINT32_MAX) return false;
  container.append(jsonChunk - jsonSize, ' ');
  if (!binary.empty()) {
    const std::size_t binHead = container.size();
    container.append(kChunkHeadSize, '\0');
    // The length counts the padding but not the chunk's own header.
    putNumber(container, binHead, static_cast<std::uint32_t>(binChunk));
    putNumber(container, binHead + 4, kBinChunk);
    container += binary;
    container.append(binChunk - binary.size(), '\0');
  }
  putNumber(container, 0, kMagic);
  putNumber(container, 4, kVersion);
  putNumber(container, 8, static_cast<std::uint32_t>(total));
  putNumber(container, 12, static_cast<std::uint32_t>(jsonChunk));
  putNumber(container, 16, kJsonChunk);
  return true;
}

}  // namespace placegen::view
