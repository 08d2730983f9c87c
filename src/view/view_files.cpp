#include "view/view_files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace placegen::view {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;
// As many links as POSIX systems follow in a path before they give up.
constexpr int kMostLinkHops = 40;

std::string systemReason() {
  return std::strerror(errno);
}

// A name beside path that no other run picks at the same time.
std::string temporaryPathFor(const std::string& path) {
  std::random_device source;
  std::array<char, 16> suffix{};
  std::snprintf(suffix.data(), suffix.size(), "%08x", static_cast<unsigned>(source()));
  return path + "." + suffix.data() + ".tmp";
}

// Writes and closes file; the reason of a failure, or an empty text.
std::string writeAndClose(std::FILE* file, std::string_view text) {
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  std::string failure = written ? "" : systemReason();
  if (std::fclose(file) != 0 && failure.empty()) failure = systemReason();
  return failure;
}

// Windows' C library turns each LF written to a text stream into CR LF, and
// standard output starts as one: it gets the bytes a file gets.
void useBinaryStandardOutput() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& failure) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    failure = systemReason();
    return std::nullopt;
  }
  std::string content;
  std::string chunk(kReadChunk, '\0');
  std::size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) content.append(chunk, 0, got);
  const bool failed = std::ferror(file) != 0;
  if (failed) failure = systemReason();
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

std::string writeWholeFile(const std::string& path, std::string_view text) {
  if (path == kStandardOutputPath) {
    useBinaryStandardOutput();
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    return written ? "" : systemReason();
  }
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A device, a pipe or a folder takes the bytes where it is, or refuses
  // them: a rename would put a plain file in its place.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    return file == nullptr ? systemReason() : writeAndClose(file, text);
  }
  // Through a symbolic link the file it names is replaced, also one still to
  // be made; the link stays.
  fs::path target = path;
  for (int hop = 0; hop < kMostLinkHops && fs::is_symlink(fs::symlink_status(target, error));
       ++hop) {
    const fs::path named = fs::read_symlink(target, error);
    if (error) break;
    target = named.is_relative() ? target.parent_path() / named : named;
  }
  const std::string temporary = temporaryPathFor(target.string());
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return systemReason();
  std::string failure = writeAndClose(file, text);
  if (failure.empty()) {
    fs::rename(temporary, target, error);
    if (error) failure = error.message();
  }
  if (!failure.empty()) std::remove(temporary.c_str());
  return failure;
}

}  // namespace placegen::view
