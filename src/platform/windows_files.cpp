#include "platform/windows_files.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/windows_errors.h"

namespace placegen::windows {

namespace {

HANDLE handleOf(FileHandle handle) {
  return LongToHandle(handle);
}

}  // namespace

int openExistingForWriting(const char* name, FileHandle& handle) {
  // Others may go on reading the file, but none may write it while the run
  // holds it: a second run in the folder finds it held (a sharing violation)
  // instead of mixing its lines in.
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errnoFromWindowsError(GetLastError());
  // Kernel handles fit in 32 bits, also in a 64-bit process.
  handle = HandleToLong(file);
  return 0;
}

int createFile(const char* name) {
  // Called when the name has no file. A symbolic link whose target is
  // missing is followed and the target created; a file that came into
  // being meanwhile is opened and left as it is.
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errnoFromWindowsError(GetLastError());
  CloseHandle(file);
  return 0;
}

int truncateFile(FileHandle handle) {
  const HANDLE file = handleOf(handle);
  // Only a file on a disk holds content to lose; the console, a pipe or a
  // device (NUL) is written as it is.
  if (GetFileType(file) != FILE_TYPE_DISK) return 0;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER &&
      GetLastError() != NO_ERROR) {
    return errnoFromWindowsError(GetLastError());
  }
  return SetEndOfFile(file) ? 0 : errnoFromWindowsError(GetLastError());
}

int writeFile(FileHandle handle, const char* bytes, std::size_t count, std::size_t& stored) {
  stored = 0;
  while (stored < count) {
    DWORD written = 0;
    const DWORD part = static_cast<DWORD>(std::min(count - stored, kWriteChunk));
    if (!WriteFile(handleOf(handle), bytes + stored, part, &written, nullptr)) {
      return errnoFromWindowsError(GetLastError());
    }
    if (written == 0) return 0;
    stored += written;
  }
  return 0;
}

int closeFile(FileHandle handle) {
  return CloseHandle(handleOf(handle)) ? 0 : errnoFromWindowsError(GetLastError());
}

}  // namespace placegen::windows
