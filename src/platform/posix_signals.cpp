#include "platform/posix_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/control_sequences.h"

namespace placegen::posix {

namespace {

volatile sig_atomic_t gTerminationSignal = 0;
volatile sig_atomic_t gBreakRequested = 0;
volatile sig_atomic_t gResized = 1;
volatile sig_atomic_t gRepaintWanted = 0;
// What a crash handler needs to give the terminal back.
termios gSavedModes{};
volatile sig_atomic_t gRawMode = 0;
volatile sig_atomic_t gTerminalFd = -1;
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
  requestRepaint();
}
extern "C" void onCrash(int signal) {
  if (gRawMode) ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  if (gTerminalFd >= 0) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(gTerminalFd, sequence::kCrashRestore, sizeof sequence::kCrashRestore - 1);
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

}  // namespace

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

void installSignalHandlers() {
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
    // sa_flags is an int, while glibc writes these two as unsigned numbers.
    installHandler(crash, onCrash, static_cast<int>(SA_RESETHAND | SA_NODEFER));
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

void endBySignal(int signal) {
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

bool takeResize() {
  if (gResized == 0) return false;
  gResized = 0;
  return true;
}

void crashRestoresModes(const termios* modes) {
  if (modes != nullptr) gSavedModes = *modes;
  gRawMode = modes != nullptr ? 1 : 0;
}

void crashRestoresTerminal(int terminalFd) {
  gTerminalFd = terminalFd;
}

InputWait waitForInput(int fd, int timeoutMs) {
  pollfd pollers[2] = {{fd, POLLIN, 0}, {gWakeUp[0], POLLIN, 0}};
  const int ready = ::poll(pollers, gWakeUp[0] >= 0 ? 2 : 1, timeoutMs);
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
