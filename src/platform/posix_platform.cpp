#include "platform/posix_platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/key_decoder.h"

namespace placegen {

namespace {

constexpr std::size_t kInputBlock = 64 * 1024;
constexpr std::size_t kOutputFlushAt = 64 * 1024;
constexpr int kFallbackRows = 25;
constexpr int kFallbackColumns = 80;
constexpr long kPauseNanoseconds = 20'000'000;

// Cursor shapes: DECSCUSR for xterm-like terminals, the Linux console's own
// form there (it ignores DECSCUSR).
constexpr std::string_view kShapeUnderline = "\x1b[3 q";
constexpr std::string_view kShapeBlock = "\x1b[1 q";
constexpr std::string_view kShapeDefault = "\x1b[0 q";
constexpr std::string_view kLinuxUnderline = "\x1b[?2c";
constexpr std::string_view kLinuxHalfBlock = "\x1b[?4c";
constexpr std::string_view kLinuxDefault = "\x1b[?0c";

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // a vanished reader (EPIPE) or terminal: nothing to save
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Raw keyboard: every key arrives as its bytes at once; Ctrl+C, Ctrl+Z,
// Ctrl+\, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O are bytes, not signals or flow
// control; Enter is 13 and Ctrl+J 10.
termios rawModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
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

}  // namespace

PosixPlatform::PosixPlatform() : decoder_(std::make_unique<KeyDecoder>()) {
  // A file-size limit shows as a failed write ("Disk full"), and a standard
  // output that goes away must not take the file's lines with it.
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  linuxConsole_ = isLinuxConsole();
  stdinTerminal_ = ::isatty(STDIN_FILENO) == 1;
  stdoutTerminal_ = ::isatty(STDOUT_FILENO) == 1;
  if (stdoutTerminal_) {
    terminalFd_ = STDOUT_FILENO;
  } else if (stdinTerminal_) {
    // Typing is still echoed on the terminal while the output is redirected.
    terminalFd_ = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    ownTerminalFd_ = terminalFd_ >= 0;
    if (terminalFd_ < 0) terminalFd_ = STDIN_FILENO;
  }
  if (stdinTerminal_ && ::tcgetattr(STDIN_FILENO, &savedModes_) == 0) {
    const termios raw = rawModes(savedModes_);
    rawMode_ = ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) == 0;
  }
  if (!stdinTerminal_) input_ = std::make_unique<char[]>(kInputBlock);
}

PosixPlatform::~PosixPlatform() {
  restoreConsole();
  if (ownTerminalFd_) ::close(terminalFd_);
}

void PosixPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  flushOutput();
  if (shownShape_ != CursorShape::Default && terminalFd_ >= 0) {
    writeAll(terminalFd_, linuxConsole_ ? kLinuxDefault : kShapeDefault);
    shownShape_ = CursorShape::Default;
  }
  if (rawMode_) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes_);
  // Like stdio, give back what was read ahead of the last answer used, so a
  // seekable input goes on where placegen stopped.
  if (inputEnd_ > inputStart_) {
    ::lseek(STDIN_FILENO, -static_cast<off_t>(inputEnd_ - inputStart_), SEEK_CUR);
    inputStart_ = inputEnd_;
  }
}

int PosixPlatform::readInputByte() {
  while (inputStart_ == inputEnd_) {
    if (inputEnded_) return key::kEndOfInput;
    const ssize_t got = ::read(STDIN_FILENO, input_.get(), kInputBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // End of input, or an input that cannot be read at all (a folder).
      inputEnded_ = true;
      return key::kEndOfInput;
    }
    inputStart_ = 0;
    inputEnd_ = static_cast<std::size_t>(got);
  }
  return static_cast<unsigned char>(input_[inputStart_++]);
}

void PosixPlatform::writeOutput(std::string_view bytes) {
  output_ += bytes;
  if (output_.size() >= kOutputFlushAt) flushOutput();
}

void PosixPlatform::flushOutput() {
  if (output_.empty()) return;
  writeAll(STDOUT_FILENO, output_);
  output_.clear();
}

void PosixPlatform::writeTerminal(std::string_view bytes) {
  if (terminalFd_ >= 0) writeAll(terminalFd_, bytes);
}

ScreenSize PosixPlatform::screenSize() {
  winsize size{};
  if (terminalFd_ >= 0 && ::ioctl(terminalFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {kFallbackRows, kFallbackColumns};
}

// Reads what the keyboard has sent into the decoder, waiting at most
// timeoutMs (-1: as long as it takes). False when the terminal is gone.
bool PosixPlatform::fillKeys(int timeoutMs) {
  pollfd poller{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&poller, 1, timeoutMs);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) {
    expireTimeout(*decoder_);
    return true;
  }
  char bytes[256];
  const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  for (ssize_t i = 0; i < got; ++i) feedByte(*decoder_, static_cast<unsigned char>(bytes[i]));
  return true;
}

KeyCode PosixPlatform::readKey() {
  if (!stdinTerminal_) return readInputByte();
  KeyCode key = 0;
  while (!takeKey(*decoder_, key)) {
    if (!fillKeys(isPending(*decoder_) ? kEscapeTimeoutMs : -1)) return key::kEndOfInput;
  }
  return key;
}

bool PosixPlatform::keyWaiting() {
  if (!stdinTerminal_) return false;
  pollfd poller{STDIN_FILENO, POLLIN, 0};
  return ::poll(&poller, 1, 0) > 0;
}

void PosixPlatform::discardTypeAhead() {
  if (!stdinTerminal_) return;
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  *decoder_ = KeyDecoder{};
}

void PosixPlatform::setCursorShape(CursorShape shape) {
  if (shape == shownShape_ || terminalFd_ < 0) return;
  shownShape_ = shape;
  if (shape == CursorShape::HalfBlock) {
    writeAll(terminalFd_, linuxConsole_ ? kLinuxHalfBlock : kShapeBlock);
  } else if (shape == CursorShape::Normal) {
    writeAll(terminalFd_, linuxConsole_ ? kLinuxUnderline : kShapeUnderline);
  } else {
    writeAll(terminalFd_, linuxConsole_ ? kLinuxDefault : kShapeDefault);
  }
}

void PosixPlatform::pauseBriefly() {
  const timespec pause{0, kPauseNanoseconds};
  ::nanosleep(&pause, nullptr);
}

int PosixPlatform::openExistingForWriting(const char* name, FileHandle& handle) {
  // O_NONBLOCK keeps a FIFO without a reader from hanging the run; it is
  // switched off again at once.
  const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

int PosixPlatform::createFile(const char* name) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? 0 : errno;
  ::close(fd);
  return 0;
}

int PosixPlatform::truncateFile(FileHandle handle) {
  return ::ftruncate(handle, 0) == 0 ? 0 : errno;
}

int PosixPlatform::writeFile(FileHandle handle, const char* bytes, std::size_t count,
                             std::size_t& stored) {
  stored = 0;
  while (stored < count) {
    const ssize_t written = ::write(handle, bytes + stored, count - stored);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return 0;
    stored += static_cast<std::size_t>(written);
  }
  return 0;
}

int PosixPlatform::closeFile(FileHandle handle) {
  // After a failed close the descriptor is gone all the same (Linux).
  return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

TimeOfDay PosixPlatform::localTimeOfDay() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace placegen
