#include "platform/posix_terminal.h"

#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/control_sequences.h"
#include "platform/posix_writes.h"

namespace placegen::posix {

namespace {

constexpr int kFallbackRows = 25;
constexpr int kFallbackColumns = 80;

// The raw keyboard's state, shared with the signal handlers.
termios gFoundModes{};
termios gRawModes{};
volatile sig_atomic_t gModesKnown = 0;
volatile sig_atomic_t gRaw = 0;

// Sets the terminal's modes once what was written has gone out; a signal
// that cuts the wait short does not leave them unset.
bool setModes(int fd, const termios& modes, int when) {
  for (;;) {
    if (::tcsetattr(fd, when, &modes) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Bytes typed before the last entry made the keyboard raw, with Enter
// turned into 10 (cookedInputQueued).
volatile sig_atomic_t gCookedQueued = 0;

// The terminal's modes now are the raw ones, as far as reading keys goes;
// now receives them (zero if they cannot be had).
bool modesAreRaw(termios& now) {
  now = termios{};
  if (::tcgetattr(STDIN_FILENO, &now) != 0) return false;
  return now.c_iflag == gRawModes.c_iflag && now.c_oflag == gRawModes.c_oflag &&
         now.c_cflag == gRawModes.c_cflag && now.c_lflag == gRawModes.c_lflag &&
         now.c_cc[VMIN] == gRawModes.c_cc[VMIN] && now.c_cc[VTIME] == gRawModes.c_cc[VTIME];
}

}  // namespace

termios rawModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

bool isLinuxConsole() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "linux") == 0;
}

bool isDumbTerminal() {
  const char* term = std::getenv("TERM");
  return term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
}

void writeAll(int fd, std::string_view bytes) {
  int error = 0;
  writeBytes(fd, bytes.data(), bytes.size(), error);
}

bool enterRawMode() {
  if (!gModesKnown) {
    if (::tcgetattr(STDIN_FILENO, &gFoundModes) != 0) return false;
    gRawModes = rawModes(gFoundModes);
    gModesKnown = 1;
  }
  // Known to the handlers first: a signal may come as soon as it is raw,
  // and giving back modes that were not yet taken does no harm.
  gRaw = 1;
  // The terminal's own modes, not the flag, tell whether they must be set:
  // a shell that had the terminal meanwhile has put its own.
  termios now{};
  if (modesAreRaw(now)) return true;
  if (!setModes(STDIN_FILENO, gRawModes, TCSADRAIN)) {
    gRaw = 0;
    return false;
  }
  // What was typed while the modes were cooked came through them: with
  // ICRNL, each Enter as 10.
  int queued = 0;
  if ((now.c_iflag & ICRNL) != 0 && (now.c_iflag & IGNCR) == 0 &&
      ::ioctl(STDIN_FILENO, FIONREAD, &queued) == 0 && queued > 0) {
    gCookedQueued = queued;
  }
  return true;
}

bool leaveRawMode(bool atOnce) {
  if (!gRaw) return false;
  // Cleared first: a stop that comes before the modes are set must not take
  // them again when the run goes on.
  gRaw = 0;
  // A stop can find the shell holding the terminal already (it took it as
  // soon as another process of the job stopped): the modes found go back all
  // the same while they are still the raw ones, and the shell's own are left
  // as they are. Meanwhile SIGTTOU is blocked, which lets a process outside
  // the foreground set the modes instead of being stopped for it.
  sigset_t stopForOutput;
  sigset_t saved;
  sigemptyset(&stopForOutput);
  sigaddset(&stopForOutput, SIGTTOU);
  ::pthread_sigmask(SIG_BLOCK, &stopForOutput, &saved);
  termios now{};
  if (inForeground(STDIN_FILENO) || modesAreRaw(now)) {
    setModes(STDIN_FILENO, gFoundModes, atOnce ? TCSANOW : TCSADRAIN);
  }
  ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  return true;
}

std::size_t cookedInputQueued() {
  const int queued = gCookedQueued;
  gCookedQueued = 0;
  return queued > 0 ? static_cast<std::size_t>(queued) : 0;
}

bool inForeground(int fd) {
  return fd >= 0 && ::tcgetpgrp(fd) == ::getpgrp();
}

ScreenSize askScreenSize(int terminalFd) {
  winsize size{};
  if (terminalFd >= 0 && ::ioctl(terminalFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {kFallbackRows, kFallbackColumns};
}

std::string_view cursorShapeSequence(CursorShape shape, bool linuxConsole) {
  switch (shape) {
    case CursorShape::HalfBlock:
      return linuxConsole ? sequence::kLinuxHalfBlock : sequence::kShapeBlock;
    case CursorShape::Normal:
      return linuxConsole ? sequence::kLinuxUnderline : sequence::kShapeUnderline;
    case CursorShape::Default:
      break;
  }
  return linuxConsole ? sequence::kLinuxDefault : sequence::kShapeDefault;
}

}  // namespace placegen::posix
