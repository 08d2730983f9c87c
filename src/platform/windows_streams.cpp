#include "platform/windows_streams.h"

#include <algorithm>

#include "platform/windows_control.h"
#include "platform/windows_files.h"

namespace placegen::windows {

void writeAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto part = static_cast<DWORD>(std::min(bytes.size(), kWriteChunk));
    if (!WriteFile(handle, bytes.data(), part, &written, nullptr) || written == 0) return;
    bytes.remove_prefix(written);
  }
}

RawRead StandardStreams::read(char* bytes, std::size_t count) {
  DWORD got = 0;
  if (!ReadFile(input, bytes, static_cast<DWORD>(count), &got, nullptr)) {
    // Cancelled by the control handler; else the writer closed its end of
    // the pipe, or the input cannot be read.
    if (GetLastError() == ERROR_OPERATION_ABORTED) return {RawRead::Kind::Interrupted, 0};
    return {RawRead::Kind::Ended, 0};
  }
  if (got == 0) return {RawRead::Kind::Ended, 0};
  return {RawRead::Kind::Bytes, got};
}

void StandardStreams::write(std::string_view bytes) {
  writeAll(output, bytes);
}

void StandardStreams::seekBack(std::size_t count) {
  LARGE_INTEGER back{};
  back.QuadPart = -static_cast<LONGLONG>(count);
  SetFilePointerEx(input, back, nullptr, FILE_CURRENT);
}

// Redirected input means the break keys are no keys: they ask the run to stop.
bool StandardStreams::outsideRequestPending() {
  return outsideRequest(false) != OutsideRequest::None;
}

}  // namespace placegen::windows
