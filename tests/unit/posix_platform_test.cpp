// The POSIX platform started with a standard stream closed. Each case runs in
// a child process, since the platform takes over the process's signals.
#include "platform/posix_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/posix_terminal.h"

namespace placegen {
namespace {

// What the child found, as its exit status.
enum ChildResult {
  kChildFine = 0,
  kStreamNotOnNull = 1,
  kInputNotEnded = 2,
  kFileTookStream = 3,
  kFileNotOpened = 4,
};

int runWithStreamClosed(int closedFd, const std::string& fileName) {
  ::close(closedFd);
  ::alarm(10);  // a read that waits forever ends the child by SIGALRM
  PosixPlatform platform;
  // On /dev/null, not on a descriptor of the platform's own.
  struct stat found {};
  if (::fstat(closedFd, &found) != 0 || !S_ISCHR(found.st_mode)) return kStreamNotOnNull;
  if (closedFd == STDIN_FILENO && platform.readInputByte() != key::kEndOfInput)
    return kInputNotEnded;
  FileHandle handle = -1;
  if (platform.createFile(fileName.c_str()) != 0 ||
      platform.openExistingForWriting(fileName.c_str(), handle) != 0) {
    return kFileNotOpened;
  }
  const int result = handle <= STDERR_FILENO ? kFileTookStream : kChildFine;
  platform.closeFile(handle);
  return result;
}

TEST(PosixPlatformTest, ClosedStandardStreamReadsAsEmptyAndKeepsTheFileApart) {
  char folder[] = "/tmp/placegen-platform-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string fileName = std::string(folder) + "/derelout.txt";
  for (const int closedFd : {STDIN_FILENO, STDOUT_FILENO}) {
    SCOPED_TRACE(closedFd);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(runWithStreamClosed(closedFd, fileName));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kChildFine);
    ::unlink(fileName.c_str());
  }
  ::rmdir(folder);
}

// The raw keyboard as a pair on a terminal of the child's own: entering twice
// or leaving twice is the same as once, an entry makes modes changed meanwhile
// raw again, and the leave gives back exactly the modes found.
int runRawModePair() {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return 10;
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::dup2(terminal, STDIN_FILENO) < 0) return 11;
  termios found{};
  ::tcgetattr(STDIN_FILENO, &found);
  termios now{};
  if (posix::leaveRawMode()) return 1;  // not entered yet
  if (!posix::enterRawMode() || !posix::enterRawMode()) return 2;
  ::tcgetattr(STDIN_FILENO, &now);
  if ((now.c_lflag & (ICANON | ECHO | ISIG)) != 0 || (now.c_iflag & (ICRNL | IXON)) != 0) return 3;
  // An entry looks at the terminal, not at what it did last: modes changed
  // meanwhile (a shell that had the terminal) are made raw again.
  termios changed = now;
  changed.c_cc[VMIN] = 0;
  changed.c_lflag |= ICANON;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &changed);
  posix::enterRawMode();
  ::tcgetattr(STDIN_FILENO, &now);
  if (now.c_cc[VMIN] != 1 || (now.c_lflag & ICANON) != 0) return 4;
  if (!posix::leaveRawMode() || posix::leaveRawMode()) return 5;
  ::tcgetattr(STDIN_FILENO, &now);
  if (now.c_lflag != found.c_lflag || now.c_iflag != found.c_iflag ||
      now.c_oflag != found.c_oflag || std::memcmp(now.c_cc, found.c_cc, sizeof now.c_cc) != 0) {
    return 6;
  }
  // The modes found are kept from the first entry: a later leave gives back
  // those, whatever the terminal had meanwhile.
  termios meanwhile = found;
  meanwhile.c_cc[VERASE] = 8;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &meanwhile);
  if (!posix::enterRawMode()) return 7;
  ::tcgetattr(STDIN_FILENO, &now);
  if (now.c_cc[VMIN] != 1 || (now.c_lflag & ICANON) != 0 || now.c_cc[VERASE] == 8) return 8;
  posix::leaveRawMode();
  ::tcgetattr(STDIN_FILENO, &now);
  if (now.c_cc[VERASE] != found.c_cc[VERASE]) return 9;
  return kChildFine;
}

TEST(PosixTerminalTest, RawModeIsAnIdempotentPair) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(runRawModePair());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kChildFine);
}

}  // namespace
}  // namespace placegen
