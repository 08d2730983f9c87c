#include "platform/posix_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_writes.h"

namespace placegen::posix {

int openExistingForWriting(const char* name, FileHandle& handle) {
  // O_NONBLOCK keeps a FIFO without a reader from hanging the run; it is
  // switched off again at once.
  const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

int createFile(const char* name) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? 0 : errno;
  ::close(fd);
  return 0;
}

int truncateFile(FileHandle handle) {
  return ::ftruncate(handle, 0) == 0 ? 0 : errno;
}

int writeFile(FileHandle handle, const char* bytes, std::size_t count, std::size_t& stored) {
  int error = 0;
  stored = writeBytes(handle, bytes, count, error);
  return error;
}

int closeFile(FileHandle handle) {
  // After a failed close the descriptor is gone all the same (Linux).
  return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace placegen::posix
