#include "view/view_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "values/utf8.h"
#include "view/list/list_reading.h"
#include "view/picture/list_picture.h"
#include "view/view_files.h"

namespace placegen::view {

namespace {

// The usage text, its lists of formats as the table has them.
std::string usageText() {
  return "usage: placegen-view [FILE] [-o OUT] [--instances|--nodes] [--format " +
         formatNames("|", "|") +
         "]\n"
         "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
         "a front and a side view, as one SVG picture OUT (default derelout.svg), or\n"
         "writes them as a glTF 2.0 scene for 3-D tools (OUT.gltf, or binary OUT.glb),\n"
         "or as a page that shows them in 3-D in a web browser (OUT.html).\n"
         "  -o OUT         the output file; - writes it to standard output; its\n"
         "                 extension (" +
         formatExtensions(", ", ", ") +
         ") chooses the format\n"
         "  --format NAME  " +
         formatNames(", ", " or ") +
         ", whatever OUT is named\n"
         "  --instances    a scene's objects as GPU instances, one node per type\n"
         "                 (the default above 10000 lines)\n"
         "  --nodes        a scene's objects as one node per line (the default up to\n"
         "                 10000 lines)\n"
         "  --help         show this text\n"
         "  --version      show the version\n";
}

constexpr std::string_view kVersion = "placegen-view " PLACEGEN_VERSION "\n";

void report(std::string_view message) {
  std::fprintf(stderr, "placegen-view: %.*s\n", static_cast<int>(message.size()), message.data());
}

// A file name's parts as messages show them (values/utf8.h), handed to put
// one by one.
template <typename Put>
void showFileName(std::string_view name, Put&& put) {
  putEscapedName(name, std::forward<Put>(put));
}

// A message laid out in storage of its own, which needs no memory; one
// beyond its room is cut.
class FixedMessage {
 public:
  void add(std::string_view part) {
    const std::size_t count = std::min(part.size(), bytes_.size() - size_);
    std::memcpy(bytes_.data() + size_, part.data(), count);
    size_ += count;
  }
  void addFileName(std::string_view name) {
    showFileName(name, [this](std::string_view part) { add(part); });
  }
  void addCount(std::size_t value) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    add(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }
  bool empty() const { return size_ == 0; }
  std::string_view text() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, 16384> bytes_{};
  std::size_t size_ = 0;
};

FixedMessage outOfMemoryNote;

std::string shownFile(const std::string& path) {
  return shownFileName(path);
}

// An output written over its own list would lose the list.
bool sameFile(const std::string& listPath, const std::string& outputPath) {
  std::error_code error;
  return std::filesystem::equivalent(listPath, outputPath, error) && !error;
}

}  // namespace

Outcome<ViewCommand> readViewCommand(std::span<const std::string_view> arguments) {
  ViewCommand command;
  std::string error;
  bool listGiven = false;
  bool outputGiven = false;
  bool formatGiven = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
    const std::string_view argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (option && (argument == "--help" || argument == "-h")) {
      command.help = true;
    } else if (option && argument == "--version") {
      command.version = true;
    } else if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument == "-o") {
      if (outputGiven) {
        error = "-o is given twice";
      } else if (i + 1 == arguments.size()) {
        error = "-o needs the output's file name";
      } else if (arguments[i + 1].empty()) {
        error = "-o needs the output's file name, not an empty one";
      } else {
        command.outputPath = arguments[++i];
        outputGiven = true;
      }
    } else if (option && argument == "--format") {
      if (formatGiven) {
        error = "--format is given twice";
      } else if (i + 1 == arguments.size()) {
        error = "--format needs " + formatNames(", ", " or ");
      } else if (const auto format = formatNamed(arguments[++i])) {
        command.format = *format;
        formatGiven = true;
      } else {
        error = "unknown format " + shownFileName(arguments[i]) + " (" + formatNames(", ", " or ") +
                ")";
      }
    } else if (option && (argument == "--instances" || argument == "--nodes")) {
      const SceneLayout layout =
          argument == "--nodes" ? SceneLayout::NodePerLine : SceneLayout::Instances;
      if (command.layout != SceneLayout::ByCount) {
        error = command.layout == layout
                    ? std::string(argument) + " is given twice"
                    : std::string("--instances and --nodes exclude each other");
      }
      command.layout = layout;
    } else if (option) {
      error = "unknown option " + shownFileName(argument);
    } else if (listGiven) {
      error = "only one list file can be drawn, not also " + shownFileName(argument);
    } else if (argument.empty()) {
      error = "the list file's name is empty";
    } else {
      command.listPath = argument;
      listGiven = true;
    }
  }
  // A named format without a file name goes to its own default file, and
  // a file name without a format chooses it by its extension.
  if (formatGiven && !outputGiven) {
    command.outputPath = "derelout." + std::string(formatRow(command.format).extension);
  } else if (!formatGiven) {
    command.format = formatOfPath(command.outputPath);
  }
  const bool scene = command.format == OutputFormat::Gltf || command.format == OutputFormat::Glb;
  if (error.empty() && command.layout != SceneLayout::ByCount && !scene) {
    error = std::string(command.layout == SceneLayout::Instances ? "--instances" : "--nodes") +
            " is for a scene (.gltf, .glb), not a " + std::string(formatRow(command.format).noun);
  }
  if (!error.empty()) return Failure{error};
  return command;
}

std::string shownFileName(std::string_view name) {
  std::string shown;
  showFileName(name, [&shown](std::string_view part) { shown += part; });
  return shown;
}

void noteOutOfMemory(std::string_view before, std::string_view file, std::string_view after) {
  if (!outOfMemoryNote.empty()) return;
  outOfMemoryNote.add(before);
  outOfMemoryNote.addFileName(file);
  outOfMemoryNote.add(after);
}

void noteOutOfMemory(std::string_view before, std::string_view file, std::string_view middle,
                     std::size_t count, std::string_view after) {
  if (!outOfMemoryNote.empty()) return;
  outOfMemoryNote.add(before);
  outOfMemoryNote.addFileName(file);
  outOfMemoryNote.add(middle);
  outOfMemoryNote.addCount(count);
  outOfMemoryNote.add(after);
}

namespace {

// Reads the open list file in blocks and hands each line to take; fails
// with the message that says why the lines could not all be read.
Outcome<> feedList(std::FILE* file, const std::string& path, const ListLineTaker& take) {
  std::size_t lines = 0;
  ListLineFeed feed([&](std::size_t lineNumber, const ListLine& line) {
    take(lineNumber, line);
    lines = lineNumber;
  });
  Outcome<> bad = Done{};
  Outcome<> read = Done{};
  try {
    read = readFileInBlocks(file, [&](std::string_view block) {
      bad = feed.add(block);
      return static_cast<bool>(bad);
    });
    if (read && bad) bad = feed.finish();
  } catch (const std::bad_alloc&) {
    noteOutOfMemory("cannot read ", path, ": not enough memory for its ", lines, " lines and more");
    throw;
  }
  if (!read) return Failure{"cannot read " + shownFile(path) + ": " + read.failure()};
  if (!bad) return Failure{shownFile(path) + ":" + bad.failure()};
  return Done{};
}

// The run of a command line, from its reading on; memory that runs out on
// the way ends it by std::bad_alloc.
int runViewCommand(std::span<const std::string_view> arguments) {
  const Outcome<ViewCommand> reading = readViewCommand(arguments);
  if (reading && reading->help) {
    std::fputs(usageText().c_str(), stdout);
    return kStatusDone;
  }
  if (reading && reading->version) {
    std::fputs(kVersion.data(), stdout);
    return kStatusDone;
  }
  const ViewCommand command = reading ? *reading : ViewCommand{};
  const OutputFormatRow& format = formatRow(command.format);
  std::string error = reading ? "" : reading.failure();
  if (error.empty() && command.outputPath != "-" &&
      sameFile(command.listPath, command.outputPath)) {
    error = "the " + std::string(format.noun) + " " + shownFile(command.outputPath) +
            " would replace the list file " + shownFile(command.listPath);
  }
  if (!error.empty()) {
    report(error);
    std::fputs(usageText().c_str(), stderr);
    return kStatusUsage;
  }
  const bool toOutput = command.outputPath == kStandardOutputPath;
  const std::string outputName = toOutput ? "standard output" : shownFile(command.outputPath);
  // The list is opened first, so that a missing one is reported as such;
  // then the output file, before the list is read and drawn, so that an
  // output that cannot be written is found at once.
  std::FILE* listFile = std::fopen(command.listPath.c_str(), "rb");
  if (listFile == nullptr) {
    report("cannot read " + shownFile(command.listPath) + ": " + std::strerror(errno));
    return kStatusFailed;
  }
  // Closed however the run ends.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> listClosing(listFile, std::fclose);
  // Standard output sent into the list itself (-o - >> FILE) would put the
  // output into the list, as -o FILE would.
  if (toOutput && sameOpenFile(listFile, stdout)) {
    report("the " + std::string(format.noun) + " on standard output would go into the list file " +
           shownFile(command.listPath));
    std::fputs(usageText().c_str(), stderr);
    return kStatusUsage;
  }
  OutputFile output;
  if (const Outcome<> opened = output.open(command.outputPath); !opened) {
    report("cannot write " + outputName + ": " + opened.failure());
    return kStatusFailed;
  }
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(command.listPath, sizeError);
  const ListLineSource lines = [&](const ListLineTaker& take) {
    return feedList(listFile, command.listPath, take);
  };
  const Outcome<std::string> bytes =
      format.write({lines, sizeError ? 0 : static_cast<std::size_t>(size), command.listPath,
                    outputName, command.layout});
  if (!bytes) {
    // The output file goes before the message is seen.
    output.abandon();
    report(bytes.failure());
    return kStatusFailed;
  }
  Outcome<> written = output.write(*bytes);
  if (written) written = output.commit();
  if (!written) {
    report("cannot write " + outputName + ": " + written.failure());
    return kStatusFailed;
  }
  return kStatusDone;
}

}  // namespace

int runView(std::span<const std::string_view> arguments) {
  try {
    return runViewCommand(arguments);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory, the output file is gone by now.
    report(outOfMemoryNote.empty() ? std::string_view("not enough memory")
                                   : outOfMemoryNote.text());
    return kStatusFailed;
  }
}

}  // namespace placegen::view
