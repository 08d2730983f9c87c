#include "platform/posix_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_writes.h"

namespace placegen::posix {

namespace {

// The run holds the file alone while it is open, so that two runs in one
// folder cannot mix their lines. A file held by another run is refused
// (EWOULDBLOCK); a file system that keeps no locks (some network ones) is
// written unlocked, as before.
int lockForThisRun(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? errno : 0;
  }
  return 0;
}

}  // namespace

int openExistingForWriting(const char* name, FileHandle& handle) {
  // O_NONBLOCK keeps a FIFO without a reader from hanging the run; it is
  // switched off again at once. The open changes no content: the file is cut
  // at its first write-out, by then under the lock.
  const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int lockError = lockForThisRun(fd);
  if (lockError != 0) {
    ::close(fd);
    return lockError;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

int createFile(const char* name) {
  // Called when the name has no file. A symbolic link whose target is
  // missing is followed, as the shell's > and every writer of a named file
  // do: the target is created, in its own folder. A file that came into
  // being meanwhile is opened and left as it is (O_NONBLOCK: a FIFO without
  // a reader does not hang the run).
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int truncateFile(FileHandle handle) {
  if (::ftruncate(handle, 0) == 0) return 0;
  const int error = errno;
  // Only a regular file holds content to lose; a terminal, a pipe or a
  // device refuses the cut (EINVAL) and is written as it is. A regular file
  // that refuses it keeps its older content, and the run reports it.
  struct stat status {};
  if (::fstat(handle, &status) == 0 && !S_ISREG(status.st_mode)) return 0;
  return error;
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
