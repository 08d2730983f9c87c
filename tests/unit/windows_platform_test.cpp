// The Windows platform's own rules: console keys to key codes, Windows
// error codes to the numbers the list file reports, and the file calls on a
// real disk. Only the Windows build has them (run under wine here).
#include "platform/windows_platform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "platform/windows_errors.h"
#include "platform/windows_keys.h"

namespace placegen {
namespace {

constexpr unsigned long kNone = 0;
constexpr unsigned long kShift = SHIFT_PRESSED;
constexpr unsigned long kCtrl = LEFT_CTRL_PRESSED;
constexpr unsigned long kAlt = LEFT_ALT_PRESSED;
constexpr unsigned long kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

TEST(WindowsKeys, MapOntoTheTerminalsKeyCodes) {
  const struct {
    unsigned virtualKey;
    unsigned long state;
    int byte;
    KeyCode expected;
  } cases[] = {
      {VK_HOME, kNone, -1, key::kHome},
      {VK_HOME, kShift, -1, key::kHome},
      {VK_END, kNone, -1, key::kEnd},
      {VK_LEFT, kNone, -1, key::kLeft},
      {VK_RIGHT, kNone, -1, key::kRight},
      {VK_INSERT, kNone, -1, key::kInsert},
      {VK_DELETE, kNone, -1, key::kDelete},
      {VK_LEFT, kCtrl, -1, key::kWordLeft},
      {VK_RIGHT, RIGHT_CTRL_PRESSED, -1, key::kWordRight},
      {VK_END, kCtrl, -1, key::kEraseToEnd},
      {VK_ESCAPE, kNone, 27, key::kEscape},
      {VK_ESCAPE, kNone, -1, key::kEscape},  // as wine's console reports it
      {VK_TAB, kNone, 9, key::kTab},
      {VK_BACK, kNone, 8, key::kBackspace},
      {VK_RETURN, kNone, 13, key::kEnter},
      {VK_RETURN, kCtrl, 10, key::kCtrlJ},
      {'C', kCtrl, 3, key::kBreak},
      {VK_CANCEL, kCtrl, -1, key::kBreak},
      {'B', kCtrl, 2, key::kWordLeft},
      {'A', kNone, 'a', 'a'},
      {'A', kShift, 'A', 'A'},
      {VK_OEM_4, kNone, 0x82, 0x82},  // a letter of the code page's upper half
      {'Q', kAltGr, '@', '@'},
      // Refused with the bell.
      {VK_UP, kNone, -1, key::kRefused},
      {VK_DOWN, kNone, -1, key::kRefused},
      {VK_PRIOR, kNone, -1, key::kRefused},
      {VK_NEXT, kCtrl, -1, key::kRefused},
      {VK_HOME, kCtrl, -1, key::kRefused},
      {VK_TAB, kShift, 9, key::kRefused},
      {'A', kAlt, 'a', key::kRefused},
      {'7', kAlt | kShift, '7', key::kRefused},
      {'2', kCtrl, -1, key::kRefused},
      {VK_F1, kShift, -1, key::kRefused},
      {VK_F10, kCtrl, -1, key::kRefused},
      {VK_F12, kAlt, -1, key::kRefused},
      {VK_SNAPSHOT, kCtrl, -1, key::kRefused},
      {'E', kNone, kNoCodePageByte, key::kRefused},  // a character the code page lacks
      {'E', kAltGr, kNoCodePageByte, key::kRefused},
      // Keys that do nothing.
      {VK_F1, kNone, -1, key::kIgnored},
      {VK_F12, kNone, -1, key::kIgnored},
      {VK_LEFT, kAlt, -1, key::kIgnored},
      {VK_UP, kCtrl, -1, key::kIgnored},
      {VK_RETURN, kAlt, 13, key::kIgnored},
      {VK_APPS, kNone, -1, key::kIgnored},

  };
  for (const auto& c : cases) {
    EXPECT_EQ(consoleKeyCode(c.virtualKey, c.state, c.byte), c.expected)
        << "virtual key " << c.virtualKey << ", state " << c.state;
  }
}

TEST(WindowsKeys, ModifiersAloneAreNoKey) {
  for (const unsigned virtualKey : std::initializer_list<unsigned>{
           VK_SHIFT, VK_CONTROL, VK_MENU, VK_CAPITAL, VK_NUMLOCK, VK_LWIN}) {
    EXPECT_FALSE(consoleKeyCode(virtualKey, kShift, -1).has_value())
        << "virtual key " << virtualKey;
  }
}

TEST(WindowsErrors, MapOntoTheListFilesNumbers) {
  const struct {
    unsigned long error;
    int expected;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, ENOENT},
      {ERROR_PATH_NOT_FOUND, ENOTDIR},
      {ERROR_ACCESS_DENIED, EACCES},
      {ERROR_SHARING_VIOLATION, EAGAIN},
      {ERROR_LOCK_VIOLATION, EAGAIN},
      {ERROR_WRITE_PROTECT, EROFS},
      {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
      {ERROR_NOT_READY, kErrorDiskNotReady},
      {ERROR_WRITE_FAULT, kErrorDeviceFault},
      {ERROR_UNRECOGNIZED_MEDIA, kErrorDiskMediaError},
      {ERROR_SECTOR_NOT_FOUND, EIO},
      {ERROR_CRC, EIO},
      {ERROR_GEN_FAILURE, EIO},
      {ERROR_INVALID_DRIVE, ENODEV},
      {ERROR_BAD_UNIT, ENODEV},
      {ERROR_DISK_FULL, ENOSPC},
      {ERROR_HANDLE_DISK_FULL, ENOSPC},
      {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
      {ERROR_FILE_EXISTS, EEXIST},
      {ERROR_INVALID_FUNCTION, EINVAL},
      {ERROR_NETWORK_BUSY, EACCES},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errnoFromWindowsError(c.error), c.expected) << "Windows error " << c.error;
  }
}

class WindowsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
    ASSERT_NE(GetTempFileNameA(folder, "pg", 0, buffer_), 0u);  // creates it, empty
    name = buffer_;
  }
  void TearDown() override { DeleteFileA(name.c_str()); }
  std::string content() const {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  WindowsPlatform platform;
  std::string name;

 private:
  char buffer_[MAX_PATH] = {};
};

TEST_F(WindowsFilesTest, OpeningKeepsTheContentUntilTheCut) {
  std::ofstream(name, std::ios::binary) << "older and longer\r\n";
  FileHandle handle = -1;
  ASSERT_EQ(platform.openExistingForWriting(name.c_str(), handle), 0);
  EXPECT_EQ(content(), "older and longer\r\n");
  EXPECT_EQ(platform.truncateFile(handle), 0);
  std::size_t stored = 0;
  EXPECT_EQ(platform.writeFile(handle, "new\r\n", 5, stored), 0);
  EXPECT_EQ(stored, 5u);
  EXPECT_EQ(platform.closeFile(handle), 0);
  EXPECT_EQ(content(), "new\r\n");  // bytes as given: no line end translation
}

TEST_F(WindowsFilesTest, SecondOpenIsRefusedWhileTheFirstHoldsTheFile) {
  std::ofstream(name, std::ios::binary) << "old\r\n";
  FileHandle first = -1;
  ASSERT_EQ(platform.openExistingForWriting(name.c_str(), first), 0);
  FileHandle second = -1;
  EXPECT_EQ(platform.openExistingForWriting(name.c_str(), second), EAGAIN);
  EXPECT_EQ(content(), "old\r\n");  // readers are let in
  EXPECT_EQ(platform.closeFile(first), 0);
  ASSERT_EQ(platform.openExistingForWriting(name.c_str(), second), 0);
  EXPECT_EQ(platform.closeFile(second), 0);
}

TEST_F(WindowsFilesTest, CreatingLeavesAnExistingFileAlone) {
  std::ofstream(name, std::ios::binary) << "kept";
  EXPECT_EQ(platform.createFile(name.c_str()), 0);
  EXPECT_EQ(content(), "kept");
  DeleteFileA(name.c_str());
  EXPECT_EQ(platform.createFile(name.c_str()), 0);
  EXPECT_EQ(GetFileAttributesA(name.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(WindowsFilesTest, OpeningFailuresAreToldApart) {
  FileHandle handle = -1;
  EXPECT_EQ(platform.openExistingForWriting((name + ".missing").c_str(), handle), ENOENT);
  EXPECT_EQ(platform.openExistingForWriting((name + ".missing\\derelout.txt").c_str(), handle),
            ENOTDIR);
  const std::string folder = name + ".folder";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  EXPECT_EQ(platform.openExistingForWriting(folder.c_str(), handle), EACCES);
  RemoveDirectoryA(folder.c_str());
  // Held by another opener that shares nothing.
  const HANDLE holder =
      CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_EQ(platform.openExistingForWriting(name.c_str(), handle), EAGAIN);
  CloseHandle(holder);
}

// The console, a pipe or NUL holds no content: the cut passes and changes
// nothing.
TEST_F(WindowsFilesTest, WhatHoldsNoContentPassesTheCut) {
  FileHandle handle = -1;
  ASSERT_EQ(platform.openExistingForWriting("NUL", handle), 0);
  EXPECT_EQ(platform.truncateFile(handle), 0);
  std::size_t stored = 0;
  EXPECT_EQ(platform.writeFile(handle, "new\r\n", 5, stored), 0);
  EXPECT_EQ(platform.closeFile(handle), 0);
}

}  // namespace
}  // namespace placegen
