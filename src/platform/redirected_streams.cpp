#include "platform/redirected_streams.h"

#include <algorithm>
#include <cstring>

#include "values/key_codes.h"

namespace placegen {

int RedirectedStreams::readByte() {
  while (inputStart_ == inputEnd_) {
    if (inputEnded_) return key::kEndOfInput;
    if (raw_.outsideRequestPending()) return key::kOutsideRequest;
    // Whoever drives the run through pipes sees everything before it waits.
    sendOutput();
    // Left unfilled: a read fills what is used, and clearing the whole block
    // would touch every page of it for a few answers.
    if (!input_) input_ = std::make_unique_for_overwrite<char[]>(kInputBlockSize);
    const RawRead got = raw_.read(input_.get(), kInputBlockSize);
    if (got.kind == RawRead::Kind::Interrupted) continue;
    if (got.kind == RawRead::Kind::Failed) return key::kInputFailed;
    if (got.kind == RawRead::Kind::Ended) {
      inputEnded_ = true;
      return key::kEndOfInput;
    }
    inputStart_ = 0;
    inputEnd_ = got.count;
  }
  return static_cast<unsigned char>(input_[inputStart_++]);
}

void RedirectedStreams::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t part = std::min(bytes.size(), output_.size() - outputSize_);
    std::memcpy(output_.data() + outputSize_, bytes.data(), part);
    outputSize_ += part;
    bytes.remove_prefix(part);
    if (outputSize_ == output_.size()) sendOutput();
  }
}

// While answers read ahead still wait in the input block, the run does not
// wait for its driver, so nobody is held up by output kept back: it goes
// with the next wait for input, at 64 KiB, or at the end. A scripted run
// then writes its transcript in a few large writes, not one per answer.
void RedirectedStreams::flush() {
  if (inputStart_ < inputEnd_) return;
  sendOutput();
}

void RedirectedStreams::sendOutput() {
  if (outputSize_ == 0) return;
  raw_.write(std::string_view(output_.data(), outputSize_));
  outputSize_ = 0;
}

// Like stdio. The line feed of the last answer's CR LF belongs to that answer.
void RedirectedStreams::handBackReadAhead() {
  if (inputStart_ > 0 && inputEnd_ > inputStart_ && input_[inputStart_ - 1] == '\r' &&
      input_[inputStart_] == '\n') {
    ++inputStart_;
  }
  if (inputEnd_ > inputStart_) {
    raw_.seekBack(inputEnd_ - inputStart_);
    inputStart_ = inputEnd_;
  }
}

}  // namespace placegen
