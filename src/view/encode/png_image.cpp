#include "view/encode/png_image.h"

#include <zlib.h>

#include <array>
#include <new>
#include <string_view>

namespace placegen::view {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int kCompression = 6;

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out += static_cast<char>((value >> shift) & 0xFF);
  }
}

// A chunk: its length, its type and data, and the CRC of both.
void appendChunk(std::string& png, std::string_view type, const std::string& data) {
  appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  png += body;
  const auto crc =
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  appendBigEndian(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string encodePng(std::size_t width, std::size_t height,
                      const std::vector<std::uint8_t>& rgba) {
  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  // Each row after its filter byte, 0: the bytes as they are.
  const std::size_t stride = width * 4;
  std::string raw;
  raw.reserve(height * (stride + 1));
  for (std::size_t row = 0; row < height; ++row) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgba.data() + row * stride), stride);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                kCompression) != Z_OK) {
    throw std::bad_alloc();  // zlib fails only for want of memory here
  }
  packed.resize(packedSize);
  std::string png(kSignature);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace placegen::view
