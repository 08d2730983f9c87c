// The POSIX platform started with a standard stream closed. Each case runs in
// a child process, since the platform takes over the process's signals.
#include "platform/posix_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

}  // namespace
}  // namespace placegen
