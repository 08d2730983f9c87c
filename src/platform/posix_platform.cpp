#include "platform/posix_platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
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
// A terminal that does not answer the shape question delays the start by
// this much at most; those that do answer take one round trip.
constexpr long long kShapeAnswerWaitMs = 100;
// How often a run continued in the background looks whether it is in the
// foreground again.
constexpr int kForegroundCheckMs = 100;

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
  const char* termName = std::getenv("TERM");
  decoder_.stKeys = termName != nullptr &&
                    (std::strcmp(termName, "st") == 0 || std::strncmp(termName, "st-", 3) == 0);
  decoder_.lineFeedIsKeypadEnter =
      termName != nullptr && std::strncmp(termName, "alacritty", 9) == 0;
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
  if (stdinTerminal_) rawMode_ = posix::enterRawMode();
  // A terminal that refuses to tell or to set its modes (EIO) cannot be read
  // a key at a time: its first read is a device error.
  rawRefused_ = stdinTerminal_ && !rawMode_;
  // Keys typed ahead while the shell still held the terminal were cooked.
  if (rawMode_) decoder_.cookedBytes = posix::cookedInputQueued();
  // What tmux sends for keypad Enter depends on the keypad's mode (see
  // sendStartModes); TMUX names its server in every pane.
  const char* tmux = std::getenv("TMUX");
  insideTmux_ = tmux != nullptr && *tmux != '\0';
  // GNU screen names its session in STY, and its TERM is screen (tmux's may
  // be too, but tmux sets TMUX).
  const char* session = std::getenv("STY");
  const char* term = std::getenv("TERM");
  const bool screenSession = session != nullptr && *session != '\0';
  const bool screenTerm = term != nullptr && std::strncmp(term, "screen", 6) == 0;
  insideGnuScreen_ = screenSession || (!insideTmux_ && screenTerm);
  // A tmux pane whose TMUX is gone (after su, or across an ssh hop) keeps
  // its TERM, tmux* or screen*: its keypad Enter is 10 too in numeric mode.
  // A screen* TERM without STY may as well be GNU screen's, which sends
  // ESC O M in application mode as tmux does.
  applicationKeypad_ = insideTmux_ || (term != nullptr && std::strncmp(term, "tmux", 4) == 0) ||
                       (screenTerm && !screenSession);
  // What kitty reports is no shape to give back: its configured blinking
  // block is reported as 1, and as 0 once CSI 1 SP q has set it. Its CSI 0
  // SP q is the configured shape again.
  kitty_ =
      !insideTmux_ && !insideGnuScreen_ && term != nullptr && std::strcmp(term, "xterm-kitty") == 0;
  handBackShape();
  // A dumb terminal would show the hand-back's sequences as text.
  posix::handlersKnowTerminal(dumb_ ? -1 : terminalFd_);
  sendStartModes();
  askCursorShape();
}

// Default attributes for everything we draw, and under tmux (applicationKeypad_)
// the application keypad. Elsewhere the numeric keypad is what users need: the keypad's
// digits with NumLock on type digits, its cursor keys with NumLock off send
// the cursor keys' codes (xterm, VTE, rxvt-unicode, the Linux console), and
// keypad Enter is CR. In application mode rxvt-unicode would send the
// digits' own codes for the cursor keys, and the Linux console the digits'
// codes whatever NumLock says; tmux, though, sends byte 10 (Ctrl+J) for
// keypad Enter to a pane in numeric mode, and the digits' codes in
// application mode, which are read as the digits.
void PosixPlatform::sendStartModes() {
  if (terminalFd_ < 0 || dumb_) return;
  std::string modes(sequence::kDefaultAttributes);
  if (rawMode_ && applicationKeypad_) {
    posix::handBackKeypad(true);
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
  posix::handBackKeypad(false);
}

// The shape the terminal shows at start, asked where a VT terminal can
// answer: its replies reach us only on a raw keyboard, and the Linux console
// and GNU screen show the question as text (screen 4.09: "$q q"); kitty's answer is
// no shape to give back (kitty_). The terminal answers at once or
// not at all: the wait ends with the answer to the question after it (kAskCursorShape), and at most
// kShapeAnswerWaitMs after it was sent. Keys typed meanwhile are kept; an answer that comes later
// is still taken, never typed.
void PosixPlatform::askCursorShape() {
  if (!rawMode_ || dumb_ || linuxConsole_ || insideGnuScreen_ || kitty_ || terminalFd_ < 0) return;
  decoder_.repliesAwaited = true;
  posix::writeAll(terminalFd_, sequence::kAskCursorShape);
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  while (decoder_.repliesAwaited && !posix::terminalGivenBack()) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long waited =
        (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1'000'000LL;
    if (waited >= kShapeAnswerWaitMs) break;
    const auto left = static_cast<int>(kShapeAnswerWaitMs - waited);
    if (posix::waitForInput(STDIN_FILENO, left) != posix::InputWait::Ready) continue;
    char bytes[kKeyReadMax];
    const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) feedByte(decoder_, static_cast<unsigned char>(bytes[i]));
  }
  takeShapeReport();
}

// A shape the terminal reported becomes the one every ending gives back.
void PosixPlatform::takeShapeReport() {
  if (decoder_.reportedCursorShape < 0) return;
  foundShape_ = sequence::kSequenceStart;
  foundShape_ += std::to_string(decoder_.reportedCursorShape);
  foundShape_ += sequence::kShapeEnd;
  decoder_.reportedCursorShape = -1;
  handBackShape();
}

void PosixPlatform::handBackShape() {
  posix::handBackCursorShape(shapeSequence(CursorShape::Default));
}

std::string_view PosixPlatform::shapeSequence(CursorShape shape) const {
  if (shape == CursorShape::Default && !foundShape_.empty()) return foundShape_;
  return posix::cursorShapeSequence(shape, linuxConsole_);
}

PosixPlatform::~PosixPlatform() {
  restoreConsole();
  if (ownTerminalFd_) ::close(terminalFd_);
}

void PosixPlatform::restoreConsole() {
  if (restored_) return;
  restored_ = true;
  streams_.sendOutput();
  // A stop that gave the terminal back left it as it was found.
  if (!posix::terminalGivenBack()) {
    if (shownShape_ != CursorShape::Default && terminalFd_ >= 0) {
      posix::writeAll(terminalFd_, shapeSequence(CursorShape::Default));
    }
    sendEndModes();
  }
  shownShape_ = CursorShape::Default;
  posix::leaveRawMode();
  posix::handlersKnowTerminal(-1);
  streams_.handBackReadAhead();
}

void PosixPlatform::writeTerminal(std::string_view bytes) {
  if (terminalFd_ >= 0 && holdTerminal()) posix::writeAll(terminalFd_, bytes);
}

// Whether the run may touch the terminal: it was never given back, or the run
// is in the foreground again and takes it. A run continued in the background
// (bg) leaves the shell's screen and modes alone.
bool PosixPlatform::holdTerminal() {
  if (!posix::terminalGivenBack()) return true;
  if (!posix::inForeground(terminalFd_ >= 0 ? terminalFd_ : STDIN_FILENO)) return false;
  takeTerminalAgain();
  return true;
}

// After a stop the terminal was given back as it was found: the raw keyboard
// (if the continue did not already set it), the keypad and the cursor shape
// are taken again, and the screen is drawn anew.
void PosixPlatform::takeTerminalAgain() {
  posix::terminalTakenAgain();
  terminalReturned_ = true;
  if (rawMode_) posix::enterRawMode();
  sendStartModes();
  if (shownShape_ != CursorShape::Default && terminalFd_ >= 0 && !dumb_) {
    posix::writeAll(terminalFd_, shapeSequence(shownShape_));
  }
  posix::requestRepaint();
}

bool PosixPlatform::takeTerminalReturn() {
  const bool returned = terminalReturned_;
  terminalReturned_ = false;
  return returned;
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
  if (rawRefused_) return key::kInputFailed;
  KeyCode key = 0;
  while (!takeKey(decoder_, key)) {
    if (outsideRequest() != OutsideRequest::None) return key::kOutsideRequest;
    if (!holdTerminal()) {
      // In the background: no read (it would stop the run) until the shell
      // gives the terminal back, which sends no signal when the run is not
      // stopped (fg of a running job).
      posix::waitForInput(-1, kForegroundCheckMs);
      continue;
    }
    takeShapeReport();
    // Keys typed while a stop had given the keyboard back to the shell.
    decoder_.cookedBytes += posix::cookedInputQueued();
    if (posix::takeRepaintRequest()) return key::kScreenChanged;
    const KeyCode lost = fillKeys(isPending(decoder_) ? kEscapeTimeoutMs : -1);
    if (lost != 0) return lost;
  }
  return key;
}

void PosixPlatform::discardTypeAhead() {
  if (!stdinTerminal_) return;
  if (holdTerminal()) ::tcflush(STDIN_FILENO, TCIFLUSH);
  posix::cookedInputQueued();  // those bytes are gone
  // A fresh decoder that reads as this one does.
  KeyDecoder fresh;
  fresh.utf8Input = decoder_.utf8Input;
  fresh.lineFeedIsEnter = decoder_.lineFeedIsEnter;
  fresh.lineFeedIsKeypadEnter = decoder_.lineFeedIsKeypadEnter;
  fresh.stKeys = decoder_.stKeys;
  fresh.repliesAwaited = decoder_.repliesAwaited;
  decoder_ = fresh;
  posix::forgetBreakRequest();
}

void PosixPlatform::setCursorShape(CursorShape shape) {
  if (shape == shownShape_ || terminalFd_ < 0 || dumb_) return;
  shownShape_ = shape;
  if (holdTerminal()) posix::writeAll(terminalFd_, shapeSequence(shape));
}

void PosixPlatform::setLabelLineRow(int row) {
  posix::handBackLabelLine(row);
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
