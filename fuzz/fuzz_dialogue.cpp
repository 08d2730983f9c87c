// A whole run in-process on the in-memory platform, fed by the fuzz input.
//
// Input layout:
//   byte 0   the set-up, one bit each:
//              1 standard input redirected     2 standard output redirected
//              4 an older, longer derelout.txt  8 that file read-only
//             16 derelout.txt is a folder      32 opening fails (error from byte 3)
//             64 a write-out fails             128 closing the file fails
//   byte 1   screen rows (0 to 39: sizes the screen must cope with), and the
//            terminal from its quotient by 40, modulo 3: 0 a VT one, 1 a dumb
//            one, 2 a VT one with a redirected standard output that is a pipe
//   byte 2   screen columns (0 to 129)
//   byte 3   the clock's seconds and hundredths, and which failure
//   rest     redirected standard input, or the bytes the terminal sends for
//            the keys typed, through the key decoder; in the terminal's
//            bytes kControl is reserved:
//              kControl 0        the wait for a sequence's next byte ran out
//              kControl 1 r c    the terminal is resized to r rows, c columns
//              kControl 2        SIGINT arrives (a break request)
//              kControl 3        SIGTERM arrives (a termination request)
//              kControl other    kControl itself as a byte
//
// The run must end without a crash, a leak or a hang; it must give the
// console back; the screen's cursor must stay on the screen; a dumb
// terminal must get no ESC; and after a
// normal end derelout.txt holds only whole lines, each starting
// "Derelict      ". A run that writes too much ends with "Disk full" (the
// memory file is kept small), so that every input ends quickly.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "generator/list_file.h"
#include "generator/main_loop.h"
#include "memory_platform.h"
#include "values/terminal_keys.h"

namespace {

using placegen::KeyCode;

constexpr std::size_t kSetUpBytes = 4;
constexpr std::uint8_t kControl = 0xFF;
constexpr std::uint8_t kTimeout = 0;
constexpr std::uint8_t kResize = 1;
constexpr std::uint8_t kBreakSignal = 2;
constexpr std::uint8_t kTerminateSignal = 3;
constexpr int kRowsSpan = 40;
constexpr int kColumnsSpan = 130;
// The write-out that fails with a full medium when nothing fails earlier:
// 128 blocks, some 1000 lines.
constexpr int kWriteOutsMax = 128;
constexpr int kFileErrors[] = {ENOSPC, EIO, EACCES, EROFS, ENOENT, EMFILE, ENXIO, ENOMEM};

void require(bool condition) {
  if (!condition) std::abort();
}

// The in-memory platform with a terminal that sends bytes: keys come out of
// the key decoder, and the input can time out a sequence, resize the screen
// or send a signal.
class FuzzPlatform : public placegen::MemoryPlatform {
 public:
  std::string_view terminalBytes;

  KeyCode readKey() override {
    if (!stdinConsole) return readInputByte();
    KeyCode key = 0;
    while (!placegen::takeKey(decoder_, key)) {
      // A signal cuts the wait short, as on the real terminal.
      if (request != placegen::OutsideRequest::None) return placegen::key::kOutsideRequest;
      if (next_ == terminalBytes.size()) {
        // The terminal is gone: what is pending times out first.
        if (!placegen::isPending(decoder_)) return placegen::key::kEndOfInput;
        placegen::expireTimeout(decoder_);
        continue;
      }
      takeTerminalByte();
    }
    return key;
  }

  // Keys typed ahead are gone, and so is a sequence half read.
  void discardTypeAhead() override { decoder_ = placegen::KeyDecoder{}; }

  // How the list file fails once it is open, whether it existed or was made.
  placegen::MemoryFile failures;

  int openExistingForWriting(const char* name, placegen::FileHandle& handle) override {
    const int error = MemoryPlatform::openExistingForWriting(name, handle);
    if (error == 0) {
      placegen::MemoryFile& file = files[name];
      file.failingWrite = failures.failingWrite;
      file.writeError = failures.writeError;
      file.storedOnFailure = failures.storedOnFailure;
      file.closeError = failures.closeError;
    }
    return error;
  }

 private:
  placegen::KeyDecoder decoder_;
  std::size_t next_ = 0;

  std::uint8_t byteAt(std::size_t index) const {
    return index < terminalBytes.size() ? static_cast<std::uint8_t>(terminalBytes[index]) : 0;
  }

  void takeTerminalByte() {
    const std::uint8_t byte = byteAt(next_++);
    const bool control = byte == kControl && next_ < terminalBytes.size();
    if (control && byteAt(next_) == kTimeout) {
      ++next_;
      if (placegen::isPending(decoder_)) placegen::expireTimeout(decoder_);
    } else if (control && byteAt(next_) == kBreakSignal) {
      ++next_;
      request = placegen::OutsideRequest::Break;
    } else if (control && byteAt(next_) == kTerminateSignal) {
      ++next_;
      request = placegen::OutsideRequest::Terminate;
    } else if (control && byteAt(next_) == kResize) {
      size.rows = byteAt(next_ + 1) % kRowsSpan;
      size.columns = byteAt(next_ + 2) % kColumnsSpan;
      next_ = std::min(next_ + 3, terminalBytes.size());
    } else {
      placegen::feedByte(decoder_, byte);
    }
  }
};

void setUpFiles(FuzzPlatform& platform, std::uint8_t setUp, std::uint8_t details) {
  const int error = kFileErrors[details % (sizeof kFileErrors / sizeof kFileErrors[0])];
  if (setUp & 4) {
    placegen::MemoryFile& old = platform.files[placegen::kListFileName];
    for (int line = 0; line < 40; ++line) old.content += "old content, longer than a block\r\n";
    old.readOnly = (setUp & 8) != 0;
  }
  if (setUp & 16) platform.files[placegen::kListFileName].isDirectory = true;
  if (setUp & 32) platform.openError = error;
  placegen::MemoryFile& failures = platform.failures;
  failures.failingWrite = kWriteOutsMax;
  failures.writeError = ENOSPC;
  if (setUp & 64) {
    failures.failingWrite = 1 + (details >> 4) % 4;
    failures.writeError = (details & 8) ? 0 : error;  // 0: fewer bytes stored, a full medium
    failures.storedOnFailure = static_cast<std::size_t>(details) * 2;
  }
  if (setUp & 128) failures.closeError = error;
}

// Whole lines, each "Derelict      " and the rest, ended by 13 10.
void checkWholeLines(const std::string& content) {
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find("\r\n", start);
    require(end != std::string::npos);
    require(
        std::string_view(content).substr(start, end - start).starts_with(placegen::kListLineStart));
    start = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSetUpBytes) return 0;
  const std::uint8_t setUp = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + kSetUpBytes,
                              size - kSetUpBytes);

  FuzzPlatform platform;
  platform.stdinConsole = (setUp & 1) == 0;
  platform.stdoutConsole = (setUp & 2) == 0;
  platform.size = {data[1] % kRowsSpan, data[2] % kColumnsSpan};
  const int terminal = data[1] / kRowsSpan % 3;
  platform.kind = terminal == 1 ? placegen::TerminalKind::Dumb : placegen::TerminalKind::Vt;
  platform.stdoutPipe = terminal == 2;
  platform.clock = {12, 34, data[3] % 60, data[3] % 100};
  setUpFiles(platform, setUp, data[3]);
  if (platform.stdinConsole) {
    platform.terminalBytes = rest;
  } else {
    platform.input = std::string(rest);
  }

  const auto run = std::make_unique<placegen::ProgramRun>();
  const int status = placegen::runProgram(platform, *run);
  const placegen::Console& console = run->console;

  require(status == 0);
  require(platform.restored);
  require(!run->program.listFile.open);
  if (placegen::drawsScreen(console)) {
    const placegen::Screen& screen = console.screen;
    require(!screen.lines.empty());
    for (const placegen::ScreenLine& line : screen.lines)
      require(line.start + line.length <= screen.text.size());
    require(screen.cursorRow >= 0 && screen.cursorRow < screen.rows);
    require(screen.cursorColumn >= 0 && screen.cursorColumn < screen.columns);
  }
  if (platform.kind == placegen::TerminalKind::Dumb)
    require(platform.terminal.find('\x1b') == std::string::npos);
  if (run->mainLoopEnding == placegen::Ending::Normal)
    checkWholeLines(platform.files[placegen::kListFileName].content);
  return 0;
}
