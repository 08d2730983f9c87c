// Base64 (RFC 4648, with its alphabet and '=' padding), for binary data
// carried inside a text file, such as a glTF buffer in a data URI.
#pragma once

#include <string>
#include <string_view>

namespace placegen::view {

// Appends the Base64 form of bytes to text.
void appendBase64(std::string& text, std::string_view bytes);

}  // namespace placegen::view
