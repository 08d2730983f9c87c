// Redirected standard input and output on Windows: the raw calls under
// RedirectedStreams, on the handles rather than stdio, so that the bytes go
// as given, with no line end translation.
#pragma once

#include <windows.h>

#include "platform/redirected_streams.h"

namespace placegen::windows {

// All of the bytes, in chunks of at most kWriteChunk; a vanished reader (a
// closed pipe) loses them: nothing to save.
void writeAll(HANDLE handle, std::string_view bytes);

class StandardStreams final : public RawStreams {
 public:
  RawRead read(char* bytes, std::size_t count) override;
  void write(std::string_view bytes) override;
  void seekBack(std::size_t count) override;
  bool outsideRequestPending() override;

  HANDLE input = nullptr;
  HANDLE output = nullptr;
};

}  // namespace placegen::windows
