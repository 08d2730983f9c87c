// The platform on Windows: the Console API for the keyboard and the screen,
// Win32 handles for the redirected standard streams and the list file,
// GetLocalTime for the clock.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/platform.h"
#include "platform/redirected_streams.h"
#include "platform/windows_console_writer.h"
#include "platform/windows_streams.h"

namespace placegen {

class WindowsPlatform final : public Platform {
 public:
  WindowsPlatform();
  ~WindowsPlatform() override;
  WindowsPlatform(const WindowsPlatform&) = delete;
  WindowsPlatform& operator=(const WindowsPlatform&) = delete;

  bool stdinIsConsole() const override { return stdinConsole_; }
  bool stdoutIsConsole() const override { return stdoutConsole_; }
  bool hasScreen() const override { return terminal_ != nullptr; }
  bool stdoutIsPipe() const override { return stdoutPipe_; }

  int readInputByte() override { return streams_.readByte(); }
  void writeOutput(std::string_view bytes) override { streams_.write(bytes); }
  void flushOutput() override { streams_.flush(); }

  void writeTerminal(std::string_view bytes) override;
  ScreenSize screenSize() override;
  TerminalKind terminalKind() const override { return TerminalKind::WindowsConsole; }
  // The screen's UTF-8 glyphs are turned into UTF-16 here.
  bool terminalUsesUtf8() const override { return true; }
  KeyCode readKey() override;
  void discardTypeAhead() override;
  void setCursorShape(CursorShape shape) override;
  void pauseBriefly() override;
  void restoreConsole() override;
  // A Windows console is never stopped, and its crash filter puts back only
  // the console's settings.
  void setLabelLineRow(int) override {}

  int openExistingForWriting(const char* name, FileHandle& handle) override;
  int createFile(const char* name) override;
  int truncateFile(FileHandle handle) override;
  int writeFile(FileHandle handle, const char* bytes, std::size_t count,
                std::size_t& stored) override;
  int closeFile(FileHandle handle) override;

  TimeOfDay localTimeOfDay() override;
  OutsideRequest outsideRequest() override;

 private:
  HANDLE input_ = nullptr;     // standard input's handle
  HANDLE terminal_ = nullptr;  // the console screen buffer the screen goes to
  bool ownTerminal_ = false;
  bool stdinConsole_ = false;
  bool stdoutConsole_ = false;
  bool stdoutPipe_ = false;
  bool restored_ = false;
  UINT inputCodePage_ = 0;
  CursorShape shownShape_ = CursorShape::Default;
  // Repeats of the last key still to hand out (a held-down key).
  unsigned repeatsLeft_ = 0;
  KeyCode repeatedKey_ = 0;
  windows::StandardStreams standardStreams_;
  RedirectedStreams streams_{standardStreams_};
  // Held in place: a start that finds no memory still has its console.
  std::optional<ConsoleWriter> writer_;
};

}  // namespace placegen
