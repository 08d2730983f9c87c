// An in-memory platform: keys and input bytes queued by the test, output and
// the terminal's bytes collected, files kept in a map, a fixed clock.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace placegen {

struct MemoryFile {
  std::string content;
  bool readOnly = false;
  bool isDirectory = false;
  // The write-out that fails (1 = the first), with the error and how many
  // bytes it still stores; 0 = none fails.
  int failingWrite = 0;
  int writeError = 0;
  std::size_t storedOnFailure = 0;
  int truncateError = 0;  // the cut fails with this and leaves the content
  // No ordinary file (a terminal, a pipe): the cut leaves it as it is and
  // succeeds.
  bool ordinary = true;
  int closeError = 0;
};

class MemoryPlatform : public Platform {
 public:
  bool stdinConsole = true;
  bool stdoutConsole = true;
  bool stdoutPipe = false;  // a redirected standard output is a pipe
  TerminalKind kind = TerminalKind::Vt;
  ScreenSize size{25, 80};
  std::deque<KeyCode> keys;  // for a console standard input
  // The sizes the window takes, one as each key::kScreenChanged is read.
  std::deque<ScreenSize> resizes;
  std::string input;  // for a redirected one
  std::size_t inputPosition = 0;
  std::string output;    // redirected standard output
  std::string terminal;  // everything sent to the terminal
  TimeOfDay clock{12, 34, 56, 53};
  std::map<std::string, MemoryFile> files;
  int openError = 0;  // forced failure of every open
  std::size_t flushes = 0;
  // What had gone out when each key or input byte was read: the length of
  // the redirected output up to its last flush, and of the terminal's bytes.
  // Whoever reads our output sees that much while we wait.
  std::vector<std::size_t> flushedOutputAtRead;
  std::vector<std::size_t> terminalAtRead;
  std::size_t writeOuts = 0;
  CursorShape shape = CursorShape::Default;
  bool restored = false;
  int labelLineRow = -1;
  // The terminal came back after a stop: told once by takeTerminalReturn;
  // set as the next key::kScreenChanged is read when returnAtScreenChange is.
  bool returned = false;
  bool returnAtScreenChange = false;
  // Called when the queued keys or input bytes run out, before the end of
  // input is read.
  std::function<void()> whenKeysRunOut;

  bool stdinIsConsole() const override { return stdinConsole; }
  bool stdoutIsConsole() const override { return stdoutConsole; }
  bool hasScreen() const override { return stdinConsole || stdoutConsole; }
  bool stdoutIsPipe() const override { return stdoutPipe; }
  int readInputByte() override;
  void writeOutput(std::string_view bytes) override { output += bytes; }
  void flushOutput() override {
    ++flushes;
    flushedOutput_ = output.size();
  }
  void writeTerminal(std::string_view bytes) override { terminal += bytes; }
  ScreenSize screenSize() override { return size; }
  TerminalKind terminalKind() const override { return kind; }
  bool terminalUsesUtf8() const override { return true; }
  KeyCode readKey() override;
  // A break asked from outside goes with the keys typed ahead.
  void discardTypeAhead() override {
    if (request == OutsideRequest::Break) request = OutsideRequest::None;
  }
  void setCursorShape(CursorShape newShape) override { shape = newShape; }
  void pauseBriefly() override {}
  void restoreConsole() override { restored = true; }
  void setLabelLineRow(int row) override { labelLineRow = row; }
  bool takeTerminalReturn() override {
    const bool was = returned;
    returned = false;
    return was;
  }

  int openExistingForWriting(const char* name, FileHandle& handle) override;
  int createFile(const char* name) override;
  int truncateFile(FileHandle handle) override;
  int writeFile(FileHandle handle, const char* bytes, std::size_t count,
                std::size_t& stored) override;
  int closeFile(FileHandle handle) override;
  TimeOfDay localTimeOfDay() override { return clock; }
  OutsideRequest request = OutsideRequest::None;
  OutsideRequest outsideRequest() override { return request; }

  // Queues the bytes of text as keys (console input) or input bytes.
  void type(std::string_view text);

 private:
  std::map<FileHandle, std::string> handles_;
  std::size_t flushedOutput_ = 0;

  void noteRead();
  FileHandle nextHandle_ = 3;
};

}  // namespace placegen
