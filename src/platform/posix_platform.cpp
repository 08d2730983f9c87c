// Only a POSIX build compiles this file; Windows has windows_platform.cpp.
#ifndef _WIN32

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

#include "platform/terminal_keys.h"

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

// Signals. Handlers only set flags (and, for a crash, give the terminal back
// with async-signal-safe calls); the waits for input see EINTR and the run
// looks at the flags between steps.
volatile sig_atomic_t gTerminationSignal = 0;
volatile sig_atomic_t gBreakRequested = 0;
volatile sig_atomic_t gResized = 1;
// What a crash handler needs to give the terminal back.
termios gSavedModes{};
volatile sig_atomic_t gRawMode = 0;
volatile sig_atomic_t gTerminalFd = -1;
constexpr char kCrashRestore[] =
    "\x1b[0 q\x1b"
    "7\x1b[r\x1b"
    "8\r\n";
// A handler also writes a byte here, so a wait for input that was about to
// start when the signal came still wakes up.
int gWakeUp[2] = {-1, -1};

void wakeUp() {
  if (gWakeUp[1] < 0) return;
  const int saved = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(gWakeUp[1], "!", 1);
  errno = saved;
}

extern "C" void onTermination(int signal) {
  gTerminationSignal = signal;
  wakeUp();
}
extern "C" void onInterrupt(int) {
  gBreakRequested = 1;
  wakeUp();
}
extern "C" void onResize(int) {
  gResized = 1;
}
extern "C" void onCrash(int signal) {
  if (gRawMode) ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  if (gTerminalFd >= 0) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(gTerminalFd, kCrashRestore, sizeof kCrashRestore - 1);
  }
  // SA_RESETHAND put the default action back: the signal ends the process.
  ::raise(signal);
}

void installHandler(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait for input must return and look at the flags.
  action.sa_flags = flags;
  ::sigaction(signal, &action, nullptr);
}

void installHandlers() {
  if (gWakeUp[0] < 0 && ::pipe(gWakeUp) == 0) {
    for (const int fd : gWakeUp) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  installHandler(SIGTERM, onTermination, 0);
  installHandler(SIGHUP, onTermination, 0);
  installHandler(SIGINT, onInterrupt, 0);
  installHandler(SIGWINCH, onResize, 0);
  for (const int crash : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
    installHandler(crash, onCrash, SA_RESETHAND | SA_NODEFER);
  }
}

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

// What a redirected standard output gathered, in one write.
void sendOutput(std::string& output) {
  if (output.empty()) return;
  writeAll(STDOUT_FILENO, output);
  output.clear();
}

// Raw keyboard: every key arrives as its bytes at once; Ctrl+C, Ctrl+Z,
// Ctrl+\, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O are bytes, not signals or flow
// control; Enter is 13 and Ctrl+J 10.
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

// A standard stream closed by whoever started us would otherwise be taken
// over by the first descriptor the run opens (the wake-up pipe, derelout.txt):
// input read from the pipe, the transcript written into the file. Each closed
// one is put on /dev/null, which reads as an empty input and swallows output.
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

}  // namespace

PosixPlatform::PosixPlatform() : decoder_(std::make_unique<KeyDecoder>()) {
  reopenClosedStandardStreams();
  // A file-size limit shows as a failed write ("Disk full"), and a standard
  // output that goes away must not take the file's lines with it.
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  installHandlers();
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_->utf8Input = utf8_;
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
    gSavedModes = savedModes_;
    rawMode_ = ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) == 0;
    gRawMode = rawMode_ ? 1 : 0;
  }
  gTerminalFd = terminalFd_;
  if (!stdinTerminal_) input_ = std::make_unique<char[]>(kInputBlock);
}

PosixPlatform::~PosixPlatform() {
  restoreConsole();
  if (ownTerminalFd_) ::close(terminalFd_);
}

void PosixPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  sendOutput(output_);
  if (shownShape_ != CursorShape::Default && terminalFd_ >= 0) {
    writeAll(terminalFd_, linuxConsole_ ? kLinuxDefault : kShapeDefault);
    shownShape_ = CursorShape::Default;
  }
  if (rawMode_) {
    gRawMode = 0;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes_);
  }
  gTerminalFd = -1;
  // Like stdio, give back what was read ahead of the last answer used, so a
  // seekable input goes on where placegen stopped.
  // The line feed of the last answer's CR LF belongs to that answer.
  if (inputStart_ > 0 && inputEnd_ > inputStart_ && input_[inputStart_ - 1] == '\r' &&
      input_[inputStart_] == '\n') {
    ++inputStart_;
  }
  if (inputEnd_ > inputStart_) {
    ::lseek(STDIN_FILENO, -static_cast<off_t>(inputEnd_ - inputStart_), SEEK_CUR);
    inputStart_ = inputEnd_;
  }
}

// Waits until standard input can be read, timeoutMs runs out (-1: no
// limit), or a signal comes.
PosixPlatform::Wait PosixPlatform::waitForInput(int timeoutMs) {
  pollfd pollers[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakeUp[0], POLLIN, 0}};
  const int ready = ::poll(pollers, gWakeUp[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready > 0 && (pollers[1].revents & POLLIN) != 0) {
    char drained[16];
    while (::read(gWakeUp[0], drained, sizeof drained) > 0) {
    }
  }
  if (ready == 0) return Wait::TimedOut;
  if (outsideRequest() != OutsideRequest::None || ready < 0) return Wait::Interrupted;
  return pollers[0].revents != 0 ? Wait::Ready : Wait::Interrupted;
}

int PosixPlatform::readInputByte() {
  while (inputStart_ == inputEnd_) {
    if (inputEnded_) return key::kEndOfInput;
    if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
    // Whoever drives the run through pipes sees everything before it waits.
    sendOutput(output_);
    if (waitForInput(-1) != Wait::Ready) continue;
    const ssize_t got = ::read(STDIN_FILENO, input_.get(), kInputBlock);
    if (got < 0 && errno == EINTR) {
      if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
      continue;
    }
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
  if (output_.size() >= kOutputFlushAt) sendOutput(output_);
}

// While answers read ahead still wait in the input block, the run does not
// wait for its driver, so nobody is held up by output kept back: it goes
// with the next wait for input, at 64 KiB, or at the end. A scripted run
// then writes its transcript in a few large writes, not one per answer.
void PosixPlatform::flushOutput() {
  if (inputStart_ < inputEnd_) return;
  sendOutput(output_);
}

void PosixPlatform::writeTerminal(std::string_view bytes) {
  if (terminalFd_ >= 0) writeAll(terminalFd_, bytes);
}

// The size is asked of the terminal only after it changed (SIGWINCH).
ScreenSize PosixPlatform::screenSize() {
  if (gResized == 0) return size_;
  gResized = 0;
  winsize size{};
  if (terminalFd_ >= 0 && ::ioctl(terminalFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    size_ = {size.ws_row, size.ws_col};
  } else {
    size_ = {kFallbackRows, kFallbackColumns};
  }
  return size_;
}

OutsideRequest PosixPlatform::outsideRequest() {
  if (gTerminationSignal != 0) return OutsideRequest::Terminate;
  if (gBreakRequested != 0) return OutsideRequest::Break;
  return OutsideRequest::None;
}

void PosixPlatform::endBySignalIfAsked() {
  const int signal = gTerminationSignal;
  if (signal == 0) return;
  restoreConsole();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Reads what the keyboard has sent into the decoder, waiting at most
// timeoutMs (-1: as long as it takes). False when the terminal is gone.
bool PosixPlatform::fillKeys(int timeoutMs) {
  const Wait wait = waitForInput(timeoutMs);
  if (wait == Wait::TimedOut) expireTimeout(*decoder_);
  // A window-size change is no timeout: the wait starts over.
  if (wait != Wait::Ready) return true;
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
    if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
    if (!fillKeys(isPending(*decoder_) ? kEscapeTimeoutMs : -1)) return key::kEndOfInput;
  }
  return key;
}

bool PosixPlatform::keyWaiting() {
  if (!stdinTerminal_) return false;
  if (decoder_->keyCount > 0) return true;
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
  return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
          static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace placegen

#endif  // _WIN32
