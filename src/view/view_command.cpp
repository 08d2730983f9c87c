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

#include "view/list_picture.h"
#include "view/list_reading.h"
#include "view/view_files.h"

namespace placegen::view {

namespace {

constexpr std::string_view kUsage =
    "usage: placegen-view [FILE] [-o OUT] [--format svg|gltf|glb] [--instances|--nodes]\n"
    "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
    "a front and a side view, as one SVG picture OUT (default derelout.svg), or\n"
    "writes them as a glTF 2.0 scene for 3-D tools (OUT.gltf, or binary OUT.glb).\n"
    "  -o OUT         the output file; - writes it to standard output; its\n"
    "                 extension (.svg, .gltf, .glb) chooses the format\n"
    "  --format NAME  svg, gltf or glb, whatever OUT is named\n"
    "  --instances    a scene's objects as GPU instances, one node per type\n"
    "                 (the default above 10000 lines)\n"
    "  --nodes        a scene's objects as one node per line (the default up to\n"
    "                 10000 lines)\n"
    "  --help         show this text\n"
    "  --version      show the version\n";
constexpr std::string_view kVersion = "placegen-view " PLACEGEN_VERSION "\n";

void report(std::string_view message) {
  std::fprintf(stderr, "placegen-view: %.*s\n", static_cast<int>(message.size()), message.data());
}

// A file name's parts as messages show them, handed to put one by one.
template <typename Put>
void showFileName(std::string_view name, Put&& put) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // A well-formed sequence of two to four bytes stays as it is.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
    bool sequence = byte < 0xF5 && length > 1 && i + length <= name.size();
    for (std::size_t k = 1; sequence && k < length; ++k) {
      sequence = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
    }
    if (sequence) {
      put(name.substr(i, length));
      i += length - 1;
    } else if (byte >= 0x20 && byte < 0x7F) {
      put(name.substr(i, 1));
    } else {
      const std::array<char, 4> escape = {'\\', 'x', kHexDigits[byte >> 4],
                                          kHexDigits[byte & 0x0F]};
      put(std::string_view(escape.data(), escape.size()));
    }
  }
}

// A message laid out in storage of its own, so that one that says memory
// ran out needs none; a message beyond its room is cut.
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

constexpr std::string_view kOutOfMemory = "not enough memory";

std::string shownFile(const std::string& path) {
  return shownFileName(path);
}

// A picture written over its own list would lose the list.
bool sameFile(const std::string& listPath, const std::string& picturePath) {
  std::error_code error;
  return std::filesystem::equivalent(listPath, picturePath, error) && !error;
}

}  // namespace

CommandReading readViewCommand(std::span<const std::string_view> arguments) {
  CommandReading reading;
  ViewCommand& command = reading.command;
  bool listGiven = false;
  bool pictureGiven = false;
  bool formatGiven = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size() && reading.error.empty(); ++i) {
    const std::string_view argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (option && (argument == "--help" || argument == "-h")) {
      command.help = true;
    } else if (option && argument == "--version") {
      command.version = true;
    } else if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument == "-o") {
      if (pictureGiven) {
        reading.error = "-o is given twice";
      } else if (i + 1 == arguments.size()) {
        reading.error = "-o needs the picture's file name";
      } else if (arguments[i + 1].empty()) {
        reading.error = "-o needs the picture's file name, not an empty one";
      } else {
        command.picturePath = arguments[++i];
        pictureGiven = true;
      }
    } else if (option && argument == "--format") {
      if (formatGiven) {
        reading.error = "--format is given twice";
      } else if (i + 1 == arguments.size()) {
        reading.error = "--format needs svg, gltf or glb";
      } else if (const auto format = formatNamed(arguments[++i])) {
        command.format = *format;
        formatGiven = true;
      } else {
        reading.error = "unknown format " + shownFileName(arguments[i]) + " (svg, gltf or glb)";
      }
    } else if (option && (argument == "--instances" || argument == "--nodes")) {
      const SceneLayout layout =
          argument == "--nodes" ? SceneLayout::NodePerLine : SceneLayout::Instances;
      if (command.layout != SceneLayout::ByCount) {
        reading.error = command.layout == layout
                            ? std::string(argument) + " is given twice"
                            : std::string("--instances and --nodes exclude each other");
      }
      command.layout = layout;
    } else if (option) {
      reading.error = "unknown option " + shownFileName(argument);
    } else if (listGiven) {
      reading.error = "only one list file can be drawn, not also " + shownFileName(argument);
    } else if (argument.empty()) {
      reading.error = "the list file's name is empty";
    } else {
      command.listPath = argument;
      listGiven = true;
    }
  }
  // A named format without a file name goes to its own default file, and
  // a file name without a format chooses it by its extension.
  if (formatGiven && !pictureGiven) {
    command.picturePath = "derelout." + std::string(formatName(command.format));
  } else if (!formatGiven) {
    command.format = formatOfPath(command.picturePath);
  }
  if (reading.error.empty() && command.layout != SceneLayout::ByCount &&
      command.format == OutputFormat::Svg) {
    reading.error =
        std::string(command.layout == SceneLayout::Instances ? "--instances" : "--nodes") +
        " is for a scene (.gltf, .glb), not a picture";
  }
  return reading;
}

std::string shownFileName(std::string_view name) {
  std::string shown;
  showFileName(name, [&shown](std::string_view part) { shown += part; });
  return shown;
}

namespace {

// Reads the open list file in blocks and hands each line to take. Returns
// false, with the message that says why, when the lines could not all be
// read.
bool feedList(std::FILE* file, const std::string& path, const ListLineTaker& take,
              FixedMessage& message) {
  std::size_t lines = 0;
  std::optional<ListReadFailure> bad;
  std::string failure;
  try {
    ListLineFeed feed([&](std::size_t lineNumber, const ListLine& line) {
      take(lineNumber, line);
      lines = lineNumber;
    });
    failure = readFileInBlocks(file, [&](std::string_view block) {
      bad = feed.add(block);
      return !bad;
    });
    if (failure.empty() && !bad) bad = feed.finish();
  } catch (const std::bad_alloc&) {
    message.add("cannot read ");
    message.addFileName(path);
    message.add(": not enough memory for its ");
    message.addCount(lines);
    message.add(" lines and more");
    return false;
  }
  if (!failure.empty()) {
    message.add("cannot read ");
    message.addFileName(path);
    message.add(": ");
    message.add(failure);
    return false;
  }
  if (bad) {
    message.addFileName(path);
    message.add(":");
    message.addCount(bad->lineNumber);
    message.add(": ");
    message.add(bad->expected);
    return false;
  }
  return true;
}

// The picture of the list, or the message that says why there is none.
std::optional<std::string> drawList(std::FILE* file, const std::string& path,
                                    FixedMessage& message) {
  DerelictListBuilder builder;
  if (!feedList(
          file, path, [&builder](std::size_t, const ListLine& line) { builder.add(line); },
          message)) {
    return std::nullopt;
  }
  try {
    return drawListPicture(builder.list(), path);
  } catch (const std::bad_alloc&) {
    message.add("cannot draw ");
    message.addFileName(path);
    message.add(": not enough memory");
    return std::nullopt;
  }
}

// The scene of the list as the whole file of format, or the message that
// says why there is none.
std::optional<std::string> writeScene(std::FILE* file, const std::string& path,
                                      const ViewCommand& command, std::string_view outputName,
                                      FixedMessage& message) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::size_t sizeHint = error ? 0 : static_cast<std::size_t>(size);
  const auto lines = [&](const ListLineTaker& take) -> std::optional<ListReadFailure> {
    // A list that could not all be read ends the scene; the message says why.
    if (!feedList(file, path, take, message)) return ListReadFailure{};
    return std::nullopt;
  };
  try {
    SceneWriting writing = exportScene(lines, sizeHint, path, command.format, command.layout);
    if (!message.empty()) return std::nullopt;
    if (!writing.tooLarge.empty()) {
      message.add("cannot write ");
      message.add(outputName);
      message.add(": ");
      message.add(writing.tooLarge);
      return std::nullopt;
    }
    return std::move(writing.bytes);
  } catch (const std::bad_alloc&) {
    if (message.empty()) {
      message.add("cannot make the scene of ");
      message.addFileName(path);
      message.add(": not enough memory");
    }
    return std::nullopt;
  }
}

// The run of an understood command line; memory that runs out on the way
// ends it by an exception.
int runCommand(const ViewCommand& command) {
  const bool toOutput = command.picturePath == kStandardOutputPath;
  const std::string pictureName = toOutput ? "standard output" : shownFile(command.picturePath);
  // The list is opened first, so that a missing one is reported as such;
  // then the picture's file, before the list is read and drawn, so that an
  // output that cannot be written is found at once.
  std::FILE* listFile = std::fopen(command.listPath.c_str(), "rb");
  if (listFile == nullptr) {
    report("cannot read " + shownFile(command.listPath) + ": " + std::strerror(errno));
    return kStatusFailed;
  }
  // Closed however the run ends.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> listClosing(listFile, std::fclose);
  // Standard output sent into the list itself (-o - >> FILE) would put the
  // picture into the list, as -o FILE would.
  if (toOutput && sameOpenFile(listFile, stdout)) {
    report(std::string(command.format == OutputFormat::Svg ? "the picture" : "the scene") +
           " on standard output would go into the list file " + shownFile(command.listPath));
    std::fputs(kUsage.data(), stderr);
    return kStatusUsage;
  }
  PictureOutput output;
  std::string failure = output.open(command.picturePath);
  if (!failure.empty()) {
    report("cannot write " + pictureName + ": " + failure);
    return kStatusFailed;
  }
  FixedMessage message;
  std::optional<std::string> bytes;
  if (command.format == OutputFormat::Svg) {
    bytes = drawList(listFile, command.listPath, message);
  } else {
    bytes = writeScene(listFile, command.listPath, command, pictureName, message);
  }
  if (!bytes) {
    // The temporary file goes before the message is seen.
    output.abandon();
    report(message.text());
    return kStatusFailed;
  }
  failure = output.write(*bytes);
  if (failure.empty()) failure = output.commit();
  if (!failure.empty()) {
    report("cannot write " + pictureName + ": " + failure);
    return kStatusFailed;
  }
  return kStatusDone;
}

// The run of a command line, from its reading on.
int runViewCommand(std::span<const std::string_view> arguments) {
  const CommandReading reading = readViewCommand(arguments);
  if (reading.error.empty() && reading.command.help) {
    std::fputs(kUsage.data(), stdout);
    return kStatusDone;
  }
  if (reading.error.empty() && reading.command.version) {
    std::fputs(kVersion.data(), stdout);
    return kStatusDone;
  }
  const ViewCommand& command = reading.command;
  const bool scene = command.format != OutputFormat::Svg;
  std::string error = reading.error;
  if (error.empty() && command.picturePath != "-" &&
      sameFile(command.listPath, command.picturePath)) {
    error = (scene ? "the scene " : "the picture ") + shownFile(command.picturePath) +
            " would replace the list file " + shownFile(command.listPath);
  }
  if (!error.empty()) {
    report(error);
    std::fputs(kUsage.data(), stderr);
    return kStatusUsage;
  }
  return runCommand(command);
}

}  // namespace

int runView(std::span<const std::string_view> arguments) {
  try {
    return runViewCommand(arguments);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory, the temporary file is gone by now.
    report(kOutOfMemory);
    return kStatusFailed;
  }
}

}  // namespace placegen::view
