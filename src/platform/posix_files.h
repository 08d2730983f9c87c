// The list file's calls on a POSIX system. Each returns 0 or errno.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace placegen::posix {

int openExistingForWriting(const char* name, FileHandle& handle);
// Creates the file, through a symbolic link whose target is missing too.
int createFile(const char* name);
int truncateFile(FileHandle handle);
int writeFile(FileHandle handle, const char* bytes, std::size_t count, std::size_t& stored);
int closeFile(FileHandle handle);

}  // namespace placegen::posix
