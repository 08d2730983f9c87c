#include "platform/posix_writes.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_signals.h"

namespace placegen::posix {

namespace {

// How long an ending run waits for a stream to take bytes again: a reader
// that still reads catches up within it.
constexpr int kStalledStreamGraceMs = 250;
// A write interrupted again and again without a signal to show for it would
// otherwise be retried at full speed; a signal ends the pause at once, as no
// handler restarts the call.
constexpr long kRepeatedInterruptionPauseNs = 10'000'000;

// One write that cannot block, for a run that is ending. The flag is on the
// open file, which others may share, so it is put back at once.
ssize_t writeWithoutBlocking(int fd, const char* bytes, std::size_t count) {
  const int flags = ::fcntl(fd, F_GETFL);
  const bool switched =
      flags >= 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
  const ssize_t written = ::write(fd, bytes, count);
  const int writeError = errno;
  if (switched) ::fcntl(fd, F_SETFL, flags);
  errno = writeError;
  return written;
}

// The streams an ending run gave up: each gets its grace once, not at every
// write the ending makes.
constexpr std::size_t kGivenUpMax = 8;
int gGivenUp[kGivenUpMax];
std::size_t gGivenUpCount = 0;

bool givenUp(int fd) {
  for (std::size_t i = 0; i < gGivenUpCount; ++i) {
    if (gGivenUp[i] == fd) return true;
  }
  return false;
}

void giveUp(int fd) {
  if (!givenUp(fd) && gGivenUpCount < kGivenUpMax) gGivenUp[gGivenUpCount++] = fd;
}

// Whether the stream shows room again within the grace.
bool waitForRoom(int fd) {
  if (givenUp(fd)) return false;
  pollfd poller{fd, POLLOUT, 0};
  return ::poll(&poller, 1, kStalledStreamGraceMs) > 0;
}

// How long a wait for a non-blocking stream to take more lasts before the
// writer looks again whether the run is ending: a signal that came just
// before the wait began does not wake it.
constexpr int kRoomCheckMs = 100;

// A stream whose file has O_NONBLOCK set, by whoever shares it, refuses
// bytes while it is full; the write waits for room as a blocking one would.
// False if the stream cannot be waited on.
bool waitUntilRoom(int fd) {
  pollfd poller{fd, POLLOUT, 0};
  return ::poll(&poller, 1, kRoomCheckMs) >= 0 || errno == EINTR;
}

void pauseAfterInterruption() {
  const timespec pause{0, kRepeatedInterruptionPauseNs};
  ::nanosleep(&pause, nullptr);
}

bool isInterruption(int error) {
  return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

std::size_t writeBytes(int fd, const char* bytes, std::size_t count, int& error) {
  error = 0;
  std::size_t stored = 0;
  int interruptionsInARow = 0;
  bool waitedForRoom = false;
  while (stored < count) {
    // Looked at before every try: a short count, too, is a write that a
    // signal cut short. A stream given up stays so: a break at a terminal
    // drops its request before the ending writes to the stream again.
    const bool ending = endingAsked() || givenUp(fd);
    const ssize_t written = ending ? writeWithoutBlocking(fd, bytes + stored, count - stored)
                                   : ::write(fd, bytes + stored, count - stored);
    if (written > 0) {
      stored += static_cast<std::size_t>(written);
      interruptionsInARow = 0;
      waitedForRoom = false;
      continue;
    }
    if (written == 0) return stored;
    const int writeError = errno;
    if (ending && isInterruption(writeError)) {
      // Room that the stream shows but does not take counts as none.
      if (waitedForRoom || !waitForRoom(fd)) {
        giveUp(fd);
        error = EINTR;
        return stored;
      }
      waitedForRoom = true;
      continue;
    }
    if (!ending && (writeError == EAGAIN || writeError == EWOULDBLOCK)) {
      if (waitUntilRoom(fd)) continue;
      error = writeError;
      return stored;
    }
    if (writeError != EINTR) {
      error = writeError;
      return stored;
    }
    if (++interruptionsInARow > 1) pauseAfterInterruption();
  }
  return stored;
}

}  // namespace placegen::posix
