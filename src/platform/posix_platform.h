// The platform on a POSIX system: termios for the raw keyboard, VT/xterm
// control sequences for the screen, plain file descriptors for the rest.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/posix_streams.h"
#include "platform/redirected_streams.h"
#include "values/terminal_keys.h"

namespace placegen {

class PosixPlatform final : public Platform {
 public:
  PosixPlatform();
  ~PosixPlatform() override;
  PosixPlatform(const PosixPlatform&) = delete;
  PosixPlatform& operator=(const PosixPlatform&) = delete;

  bool stdinIsConsole() const override { return stdinTerminal_; }
  bool stdoutIsConsole() const override { return stdoutTerminal_; }
  bool hasScreen() const override { return terminalFd_ >= 0; }
  bool stdoutIsPipe() const override { return stdoutPipe_; }

  int readInputByte() override { return streams_.readByte(); }
  void writeOutput(std::string_view bytes) override { streams_.write(bytes); }
  void flushOutput() override { streams_.flush(); }

  void writeTerminal(std::string_view bytes) override;
  ScreenSize screenSize() override;
  TerminalKind terminalKind() const override {
    return dumb_ ? TerminalKind::Dumb : TerminalKind::Vt;
  }
  bool terminalUsesUtf8() const override { return utf8_; }
  KeyCode readKey() override;
  void discardTypeAhead() override;
  void setCursorShape(CursorShape shape) override;
  void pauseBriefly() override;
  void restoreConsole() override;
  void setLabelLineRow(int row) override;
  bool takeTerminalReturn() override;

  int openExistingForWriting(const char* name, FileHandle& handle) override;
  int createFile(const char* name) override;
  int truncateFile(FileHandle handle) override;
  int writeFile(FileHandle handle, const char* bytes, std::size_t count,
                std::size_t& stored) override;
  int closeFile(FileHandle handle) override;

  TimeOfDay localTimeOfDay() override;
  OutsideRequest outsideRequest() override;

  // After a termination signal ended the run in order: the process ends by
  // that same signal, as Unix tools do.
  void endBySignalIfAsked();

 private:
  KeyCode fillKeys(int timeoutMs);
  void sendStartModes();
  void sendEndModes();
  void askCursorShape();
  void takeShapeReport();
  void handBackShape();
  std::string_view shapeSequence(CursorShape shape) const;
  bool holdTerminal();
  void takeTerminalAgain();

  bool stdinTerminal_ = false;
  bool stdoutTerminal_ = false;
  bool stdoutPipe_ = false;
  bool dumb_ = false;
  bool utf8_ = false;
  bool linuxConsole_ = false;
  int terminalFd_ = -1;  // where the screen's bytes go
  bool ownTerminalFd_ = false;
  bool rawMode_ = false;
  bool rawRefused_ = false;  // standard input is a terminal, but not raw
  bool restored_ = false;
  bool keypadApplication_ = false;
  bool terminalReturned_ = false;  // taken again after a stop, not yet told
  bool insideTmux_ = false;
  bool insideGnuScreen_ = false;
  bool applicationKeypad_ = false;  // tmux's keypad Enter is 10 in numeric mode
  bool kitty_ = false;              // its own configured shape is given back as DECSCUSR 0
  CursorShape shownShape_ = CursorShape::Default;
  std::string foundShape_;  // DECSCUSR for the shape the terminal reported, or empty
  KeyDecoder decoder_;
  posix::StandardStreams standardStreams_;
  RedirectedStreams streams_{standardStreams_};
  ScreenSize size_{};
};

}  // namespace placegen
