// The list file's calls on POSIX: the run holds its file alone while it is
// open, whether an ordinary file or a FIFO that a reader drains.
#include "platform/posix_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace placegen {
namespace {

class PosixFilesTest : public ::testing::Test {
 protected:
  char folder[32] = "/tmp/placegen-files-XXXXXX";
  std::string name;
  void SetUp() override {
    ASSERT_NE(::mkdtemp(folder), nullptr);
    name = std::string(folder) + "/derelout.txt";
  }
  void TearDown() override {
    ::unlink(name.c_str());
    ::rmdir(folder);
  }
  std::string content() {
    std::string text(64, '\0');
    const int fd = ::open(name.c_str(), O_RDONLY);
    const ssize_t got = ::read(fd, text.data(), text.size());
    ::close(fd);
    text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return text;
  }
};

TEST_F(PosixFilesTest, SecondOpenIsRefusedWhileTheFirstHoldsTheFile) {
  ASSERT_EQ(posix::createFile(name.c_str()), 0);
  const int writer = ::open(name.c_str(), O_WRONLY);
  ASSERT_EQ(::write(writer, "old\r\n", 5), 5);
  ::close(writer);
  FileHandle first = -1;
  ASSERT_EQ(posix::openExistingForWriting(name.c_str(), first), 0);
  FileHandle second = -1;
  EXPECT_EQ(posix::openExistingForWriting(name.c_str(), second), EWOULDBLOCK);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(content(), "old\r\n");
  EXPECT_EQ(posix::closeFile(first), 0);
  // Closing gives the file up.
  ASSERT_EQ(posix::openExistingForWriting(name.c_str(), second), 0);
  EXPECT_EQ(posix::closeFile(second), 0);
}

TEST_F(PosixFilesTest, FifoIsHeldLikeAFile) {
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
  const int reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileHandle first = -1;
  ASSERT_EQ(posix::openExistingForWriting(name.c_str(), first), 0);
  FileHandle second = -1;
  EXPECT_EQ(posix::openExistingForWriting(name.c_str(), second), EWOULDBLOCK);
  EXPECT_EQ(posix::closeFile(first), 0);
  ::close(reader);
}

// Only what holds no content passes a refused cut; a regular file that
// refuses it (here one open only for reading: EINVAL) reports it.
TEST_F(PosixFilesTest, OnlyWhatHoldsNoContentPassesARefusedCut) {
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
  const int reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileHandle fifo = -1;
  ASSERT_EQ(posix::openExistingForWriting(name.c_str(), fifo), 0);
  EXPECT_NE(::ftruncate(fifo, 0), 0);
  EXPECT_EQ(posix::truncateFile(fifo), 0);
  EXPECT_EQ(posix::closeFile(fifo), 0);
  ::close(reader);
  ::unlink(name.c_str());

  ASSERT_EQ(posix::createFile(name.c_str()), 0);
  const int writer = ::open(name.c_str(), O_WRONLY);
  ASSERT_EQ(::write(writer, "old\r\n", 5), 5);
  EXPECT_EQ(posix::truncateFile(writer), 0);
  EXPECT_EQ(content(), "");
  ::close(writer);
  const int readOnly = ::open(name.c_str(), O_RDONLY);
  EXPECT_EQ(posix::truncateFile(readOnly), EINVAL);
  ::close(readOnly);
}

// A link whose target is missing is followed: the target is created, and
// the link stays.
TEST_F(PosixFilesTest, CreatingFollowsALinkWhoseTargetIsMissing) {
  const std::string target = std::string(folder) + "/target.txt";
  ASSERT_EQ(::symlink("target.txt", name.c_str()), 0);
  FileHandle handle = -1;
  EXPECT_EQ(posix::openExistingForWriting(name.c_str(), handle), ENOENT);
  EXPECT_EQ(posix::createFile(name.c_str()), 0);
  struct stat status {};
  ASSERT_EQ(::lstat(name.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  ASSERT_EQ(posix::openExistingForWriting(name.c_str(), handle), 0);
  EXPECT_EQ(posix::closeFile(handle), 0);
  ::unlink(target.c_str());
  // A link into a folder that does not exist stays unresolved.
  ::unlink(name.c_str());
  ASSERT_EQ(::symlink("missing/target.txt", name.c_str()), 0);
  EXPECT_EQ(posix::createFile(name.c_str()), ENOENT);
}

}  // namespace
}  // namespace placegen
