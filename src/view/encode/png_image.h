// A picture's density images as PNG files, embedded in the SVG as data
// addresses: an 8-bit RGBA image compressed with zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace placegen::view {

// The PNG file of an image of width by height pixels, four bytes (red,
// green, blue, alpha) per pixel, row by row from the top.
std::string encodePng(std::size_t width, std::size_t height, const std::vector<std::uint8_t>& rgba);

// Bytes as base64 text (RFC 4648, with padding).
}  // namespace placegen::view
