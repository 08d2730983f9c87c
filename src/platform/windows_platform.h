// The platform on Windows: the Console API for the keyboard and the screen,
// Win32 handles for the redirected standard streams and the list file,
// GetLocalTime for the clock. Only a Windows build compiles it.
#pragma once

#ifdef _WIN32

#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace placegen {

// The key code of one key press as the console reports it: its virtual-key
// code, the modifier state (dwControlKeyState) and its character as a byte of
// the console's input code page, or -1 when it has none. No key at all for a
// lone modifier or lock key (Shift, Ctrl, Alt, Caps Lock and the like).
std::optional<KeyCode> consoleKeyCode(unsigned virtualKey, unsigned long controlState,
                                      int characterByte);

// The errno value (or device number of platform.h) a Windows error code is
// reported as.
int errnoFromWindowsError(unsigned long error);

class WindowsPlatform final : public Platform {
 public:
  WindowsPlatform();
  ~WindowsPlatform() override;
  WindowsPlatform(const WindowsPlatform&) = delete;
  WindowsPlatform& operator=(const WindowsPlatform&) = delete;

  bool stdinIsConsole() const override { return stdinConsole_; }
  bool stdoutIsConsole() const override { return stdoutConsole_; }
  bool hasScreen() const override { return terminal_ != nullptr; }

  int readInputByte() override;
  void writeOutput(std::string_view bytes) override;
  void flushOutput() override;

  void writeTerminal(std::string_view bytes) override;
  ScreenSize screenSize() override;
  // The screen's UTF-8 glyphs are turned into UTF-16 here.
  bool terminalUsesUtf8() const override { return true; }
  KeyCode readKey() override;
  bool keyWaiting() override;
  void discardTypeAhead() override;
  void setCursorShape(CursorShape shape) override;
  void pauseBriefly() override;
  void restoreConsole() override;

  int openExistingForWriting(const char* name, FileHandle& handle) override;
  int createFile(const char* name) override;
  int truncateFile(FileHandle handle) override;
  int writeFile(FileHandle handle, const char* bytes, std::size_t count,
                std::size_t& stored) override;
  int closeFile(FileHandle handle) override;

  TimeOfDay localTimeOfDay() override;
  OutsideRequest outsideRequest() override;

 private:
  // Where the screen's control sequences stand between two writes.
  enum class ParseState { Text, Escape, Sequence };

  void sendOutput();
  std::optional<KeyCode> keyOfRecord(const void* record) const;
  void takeEscapeByte(unsigned char byte);
  void takeSequenceByte(unsigned char byte);
  void takeTextByte(unsigned char byte);
  void writeWide(const wchar_t* text, unsigned long length);
  void flushText();
  void addCodePoint(unsigned codePoint);
  void doSequence(unsigned char final);
  void doLineFeed();

  void* input_ = nullptr;     // standard input's handle
  void* output_ = nullptr;    // standard output's handle
  void* terminal_ = nullptr;  // the console screen buffer the screen goes to
  bool ownTerminal_ = false;
  bool stdinConsole_ = false;
  bool stdoutConsole_ = false;
  bool restored_ = false;
  unsigned inputCodePage_ = 0;
  CursorShape shownShape_ = CursorShape::Default;
  // Repeats of the last key still to hand out (a held-down key).
  unsigned repeatsLeft_ = 0;
  KeyCode repeatedKey_ = 0;

  // Redirected standard input is read in blocks, standard output buffered.
  std::unique_ptr<char[]> inputBlock_;
  std::size_t inputStart_ = 0;
  std::size_t inputEnd_ = 0;
  bool inputEnded_ = false;
  std::string outputBuffer_;

  // The screen's bytes being turned into console calls.
  ParseState parseState_ = ParseState::Text;
  int parameters_[2] = {0, 0};
  int parameterCount_ = 0;
  unsigned utf8CodePoint_ = 0;
  int utf8BytesLeft_ = 0;
  bool hasRegion_ = false;  // a scrolling region is set (window rows regionTop_ to regionBottom_)
  int regionTop_ = 0;
  int regionBottom_ = 0;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  wchar_t text_[512] = {};
  unsigned long textLength_ = 0;
};

}  // namespace placegen

#endif  // _WIN32
