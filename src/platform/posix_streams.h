// Redirected standard input and output on a POSIX system: the raw calls
// under RedirectedStreams.
#pragma once

#include "platform/redirected_streams.h"

namespace placegen::posix {

// A standard stream closed by whoever started us would otherwise be taken
// over by the first descriptor the run opens (the wake-up pipe, derelout.txt):
// input read from the pipe, the transcript written into the file. Each closed
// one is put on /dev/null, which reads as an empty input and swallows output.
void reopenClosedStandardStreams();

class StandardStreams final : public RawStreams {
 public:
  RawRead read(char* bytes, std::size_t count) override;
  void write(std::string_view bytes) override;
  void seekBack(std::size_t count) override;
  bool outsideRequestPending() override;
};

}  // namespace placegen::posix
