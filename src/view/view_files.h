// The files placegen-view reads and writes, through the standard library
// (and, to remove a temporary file when a signal ends the run, the system's
// unlink).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "values/outcome.h"

namespace placegen::view {

// The path that names standard output.
inline constexpr std::string_view kStandardOutputPath = "-";

// Reads an open file to its end in blocks, handing each to take, which
// returns false to stop early; fails with the reason the file could not be
// read. A file of any size is read with one block in memory.
Outcome<> readFileInBlocks(std::FILE* file,
                           const std::function<bool(std::string_view block)>& take);

// Whether two open files are one and the same plain file (standard output
// redirected into the list file, say).
bool sameOpenFile(std::FILE* first, std::FILE* second);

// An output (a picture or a scene) on its way into its file: written into
// a temporary file beside the path, renamed over it once complete, so that
// the path never holds a part of one. A path that names a device, a pipe or a folder is written
// directly, and the path "-" is standard output. Replacing a file keeps its
// permissions; through a symbolic link the file it names is replaced (also
// one still to be made) and the link stays.
//
// While a temporary file exists, every signal that ends the process (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, the timers', the users', the crashes') removes it
// before it ends the process as it would have (one that was ignored at start
// stays ignored). SIGXFSZ is ignored from the opening on, so that a file
// beyond the size limit is a failure to write ("File too large").
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // abandons an output not committed

  // Opens the file (or the temporary file); each step fails with the
  // reason, the first failure of a write also at every later step.
  Outcome<> open(const std::string& path);
  Outcome<> write(std::string_view bytes);
  // Completes the file and renames it into place.
  Outcome<> commit();
  // Closes and removes the temporary file; the path stays as it was.
  void abandon();

 private:
  Outcome<> outcome() const;

  std::string path_;       // where the output goes
  std::string temporary_;  // empty when written directly
  std::FILE* file_ = nullptr;
  bool toStandardOutput_ = false;
  std::string failure_;  // the first failure of a write
};

}  // namespace placegen::view
