// The files placegen-view reads and writes, through the standard library
// alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace placegen::view {

// The path that names standard output.
inline constexpr std::string_view kStandardOutputPath = "-";

// The whole content of a file, or nothing, with the reason in failure.
std::optional<std::string> readWholeFile(const std::string& path, std::string& failure);

// Writes text as the whole content of path: into a temporary file beside it,
// renamed over path once complete, so that path never holds a part of it.
// A path that names a device, a pipe or a folder is written directly, and
// the path "-" is standard output. Returns the reason of a failure, or an
// empty text; a failure leaves no temporary file behind.
std::string writeWholeFile(const std::string& path, std::string_view text);

}  // namespace placegen::view
