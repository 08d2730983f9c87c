// Redirected standard input and output, the same on every system: input is
// read in blocks and handed out a byte at a time, output gathered and sent in
// few large writes. The system's own read, write and seek calls come in
// through RawStreams.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace placegen {

inline constexpr std::size_t kInputBlockSize = 64 * 1024;
inline constexpr std::size_t kOutputFlushAt = 64 * 1024;

// The outcome of one raw read.
struct RawRead {
  enum class Kind { Bytes, Interrupted, Ended, Failed };
  Kind kind = Kind::Ended;
  std::size_t count = 0;  // with Bytes: how many, at least 1
};

// One system's calls on its standard streams.
class RawStreams {
 public:
  virtual ~RawStreams() = default;
  // Waits for and reads at most count bytes of standard input. Interrupted
  // when a signal or an outside request cut the wait short; Ended at the end
  // of the input or when it cannot be read at all (a folder); Failed when
  // the wait for it fails.
  virtual RawRead read(char* bytes, std::size_t count) = 0;
  // All of the bytes to standard output; a vanished reader loses them.
  virtual void write(std::string_view bytes) = 0;
  // Moves standard input's position back by count bytes, where it can.
  virtual void seekBack(std::size_t count) = 0;
  // A request from outside (a signal, a break) has come.
  virtual bool outsideRequestPending() = 0;
};

class RedirectedStreams {
 public:
  explicit RedirectedStreams(RawStreams& raw) : raw_(raw) {}

  // The next input byte; key::kEndOfInput at the end, key::kOutsideRequest
  // when a request from outside cut the wait short, key::kInputFailed when
  // the wait failed.
  int readByte();
  // Gathered; sent at 64 KiB, when the input is waited for, or by flush.
  // Needs no memory: the run's endings write their reports through it
  // when none is left.
  void write(std::string_view bytes);
  // Sends what was gathered, unless answers read ahead still wait.
  void flush();
  // Sends what was gathered, now.
  void sendOutput();
  // Gives back what was read ahead of the last byte used, so that a seekable
  // input goes on where the run stopped.
  void handBackReadAhead();

 private:
  RawStreams& raw_;
  std::unique_ptr<char[]> input_;
  std::size_t inputStart_ = 0;
  std::size_t inputEnd_ = 0;
  bool inputEnded_ = false;
  // Left unfilled, like the input block; outputSize_ bytes of it are held.
  std::array<char, kOutputFlushAt> output_;
  std::size_t outputSize_ = 0;
};

}  // namespace placegen
