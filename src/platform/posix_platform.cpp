#include "platform/posix_platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "platform/control_sequences.h"
#include "platform/posix_clock.h"
#include "platform/posix_files.h"
#include "platform/posix_signals.h"
#include "platform/posix_terminal.h"
#include "platform/system_platform.h"

namespace placegen {

namespace {

constexpr long kPauseNanoseconds = 20'000'000;

}  // namespace

int runOnSystemPlatform(const std::function<int(Platform&)>& program) {
  PosixPlatform platform;
  const int status = program(platform);
  platform.endBySignalIfAsked();
  return status;
}

PosixPlatform::PosixPlatform() {
  posix::reopenClosedStandardStreams();
  // A file-size limit shows as a failed write ("Disk full"), and a standard
  // output that goes away must not take the file's lines with it.
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  posix::installSignalHandlers();
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_.utf8Input = utf8_;
  linuxConsole_ = posix::isLinuxConsole();
  dumb_ = posix::isDumbTerminal();
  // Such a terminal's front end sends a line at a time, ending it in 10.
  decoder_.lineFeedIsEnter = dumb_;
  stdinTerminal_ = ::isatty(STDIN_FILENO) == 1;
  stdoutTerminal_ = ::isatty(STDOUT_FILENO) == 1;
  struct stat output {};
  stdoutPipe_ = ::fstat(STDOUT_FILENO, &output) == 0 &&
                (S_ISFIFO(output.st_mode) || S_ISSOCK(output.st_mode));
  if (stdoutTerminal_) {
    terminalFd_ = STDOUT_FILENO;
  } else if (stdinTerminal_) {
    // Typing is still echoed on the terminal while the output is redirected.
    terminalFd_ = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    ownTerminalFd_ = terminalFd_ >= 0;
    if (terminalFd_ < 0) terminalFd_ = STDIN_FILENO;
  }
  if (stdinTerminal_ && ::tcgetattr(STDIN_FILENO, &savedModes_) == 0) {
    const termios raw = posix::rawModes(savedModes_);
    // Known to the handlers first: a signal may come as soon as it is raw.
    posix::handlersKnowModes(&savedModes_, &raw);
    rawMode_ = posix::setModes(STDIN_FILENO, raw);
    if (!rawMode_) posix::handlersKnowModes(nullptr, nullptr);
  }
  // A dumb terminal would show the crash restore's sequences as text.
  posix::handlersKnowTerminal(dumb_ ? -1 : terminalFd_);
  sendStartModes();
}

// Default attributes for everything we draw, and the keypad's own codes for
// the keys we read.
void PosixPlatform::sendStartModes() {
  if (terminalFd_ < 0 || dumb_) return;
  std::string modes(sequence::kDefaultAttributes);
  if (rawMode_) {
    modes += sequence::kKeypadApplication;
    keypadApplication_ = true;
  }
  posix::writeAll(terminalFd_, modes);
}

// The terminal as the shell expects it: default attributes, numeric keypad.
void PosixPlatform::sendEndModes() {
  if (terminalFd_ < 0 || dumb_) return;
  std::string modes(sequence::kDefaultAttributes);
  if (keypadApplication_) modes += sequence::kKeypadNumeric;
  keypadApplication_ = false;
  posix::writeAll(terminalFd_, modes);
}

PosixPlatform::~PosixPlatform() {
  restoreConsole();
  if (ownTerminalFd_) ::close(terminalFd_);
}

void PosixPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  streams_.sendOutput();
  if (shownShape_ != CursorShape::Default && terminalFd_ >= 0) {
    posix::writeAll(terminalFd_, posix::cursorShapeSequence(CursorShape::Default, linuxConsole_));
    shownShape_ = CursorShape::Default;
  }
  sendEndModes();
  if (rawMode_) {
    posix::handlersKnowModes(nullptr, nullptr);
    posix::setModes(STDIN_FILENO, savedModes_);
  }
  posix::handlersKnowTerminal(-1);
  streams_.handBackReadAhead();
}

void PosixPlatform::writeTerminal(std::string_view bytes) {
  if (terminalFd_ >= 0) posix::writeAll(terminalFd_, bytes);
}

// The size is asked of the terminal only after it changed (SIGWINCH).
ScreenSize PosixPlatform::screenSize() {
  if (posix::takeResize()) size_ = posix::askScreenSize(terminalFd_);
  return size_;
}

OutsideRequest PosixPlatform::outsideRequest() {
  return posix::signalledRequest();
}

void PosixPlatform::endBySignalIfAsked() {
  const int signal = posix::terminationSignal();
  if (signal == 0) return;
  restoreConsole();
  posix::endBySignal(signal);
}

// Reads what the keyboard has sent into the decoder, waiting at most
// timeoutMs (-1: as long as it takes). 0 while the keyboard is there, else
// key::kEndOfInput (the terminal is gone) or key::kInputFailed.
KeyCode PosixPlatform::fillKeys(int timeoutMs) {
  const posix::InputWait wait = posix::waitForInput(STDIN_FILENO, timeoutMs);
  if (wait == posix::InputWait::Failed) return key::kInputFailed;
  if (wait == posix::InputWait::TimedOut) expireTimeout(decoder_);
  // A window-size change is no timeout: the wait starts over.
  if (wait != posix::InputWait::Ready) return 0;
  char bytes[kKeyReadMax];
  const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (got < 0) return errno == EINTR || errno == EAGAIN ? 0 : key::kEndOfInput;
  if (got == 0) return key::kEndOfInput;
  for (ssize_t i = 0; i < got; ++i) feedByte(decoder_, static_cast<unsigned char>(bytes[i]));
  return 0;
}

KeyCode PosixPlatform::readKey() {
  if (!stdinTerminal_) return readInputByte();
  KeyCode key = 0;
  while (!takeKey(decoder_, key)) {
    if (posix::takeContinued()) showModesAgain();
    if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
    if (posix::takeRepaintRequest()) return key::kScreenChanged;
    const KeyCode lost = fillKeys(isPending(decoder_) ? kEscapeTimeoutMs : -1);
    if (lost != 0) return lost;
  }
  return key;
}

// After a stop the terminal was given back with the default cursor shape.
void PosixPlatform::showModesAgain() {
  // The stop gave the terminal its default attributes and numeric keypad.
  sendStartModes();
  if (shownShape_ != CursorShape::Default && terminalFd_ >= 0) {
    posix::writeAll(terminalFd_, posix::cursorShapeSequence(shownShape_, linuxConsole_));
  }
}

bool PosixPlatform::keyWaiting() {
  if (!stdinTerminal_) return false;
  if (decoder_.keyCount > 0) return true;
  pollfd poller{STDIN_FILENO, POLLIN, 0};
  return ::poll(&poller, 1, 0) > 0;
}

void PosixPlatform::discardTypeAhead() {
  if (!stdinTerminal_) return;
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  decoder_ = KeyDecoder{};
  posix::forgetBreakRequest();
}

void PosixPlatform::setCursorShape(CursorShape shape) {
  if (shape == shownShape_ || terminalFd_ < 0 || dumb_) return;
  shownShape_ = shape;
  posix::writeAll(terminalFd_, posix::cursorShapeSequence(shape, linuxConsole_));
}

void PosixPlatform::pauseBriefly() {
  const timespec pause{0, kPauseNanoseconds};
  ::nanosleep(&pause, nullptr);
}

int PosixPlatform::openExistingForWriting(const char* name, FileHandle& handle) {
  return posix::openExistingForWriting(name, handle);
}

int PosixPlatform::createFile(const char* name) {
  return posix::createFile(name);
}

int PosixPlatform::truncateFile(FileHandle handle) {
  return posix::truncateFile(handle);
}

int PosixPlatform::writeFile(FileHandle handle, const char* bytes, std::size_t count,
                             std::size_t& stored) {
  return posix::writeFile(handle, bytes, count, stored);
}

int PosixPlatform::closeFile(FileHandle handle) {
  return posix::closeFile(handle);
}

TimeOfDay PosixPlatform::localTimeOfDay() {
  return posix::localTimeOfDay();
}

}  // namespace placegen
