// The list file's calls on Windows. Each returns 0, or the errno value or
// device number a Windows error is reported as (windows_errors.h).
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace placegen::windows {

int openExistingForWriting(const char* name, FileHandle& handle);
int createFile(const char* name);
int truncateFile(FileHandle handle);
int writeFile(FileHandle handle, const char* bytes, std::size_t count, std::size_t& stored);
int closeFile(FileHandle handle);

// The most bytes one WriteFile is given.
inline constexpr std::size_t kWriteChunk = 64 * 1024;

}  // namespace placegen::windows
