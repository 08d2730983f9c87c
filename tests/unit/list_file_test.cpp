#include "generator/list_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "memory_platform.h"
#include "values/fatal_error.h"

namespace placegen {
namespace {

const DerelictRecord kExample{"Junk0_fin2", 103.4f, -2.5f, -61.9f, 47.3f, -120.8f};
const std::string kExampleLine =
    "Derelict      Junk0_fin2, 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0\r\n";

std::string lineOf(const DerelictRecord& record) {
  std::string line(record.typeName.size() + kListLineFixedMax, '\0');
  line.resize(formatListLine(record, line.data()));
  return line;
}

TEST(ListFileLine, Layout) {
  EXPECT_EQ(lineOf(kExample), kExampleLine);
  EXPECT_EQ(kExampleLine.size(), 64u);
  const DerelictRecord unnamed{"", 0.0f, 0.5f, -0.0f, 180.0f, -180.0f};
  EXPECT_EQ(lineOf(unnamed), "Derelict      , 0 , .5 , 0 , 180 ,-180 ,0\r\n");
  const std::string longName(200, 'n');
  DerelictRecord named = kExample;
  named.typeName = longName;
  EXPECT_EQ(lineOf(named),
            "Derelict      " + longName + ", 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0\r\n");
  // A record that carries its counts of tenths is written from them.
  DerelictRecord counted = kExample;
  counted.tenths = {1034, -25, -619, 473, -1208};
  counted.tenthsKnown = true;
  EXPECT_EQ(lineOf(counted), kExampleLine);
  counted.tenths = {0, 5, 0, 1800, -1800};
  EXPECT_EQ(lineOf(counted), "Derelict      Junk0_fin2, 0 , .5 , 0 , 180 ,-180 ,0\r\n");
}

class ListFileTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  ListFile file;
  std::string& disk() { return platform.files[kListFileName].content; }
  void writeLines(int count) {
    for (int i = 0; i < count; ++i) writeDerelictRecord(file, kExample);
  }
};

// Long typed names on lines that cross the block's end at many offsets: the
// file holds exactly the lines, written out in whole blocks as they go.
TEST_F(ListFileTest, LongNamesAcrossBlockEnds) {
  const std::string numbers = ", 103.4 ,-2.5 ,-61.9 , 47.3 ,-120.8 ,0\r\n";
  openListFile(file, platform);
  std::string expected;
  bool crossed = false;
  for (std::size_t i = 0; i < 60; ++i) {
    const std::size_t sizes[] = {17, 64, 255, 3};
    std::string name;
    for (std::size_t at = 0; at < sizes[i % 4]; ++at)
      name += static_cast<char>('a' + (i + at) % 26);
    DerelictRecord record = kExample;
    record.typeName = name;
    const std::string line = "Derelict      " + name + numbers;
    crossed = crossed || expected.size() / 512 != (expected.size() + line.size() - 1) / 512;
    expected += line;
    writeDerelictRecord(file, record);
    ASSERT_EQ(disk().size(), expected.size() / 512 * 512) << "line " << i;
    ASSERT_EQ(disk(), expected.substr(0, disk().size())) << "line " << i;
  }
  EXPECT_TRUE(crossed);
  closeListFile(file);
  EXPECT_EQ(disk(), expected);
}

TEST_F(ListFileTest, OlderContentStaysUntilTheFirstWriteOut) {
  platform.files[kListFileName].content = std::string(1000, 'o');
  openListFile(file, platform);
  writeLines(8);  // exactly 512 bytes: still held in the block
  EXPECT_EQ(disk(), std::string(1000, 'o'));
  writeLines(1);  // the 513th byte writes the block out, after the cut
  EXPECT_EQ(disk().size(), 512u);
  closeListFile(file);
  std::string expected;
  for (int i = 0; i < 9; ++i) expected += kExampleLine;
  EXPECT_EQ(disk(), expected);
}

TEST_F(ListFileTest, ClosingEmptiesAnOlderFileWithoutLinesAndTwiceIsHarmless) {
  platform.files[kListFileName].content = "old\r\n";
  openListFile(file, platform);
  closeListFile(file);
  closeListFile(file);
  EXPECT_EQ(disk(), "");
  EXPECT_FALSE(file.open);
}

TEST_F(ListFileTest, CreatesAMissingFile) {
  openListFile(file, platform);
  writeLines(1);
  closeListFile(file);
  EXPECT_EQ(disk(), kExampleLine);
}

TEST_F(ListFileTest, OpeningFailures) {
  const struct {
    int error;
    FatalError expected;
  } cases[] = {
      {EACCES, FatalError::PathFileAccessError},
      {EPERM, FatalError::PathFileAccessError},
      {EISDIR, FatalError::PathFileAccessError},
      {ENOTDIR, FatalError::PathNotFound},
      {EMFILE, FatalError::TooManyFiles},
      {ENFILE, FatalError::TooManyFiles},
      {EROFS, FatalError::PermissionDenied},
      {EWOULDBLOCK, FatalError::PermissionDenied},  // held by another run
      {EIO, FatalError::DeviceIoError},
      {ENXIO, FatalError::DeviceUnavailable},
      {ENODEV, FatalError::DeviceUnavailable},
      {ENOMEM, FatalError::OutOfMemory},
      // The device conditions errno has no number for.
      {kErrorDiskNotReady, FatalError::DiskNotReady},
      {kErrorDeviceFault, FatalError::DeviceFault},
      {kErrorDiskMediaError, FatalError::DiskMediaError},
  };
  for (const auto& c : cases) {
    platform.openError = c.error;
    try {
      openListFile(file, platform);
      ADD_FAILURE() << "no failure for errno " << c.error;
    } catch (const FatalErrorRaised& raised) {
      EXPECT_EQ(raised.error, c.expected) << "errno " << c.error;
      EXPECT_EQ(raised.site, FailureSite::OpenListFile);
    }
    EXPECT_FALSE(file.open);
  }
}

TEST_F(ListFileTest, DiskFullReleasesTheFileAndKeepsWhatWasStored) {
  platform.files[kListFileName].failingWrite = 2;
  platform.files[kListFileName].writeError = ENOSPC;
  platform.files[kListFileName].storedOnFailure = 100;
  openListFile(file, platform);
  writeLines(16);  // two full blocks handed over; the second is written out by the 17th line
  try {
    writeLines(1);
    FAIL() << "no Disk full";
  } catch (const FatalErrorRaised& raised) {
    EXPECT_EQ(raised.error, FatalError::DiskFull);
    EXPECT_EQ(raised.site, FailureSite::WriteRecord);
  }
  EXPECT_FALSE(file.open);
  EXPECT_EQ(disk().size(), 512u + 100u);
  closeListFile(file);  // the ending finds nothing left to close
  EXPECT_EQ(disk().size(), 612u);
}

TEST_F(ListFileTest, ShortWriteIsDiskFull) {
  platform.files[kListFileName].failingWrite = 1;
  platform.files[kListFileName].storedOnFailure = 10;  // fewer bytes stored, no error
  openListFile(file, platform);
  writeLines(1);
  try {
    closeListFile(file);
    FAIL() << "no Disk full";
  } catch (const FatalErrorRaised& raised) {
    EXPECT_EQ(raised.error, FatalError::DiskFull);
    EXPECT_EQ(raised.site, FailureSite::CloseListFile);
  }
  EXPECT_FALSE(file.open);
  EXPECT_EQ(disk(), kExampleLine.substr(0, 10));
}

TEST_F(ListFileTest, OtherWriteFailureDropsTheBlockAndLeavesTheFileOpen) {
  platform.files[kListFileName].failingWrite = 1;
  platform.files[kListFileName].writeError = EIO;
  openListFile(file, platform);
  writeLines(8);
  EXPECT_THROW(writeLines(1), FatalErrorRaised);
  EXPECT_TRUE(file.open);
  closeListFile(file);  // nothing more is written: the block's bytes were dropped
  EXPECT_EQ(disk(), "");
  EXPECT_FALSE(file.open);
}

TEST_F(ListFileTest, FailedCutLeavesTheOlderContentAsItWas) {
  // The cut of the first write-out fails, whether the 513th byte or the
  // close brings it: the report names the write-out, the block's bytes are
  // dropped and the ending's close writes nothing over the older content.
  // A file system that refuses to cut a regular file (EINVAL) is no
  // exception.
  const std::string older(1000, 'o');
  const struct {
    int linesBeforeClose;
    int error;
    FatalError reported;
    FailureSite site;
  } cases[] = {
      {9, EIO, FatalError::DeviceIoError, FailureSite::WriteRecord},
      {1, EIO, FatalError::DeviceIoError, FailureSite::CloseListFile},
      {20, EINVAL, FatalError::PathFileAccessError, FailureSite::WriteRecord},
      {1, EINVAL, FatalError::PathFileAccessError, FailureSite::CloseListFile},
  };
  for (const auto& c : cases) {
    platform.files[kListFileName].content = older;
    platform.files[kListFileName].truncateError = c.error;
    openListFile(file, platform);
    try {
      writeLines(c.linesBeforeClose);
      closeListFile(file);
      ADD_FAILURE() << "no failure of the cut";
    } catch (const FatalErrorRaised& raised) {
      EXPECT_EQ(raised.error, c.reported);
      EXPECT_EQ(raised.site, c.site);
    }
    closeListFile(file);  // the ending's close
    EXPECT_FALSE(file.open);
    EXPECT_EQ(disk(), older);
    EXPECT_EQ(platform.writeOuts, 0u);
  }
}

// A terminal or a pipe has no older content: its cut passes, and every line
// goes to it.
TEST_F(ListFileTest, WhatCannotBeCutIsWrittenAsItIs) {
  platform.files[kListFileName].ordinary = false;
  openListFile(file, platform);
  writeLines(20);
  closeListFile(file);
  EXPECT_EQ(platform.writeOuts, 3u);
  EXPECT_EQ(disk().size(), 20 * kExampleLine.size());
}

}  // namespace
}  // namespace placegen
