// Every contact with the operating system goes through this interface. The
// program runs on the POSIX platform (posix_platform.h) or the Windows one
// (windows_platform.h), whichever the build is for (system_platform.h); the
// tests replace it with an in-memory one.
#pragma once

#include <cstddef>
#include <string_view>

#include "values/key_codes.h"
#include "values/time_of_day.h"

namespace placegen {

struct ScreenSize {
  int rows;
  int columns;
};

// An open file; -1 when none.
using FileHandle = int;

// What a signal from outside asks of the run.
enum class OutsideRequest { None, Break, Terminate };

// Device conditions that errno has no number for. A platform that can tell
// them apart returns these from its file operations; they lie above every
// errno value.
inline constexpr int kErrorDiskNotReady = 0x10001;    // no medium in the drive
inline constexpr int kErrorDeviceFault = 0x10002;     // the device reports a write fault
inline constexpr int kErrorDiskMediaError = 0x10003;  // the drive cannot identify the medium

// What the terminal takes.
enum class TerminalKind {
  // VT/xterm control sequences, absolute and relative; at the last column
  // the terminal waits for the next byte before it wraps.
  Vt,
  // The Windows console, through the console writer: it wraps at once, and
  // while standard output is redirected the echo keeps to the grid.
  WindowsConsole,
  // Nothing but text, CR, LF, BS and the bell (TERM dumb or unset).
  Dumb,
};

// Cursor shapes the answer line uses.
enum class CursorShape { Normal, HalfBlock, Default };

class Platform {
 public:
  virtual ~Platform() = default;

  // Standard streams, as found once at start-up.
  virtual bool stdinIsConsole() const = 0;
  virtual bool stdoutIsConsole() const = 0;
  // Whether there is a terminal to show anything on (either stream is one).
  virtual bool hasScreen() const = 0;
  // A redirected standard output is a pipe: its reader (cat, tee) most
  // likely shows it on the same terminal, a file never does.
  virtual bool stdoutIsPipe() const = 0;

  // Redirected standard input: the next byte, or -1 at its end.
  virtual int readInputByte() = 0;
  // Redirected standard output: buffered until flushOutput.
  virtual void writeOutput(std::string_view bytes) = 0;
  virtual void flushOutput() = 0;

  // The terminal: control sequences and text, sent as given.
  virtual void writeTerminal(std::string_view bytes) = 0;
  virtual ScreenSize screenSize() = 0;
  virtual TerminalKind terminalKind() const = 0;
  // Whether the terminal shows UTF-8 (else only ASCII is shown as it is).
  virtual bool terminalUsesUtf8() const = 0;
  // Blocks for the next key, decoded; key::kEndOfInput if the terminal is
  // gone, key::kInputFailed if the wait for it fails.
  virtual KeyCode readKey() = 0;
  // Discards the keys typed ahead, and a break asked from outside with them:
  // at the keyboard, that is a break key typed.
  virtual void discardTypeAhead() = 0;
  virtual void setCursorShape(CursorShape shape) = 0;
  // A short pause before waiting for a key at the end of a run.
  virtual void pauseBriefly() = 0;
  // Puts the terminal back as it was found (modes, cursor shape).
  virtual void restoreConsole() = 0;
  // The row (0-based) of the label line while it is shown, else -1: a stop
  // or a crash that gives the terminal back blanks it, as every ending does.
  virtual void setLabelLineRow(int row) = 0;
  // Whether the terminal came back to the run after a stop (fg) since the
  // last call: what was shown then is the shell's, not the run's.
  virtual bool takeTerminalReturn() { return false; }

  // Files. Each returns 0, the platform's error number (errno) or one of the
  // device numbers above.
  virtual int openExistingForWriting(const char* name, FileHandle& handle) = 0;
  virtual int createFile(const char* name) = 0;  // creates an ordinary file and closes it
  // Cuts the file to zero length. What is no ordinary file (a terminal, a
  // pipe, a device) has no content to cut: 0, and it is left as it is.
  virtual int truncateFile(FileHandle handle) = 0;
  virtual int writeFile(FileHandle handle, const char* bytes, std::size_t count,
                        std::size_t& stored) = 0;
  virtual int closeFile(FileHandle handle) = 0;

  // Clock.
  virtual TimeOfDay localTimeOfDay() = 0;

  // A request from outside that arrived since start-up (it stays set).
  virtual OutsideRequest outsideRequest() = 0;
};

}  // namespace placegen
