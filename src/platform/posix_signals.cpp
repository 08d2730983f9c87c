#include "platform/posix_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/control_sequences.h"
#include "platform/posix_terminal.h"

namespace placegen::posix {

namespace {

volatile sig_atomic_t gTerminationSignal = 0;
volatile sig_atomic_t gBreakRequested = 0;
volatile sig_atomic_t gResized = 1;
volatile sig_atomic_t gRepaintWanted = 0;
// What a crash or a stop handler needs to give the terminal back. The shape
// sequence is written into the buffer not in use and then switched to, so a
// handler never reads one half written.
volatile sig_atomic_t gTerminalFd = -1;
char gShapes[2][kHandBackShapeMax];
volatile sig_atomic_t gShapeLengths[2] = {0, 0};
volatile sig_atomic_t gShapeInUse = 0;
volatile sig_atomic_t gKeypadSet = 0;
volatile sig_atomic_t gLabelRow = -1;
volatile sig_atomic_t gGivenBack = 0;
volatile sig_atomic_t gRawGivenBack = 0;
// A handler also writes a byte here, so a wait for input that was about to
// start when the signal came still wakes up.
int gWakeUp[2] = {-1, -1};

// Besides SIGTERM and SIGHUP, every signal whose default action ends the
// process ends the run in order. SIGPIPE and SIGXFSZ are ignored instead
// (posix_platform.cpp), SIGTRAP and SIGSYS are told apart by their sender.
constexpr int kTerminationSignals[] = {
    SIGTERM,   SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGIO
    SIGIO,
#elif defined(SIGPOLL)
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};
// Sent by the kernel for a breakpoint or a refused system call, these are
// crashes; sent from outside (kill), terminations.
constexpr int kTrapSignals[] = {SIGTRAP, SIGSYS};
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

void wakeUp() {
  if (gWakeUp[1] < 0) return;
  const int saved = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(gWakeUp[1], "!", 1);
  errno = saved;
}

extern "C" void onResize(int) {
  requestRepaint();
}

// The bytes that give the terminal's screen back (control_sequences.h), laid
// out without allocating.
class HandBackBytes {
 public:
  void add(std::string_view part) {
    const std::size_t count = std::min(part.size(), sizeof bytes_ - size_);
    std::memcpy(bytes_ + size_, part.data(), count);
    size_ += count;
  }
  void addNumber(int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void writeTo(int fd) const {
    [[maybe_unused]] const ssize_t ignored = ::write(fd, bytes_, size_);
  }

 private:
  char bytes_[128];
  std::size_t size_ = 0;
};

void writeHandBack(int fd) {
  HandBackBytes bytes;
  const int shape = gShapeInUse;
  bytes.add(std::string_view(gShapes[shape], static_cast<std::size_t>(gShapeLengths[shape])));
  if (gKeypadSet) bytes.add(sequence::kKeypadNumeric);
  bytes.add(sequence::kDefaultAttributes);
  bytes.add(sequence::kSaveCursor);
  const int labelRow = gLabelRow;
  if (labelRow >= 0) {
    bytes.add(sequence::kSequenceStart);
    bytes.addNumber(labelRow + 1);
    bytes.add(sequence::kToFirstColumn);
    bytes.add(sequence::kEraseLine);
  }
  bytes.add(sequence::kHandBackTail);
  bytes.writeTo(fd);
}

// The terminal as it was found, as far as a handler can put it back. Only a
// run in the foreground writes to its screen: a background one's screen is
// another's. The keyboard's modes go back whenever they are still ours
// (leaveRawMode), since the shell may take the terminal at any moment of the
// stop.
void giveTerminalBack() {
  bool gave = false;
  if (inForeground(gTerminalFd)) {
    writeHandBack(gTerminalFd);
    gave = true;
  }
  if (leaveRawMode()) {
    gRawGivenBack = 1;
    gave = true;
  }
  if (gave) gGivenBack = 1;
}

// A run continued in the foreground has its raw keyboard again at once, so
// that nothing typed is echoed; the run sees the continue as a wake-up, and
// takes the rest of the terminal again once it is in the foreground.
void takeModesAgain() {
  if (gRawGivenBack && inForeground(STDIN_FILENO) && enterRawMode()) gRawGivenBack = 0;
  wakeUp();
}

// A terminal that a stop gave back is the shell's until the run takes it
// again; the raw modes a continue in the foreground put back are left all the
// same.
void endByCrash(int signal) {
  leaveRawMode(true);
  if (!gGivenBack && gTerminalFd >= 0) writeHandBack(gTerminalFd);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

extern "C" void onTermination(int signal) {
  gTerminationSignal = signal;
  wakeUp();
}
extern "C" void onInterrupt(int) {
  gBreakRequested = 1;
  wakeUp();
}
extern "C" void onCrash(int signal) {
  // SA_RESETHAND put the default action back: the signal ends the process.
  endByCrash(signal);
}
extern "C" void onTrap(int signal, siginfo_t* info, void*) {
  if (info != nullptr && info->si_code <= 0) {
    onTermination(signal);
  } else {
    endByCrash(signal);
  }
}
// The stop that the signal asks for, with the terminal given back while the
// run is stopped and taken again when it goes on.
extern "C" void onStop(int signal) {
  const int saved = errno;
  giveTerminalBack();
  struct sigaction ours {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, &ours);
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, signal);
  // A continue that came while the terminal was being given back (fg typed
  // quickly, a slow terminal) waits here, blocked: the stop it answered must
  // not come after it, with nothing left to end it, so the run goes on at
  // once. (Looked at before the stop is raised, which would discard it.)
  sigset_t pending;
  const bool continued = ::sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
  // Blocked while its handler runs: it stops the process once unblocked.
  if (!continued) ::raise(signal);
  ::sigprocmask(SIG_UNBLOCK, &stopping, nullptr);
  ::sigprocmask(SIG_BLOCK, &stopping, nullptr);
  ::sigaction(signal, &ours, nullptr);
  takeModesAgain();
  errno = saved;
}
extern "C" void onContinue(int) {
  const int saved = errno;
  takeModesAgain();
  errno = saved;
}

bool ignoredAtStart(int signal) {
  struct sigaction found {};
  return ::sigaction(signal, nullptr, &found) == 0 && (found.sa_flags & SA_SIGINFO) == 0 &&
         found.sa_handler == SIG_IGN;
}

void installAction(int signal, struct sigaction& action) {
  // No SA_RESTART: a wait for input or a write must return and look at the
  // flags.
  sigemptyset(&action.sa_mask);
  for (const int stop : kStopSignals) sigaddset(&action.sa_mask, stop);
  sigaddset(&action.sa_mask, SIGCONT);
  ::sigaction(signal, &action, nullptr);
}

void installHandler(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  installAction(signal, action);
}

void installHandlerUnlessIgnored(int signal, void (*handler)(int), int flags) {
  if (!ignoredAtStart(signal)) installHandler(signal, handler, flags);
}

}  // namespace

void installSignalHandlers() {
  if (gWakeUp[0] < 0 && ::pipe(gWakeUp) == 0) {
    for (const int fd : gWakeUp) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  for (const int termination : kTerminationSignals) {
    installHandlerUnlessIgnored(termination, onTermination, 0);
  }
  installHandlerUnlessIgnored(SIGINT, onInterrupt, 0);
  for (const int stop : kStopSignals) installHandlerUnlessIgnored(stop, onStop, 0);
  // Neither ends nor stops the run, so an ignore inherited for them asks for
  // nothing; the run needs them to redraw and to take the terminal again.
  installHandler(SIGWINCH, onResize, 0);
  installHandler(SIGCONT, onContinue, 0);
  // A crash comes whether ignored or not (the kernel puts the default action
  // back for it), so the terminal is always restored for one.
  for (const int crash : kCrashSignals) {
    // sa_flags is an int, while glibc writes these two as unsigned numbers.
    installHandler(crash, onCrash, static_cast<int>(SA_RESETHAND | SA_NODEFER));
  }
  for (const int trap : kTrapSignals) {
    if (ignoredAtStart(trap)) continue;
    struct sigaction action {};
    action.sa_sigaction = onTrap;
    action.sa_flags = SA_SIGINFO;
    installAction(trap, action);
  }
}

OutsideRequest signalledRequest() {
  if (gTerminationSignal != 0) return OutsideRequest::Terminate;
  if (gBreakRequested != 0) return OutsideRequest::Break;
  return OutsideRequest::None;
}

int terminationSignal() {
  return gTerminationSignal;
}

bool endingAsked() {
  return gTerminationSignal != 0 || gBreakRequested != 0;
}

void forgetBreakRequest() {
  gBreakRequested = 0;
}

void endBySignal(int signal) {
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void requestRepaint() {
  gResized = 1;
  gRepaintWanted = 1;
  wakeUp();
}

bool takeRepaintRequest() {
  if (gRepaintWanted == 0) return false;
  gRepaintWanted = 0;
  return true;
}

bool takeResize() {
  if (gResized == 0) return false;
  gResized = 0;
  return true;
}

void handlersKnowTerminal(int terminalFd) {
  gTerminalFd = terminalFd;
}

void handBackCursorShape(std::string_view sequence) {
  const int next = 1 - gShapeInUse;
  const std::size_t count = std::min(sequence.size(), kHandBackShapeMax);
  std::memcpy(gShapes[next], sequence.data(), count);
  gShapeLengths[next] = static_cast<sig_atomic_t>(count);
  gShapeInUse = next;
}

void handBackKeypad(bool applicationSet) {
  gKeypadSet = applicationSet ? 1 : 0;
}

void handBackLabelLine(int row) {
  gLabelRow = row;
}

bool terminalGivenBack() {
  return gGivenBack != 0;
}

void terminalTakenAgain() {
  gGivenBack = 0;
  gRawGivenBack = 0;
}

InputWait waitForInput(int fd, int timeoutMs) {
  pollfd pollers[2] = {{fd, POLLIN, 0}, {gWakeUp[0], POLLIN, 0}};
  const int ready = ::poll(pollers, gWakeUp[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0 && errno != EINTR) return InputWait::Failed;
  if (ready > 0 && (pollers[1].revents & POLLIN) != 0) {
    char drained[16];
    while (::read(gWakeUp[0], drained, sizeof drained) > 0) {
    }
  }
  if (ready == 0) return InputWait::TimedOut;
  if (signalledRequest() != OutsideRequest::None || ready < 0) return InputWait::Interrupted;
  return pollers[0].revents != 0 ? InputWait::Ready : InputWait::Interrupted;
}

}  // namespace placegen::posix
