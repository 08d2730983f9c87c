#include "platform/posix_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_signals.h"
#include "platform/posix_terminal.h"

namespace placegen::posix {

void reopenClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is fd itself, as those below it are open.
    const int opened = ::open("/dev/null", O_RDWR | O_NOCTTY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

RawRead StandardStreams::read(char* bytes, std::size_t count) {
  const InputWait wait = waitForInput(STDIN_FILENO, -1);
  if (wait == InputWait::Failed) return {RawRead::Kind::Failed, 0};
  if (wait != InputWait::Ready) return {RawRead::Kind::Interrupted, 0};
  const ssize_t got = ::read(STDIN_FILENO, bytes, count);
  if (got < 0 && errno == EINTR) return {RawRead::Kind::Interrupted, 0};
  if (got <= 0) return {RawRead::Kind::Ended, 0};
  return {RawRead::Kind::Bytes, static_cast<std::size_t>(got)};
}

void StandardStreams::write(std::string_view bytes) {
  writeAll(STDOUT_FILENO, bytes);
}

void StandardStreams::seekBack(std::size_t count) {
  ::lseek(STDIN_FILENO, -static_cast<off_t>(count), SEEK_CUR);
}

bool StandardStreams::outsideRequestPending() {
  return signalledRequest() != OutsideRequest::None;
}

}  // namespace placegen::posix
