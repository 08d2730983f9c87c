// The floor a whole placegen run is measured against: the same input and
// output work with none of the computing. It reads its standard input to the
// end in 64 KiB blocks, writes the bytes of a list file (taken from a file)
// to the output file in 512-byte blocks, the way the list file stores them,
// and writes to standard output the transcript placegen would write for the
// same answers: each answer line after its question and "? ", ended by 13 10.
//
//   floor_blocks LIST_BYTES OUTPUT < answers > transcript
//
// Run it from the same kind of pipe as placegen; the time placegen takes
// beyond this one is the cost of its own work.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kInputBlock = 64 * 1024;
constexpr std::size_t kListBlock = 512;
constexpr std::size_t kOutputFlushAt = 64 * 1024;

// The questions of a batch and its closing question, in the order asked.
constexpr std::array<std::string_view, 9> kQuestions = {
    "Center X: ",      "Center Y: ",        "Center Z: ",
    "X Radius: ",      "Y Radius: ",        "Z Radius: ",
    "Derelict Type: ", "Derelict Number: ", "Add more derelicts (y/n)"};

bool writeAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// The list bytes, mapped rather than read: placegen has no such work, so the
// floor keeps it to the page mapping.
struct ListBytes {
  const char* data = nullptr;
  std::size_t size = 0;
};

bool mapWhole(const char* name, ListBytes& bytes) {
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  bytes.size = known ? static_cast<std::size_t>(status.st_size) : 0;
  if (known && bytes.size > 0) {
    void* mapped = ::mmap(nullptr, bytes.size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    bytes.data = mapped == MAP_FAILED ? nullptr : static_cast<const char*>(mapped);
  }
  ::close(fd);
  return known && (bytes.size == 0 || bytes.data != nullptr);
}

// Opened as placegen opens its list file: an existing file is kept until the
// first write-out cuts it.
bool writeInBlocks(const char* name, const ListBytes& content) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool good = ::ftruncate(fd, 0) == 0;
  for (std::size_t at = 0; good && at < content.size; at += kListBlock) {
    const std::size_t count = content.size - at < kListBlock ? content.size - at : kListBlock;
    good = writeAll(fd, content.data + at, count);
  }
  return ::close(fd) == 0 && good;
}

// The transcript, built as the answers come in and sent in 64 KiB pieces. A
// line end is CR, LF or CR LF, as placegen reads it.
struct Transcript {
  std::string pending;
  std::size_t question = 0;
  bool atLineStart = true;
  bool afterCarriageReturn = false;
};

void flushTranscript(Transcript& transcript) {
  writeAll(STDOUT_FILENO, transcript.pending.data(), transcript.pending.size());
  transcript.pending.clear();
}

void takeAnswerByte(Transcript& transcript, char byte) {
  const bool lineFeedOfPair = byte == '\n' && transcript.afterCarriageReturn;
  transcript.afterCarriageReturn = byte == '\r';
  if (lineFeedOfPair) return;
  if (transcript.atLineStart) {
    transcript.pending += kQuestions[transcript.question];
    transcript.pending += "? ";
    transcript.question = (transcript.question + 1) % kQuestions.size();
    transcript.atLineStart = false;
  }
  if (byte == '\r' || byte == '\n') {
    transcript.pending += "\r\n";
    transcript.atLineStart = true;
    if (transcript.pending.size() >= kOutputFlushAt) flushTranscript(transcript);
  } else {
    transcript.pending += byte;
  }
}

void echoAnswers(Transcript& transcript) {
  char block[kInputBlock];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) takeAnswerByte(transcript, block[i]);
  }
  flushTranscript(transcript);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: floor_blocks LIST_BYTES OUTPUT < answers > transcript\n", stderr);
    return 2;
  }
  ListBytes content;
  if (!mapWhole(argv[1], content)) {
    std::perror(argv[1]);
    return 1;
  }
  Transcript transcript;
  transcript.pending.reserve(kOutputFlushAt + 512);
  echoAnswers(transcript);
  if (!writeInBlocks(argv[2], content)) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
