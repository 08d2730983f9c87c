#include "view/view_files.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace placegen::view {

namespace {

constexpr std::size_t kReadBlock = 1 << 20;
// As many links as POSIX systems follow in a path before they give up.
constexpr int kMostLinkHops = 40;

std::string systemReason() {
  return std::strerror(errno);
}

// A name beside path that no other run picks at the same time.
std::string temporaryPathFor(const std::string& path) {
  std::random_device source;
  std::array<char, 16> suffix{};
  std::snprintf(suffix.data(), suffix.size(), "%08x", static_cast<unsigned>(source()));
  return path + "." + suffix.data() + ".tmp";
}

// The temporary file a signal must remove, in storage of its own: the
// handler only reads it and calls unlink, which is safe in a handler.
constexpr std::size_t kLongestTemporaryPath = 4096;
std::array<char, kLongestTemporaryPath> temporaryToRemove{};
volatile std::sig_atomic_t temporaryExists = 0;

// Every signal whose default action ends the process, as placegen knows
// them: the requests to end (from a terminal, kill or a timer), and the
// crashes, after which a temporary file must not stay either. SIGXFSZ, a
// file grown beyond its limit, is ignored instead, as placegen does: the
// write then fails (EFBIG) and is reported.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGABRT, SIGSEGV, SIGFPE,  SIGILL,
#ifdef SIGBREAK
    SIGBREAK,
#endif
#ifndef _WIN32
    SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
    SIGPROF,   SIGXCPU, SIGPIPE, SIGBUS,  SIGTRAP, SIGSYS,
#ifdef SIGIO
    SIGIO,
#elif defined(SIGPOLL)
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#endif
};

extern "C" void removeTemporaryAndEnd(int signalNumber) {
  if (temporaryExists != 0) {
#ifdef _WIN32
    _unlink(temporaryToRemove.data());
#else
    unlink(temporaryToRemove.data());
#endif
  }
  // The signal's own action ends the process, with its status; a crash
  // ends it when the handler returns to the instruction that failed.
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Once per run; a signal ignored at start (nohup) stays ignored.
void watchEndingSignals() {
  static bool watching = false;
  if (watching) return;
  watching = true;
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  for (const int signalNumber : kEndingSignals) {
    if (std::signal(signalNumber, removeTemporaryAndEnd) == SIG_IGN) {
      std::signal(signalNumber, SIG_IGN);
    }
  }
}

// Where a path leads through its symbolic links, or the reason it leads
// nowhere (a loop).
Outcome<std::filesystem::path> followLinks(std::filesystem::path target) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (int hop = 0; fs::is_symlink(fs::symlink_status(target, error)); ++hop) {
    if (hop == kMostLinkHops) return Failure{std::strerror(ELOOP)};
    const fs::path named = fs::read_symlink(target, error);
    if (error) return Failure{error.message()};
    target = named.is_relative() ? target.parent_path() / named : named;
  }
  return target;
}

// Windows' C library turns each LF written to a text stream into CR LF, and
// standard output starts as one: it gets the bytes a file gets.
void useBinaryStandardOutput() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace

Outcome<> readFileInBlocks(std::FILE* file,
                           const std::function<bool(std::string_view block)>& take) {
  std::string block(kReadBlock, '\0');
  std::size_t got = 0;
  bool going = true;
  while (going && (got = std::fread(block.data(), 1, block.size(), file)) > 0) {
    going = take(std::string_view(block.data(), got));
  }
  if (going && std::ferror(file) != 0) return Failure{systemReason()};
  return Done{};
}

bool sameOpenFile(std::FILE* first, std::FILE* second) {
#ifdef _WIN32
  // A file is told by its volume and its index on it.
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  const auto handle = [](std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  };
  return GetFileType(handle(first)) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(handle(first), &a) != 0 &&
         GetFileInformationByHandle(handle(second), &b) != 0 &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
#else
  // A file is told by its device and its inode.
  struct stat a {};
  struct stat b {};
  return fstat(fileno(first), &a) == 0 && fstat(fileno(second), &b) == 0 && S_ISREG(a.st_mode) &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
}

OutputFile::~OutputFile() {
  abandon();
}

Outcome<> OutputFile::open(const std::string& path) {
  namespace fs = std::filesystem;
  path_ = path;
  watchEndingSignals();
  if (path == kStandardOutputPath) {
    useBinaryStandardOutput();
    toStandardOutput_ = true;
    return Done{};
  }
  std::error_code error;
  const Outcome<fs::path> followed = followLinks(path);
  if (!followed) return Failure{followed.failure()};
  const fs::path& target = *followed;
  const fs::file_status status = fs::status(target, error);
  // A device, a pipe or a folder takes the bytes where it is, or refuses
  // them: a rename would put a plain file in its place.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return Failure{systemReason()};
    return Done{};
  }
  path_ = target.string();
  // Named before the file is made, so that nothing that fails after it
  // (memory running out too) leaves the file unknown to abandon.
  temporary_ = temporaryPathFor(path_);
  if (temporary_.size() >= kLongestTemporaryPath) {
    temporary_.clear();
    return Failure{std::strerror(ENAMETOOLONG)};
  }
  std::memcpy(temporaryToRemove.data(), temporary_.c_str(), temporary_.size() + 1);
  temporaryExists = 1;
  file_ = std::fopen(temporary_.c_str(), "wb");
  if (file_ == nullptr) {
    Failure failure{systemReason()};
    temporary_.clear();
    temporaryExists = 0;
    return failure;
  }
  // A file replaced keeps the permissions it had.
  if (fs::is_regular_file(status)) fs::permissions(temporary_, status.permissions(), error);
  return Done{};
}

Outcome<> OutputFile::write(std::string_view bytes) {
  std::FILE* file = toStandardOutput_ ? stdout : file_;
  if (failure_.empty() && file != nullptr &&
      std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    failure_ = systemReason();
  }
  return outcome();
}

Outcome<> OutputFile::commit() {
  if (toStandardOutput_) {
    if (failure_.empty() && std::fflush(stdout) != 0) failure_ = systemReason();
    return outcome();
  }
  if (file_ != nullptr) {
    if (failure_.empty() && std::fflush(file_) != 0) failure_ = systemReason();
    if (std::fclose(file_) != 0 && failure_.empty()) failure_ = systemReason();
    file_ = nullptr;
  }
  if (failure_.empty() && !temporary_.empty()) {
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error) failure_ = error.message();
  }
  if (!failure_.empty()) {
    abandon();
  } else {
    temporary_.clear();
    temporaryExists = 0;
  }
  return outcome();
}

Outcome<> OutputFile::outcome() const {
  if (!failure_.empty()) return Failure{failure_};
  return Done{};
}

void OutputFile::abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
    temporaryExists = 0;
  }
}

}  // namespace placegen::view
