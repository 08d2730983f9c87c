#include "view/view_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "view/list_picture.h"
#include "view/list_reading.h"
#include "view/page/field_page.h"
#include "view/view_files.h"

namespace placegen::view {

namespace {

constexpr std::string_view kUsage =
    "usage: placegen-view [FILE] [-o OUT] [--format svg|gltf|glb|html]\n"
    "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
    "a front and a side view, as one SVG picture OUT (default derelout.svg), or\n"
    "writes them as a glTF 2.0 scene for 3-D tools (OUT.gltf, or binary OUT.glb),\n"
    "or as a page that shows them in 3-D in a web browser (OUT.html).\n"
    "  -o OUT         the output file; - writes it to standard output; its\n"
    "                 extension (.svg, .gltf, .glb, .html) chooses the format\n"
    "  --format NAME  svg, gltf, glb or html, whatever OUT is named\n"
    "  --help         show this text\n"
    "  --version      show the version\n";
constexpr std::string_view kVersion = "placegen-view " PLACEGEN_VERSION "\n";

void report(const std::string& message) {
  std::fprintf(stderr, "placegen-view: %s\n", message.c_str());
}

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
        reading.error = "--format needs svg, gltf, glb or html";
      } else if (const auto format = formatNamed(arguments[++i])) {
        command.format = *format;
        formatGiven = true;
      } else {
        reading.error =
            "unknown format " + shownFileName(arguments[i]) + " (svg, gltf, glb or html)";
      }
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
  return reading;
}

std::string shownFileName(std::string_view name) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // A well-formed sequence of two to four bytes stays as it is.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
    bool sequence = byte < 0xF5 && length > 1 && i + length <= name.size();
    for (std::size_t k = 1; sequence && k < length; ++k) {
      sequence = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
    }
    if (sequence) {
      shown += name.substr(i, length);
      i += length - 1;
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0x0F];
    }
  }
  return shown;
}

namespace {

// Reads the open list file in blocks and hands each line to take. Returns
// the message that says why the lines could not all be read, or an empty
// text.
std::string feedList(std::FILE* file, const std::string& path, const ListLineTaker& take) {
  std::size_t lines = 0;
  ListLineFeed feed([&](std::size_t lineNumber, const ListLine& line) {
    take(lineNumber, line);
    lines = lineNumber;
  });
  std::optional<ListReadFailure> bad;
  std::string failure;
  try {
    failure = readFileInBlocks(file, [&](std::string_view block) {
      bad = feed.add(block);
      return !bad;
    });
    if (failure.empty() && !bad) bad = feed.finish();
  } catch (const std::bad_alloc&) {
    failure = "not enough memory for its " + std::to_string(lines) + " lines and more";
  }
  if (!failure.empty()) return "cannot read " + shownFile(path) + ": " + failure;
  if (bad) return shownFile(path) + ":" + std::to_string(bad->lineNumber) + ": " + bad->expected;
  return "";
}

// The picture of the list, or the message that says why there is none.
std::optional<std::string> drawList(std::FILE* file, const std::string& path,
                                    std::string& message) {
  DerelictListBuilder builder;
  message =
      feedList(file, path, [&builder](std::size_t, const ListLine& line) { builder.add(line); });
  if (!message.empty()) return std::nullopt;
  try {
    return drawListPicture(builder.list(), path);
  } catch (const std::bad_alloc&) {
    message = "cannot draw " + shownFile(path) + ": not enough memory";
    return std::nullopt;
  }
}

// The scene of the list as the whole file of format, or the message that
// says why there is none.
std::optional<std::string> writeScene(std::FILE* file, const std::string& path, OutputFormat format,
                                      std::string_view outputName, std::string& message) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::size_t sizeHint = error ? 0 : static_cast<std::size_t>(size);
  const auto lines = [&](const ListLineTaker& take) -> std::optional<ListReadFailure> {
    message = feedList(file, path, take);
    // A list that could not all be read ends the scene; the message says why.
    if (!message.empty()) return ListReadFailure{};
    return std::nullopt;
  };
  try {
    SceneWriting writing = exportScene(lines, sizeHint, path, format);
    if (!message.empty()) return std::nullopt;
    if (!writing.tooLarge.empty()) {
      message = "cannot write " + std::string(outputName) + ": " + writing.tooLarge;
      return std::nullopt;
    }
    return std::move(writing.bytes);
  } catch (const std::bad_alloc&) {
    message = "cannot make the scene of " + shownFile(path) + ": not enough memory";
    return std::nullopt;
  }
}

// Writes the page of the list to output as it is made; the message that
// says why there is none, or an empty text.
std::string writePage(std::FILE* file, const std::string& path, PictureOutput& output) {
  std::string message;
  const auto lines = [&](const ListLineTaker& take) -> std::optional<ListReadFailure> {
    message = feedList(file, path, take);
    if (!message.empty()) return ListReadFailure{};
    return std::nullopt;
  };
  try {
    writeListPage(lines, path, [&output](std::string_view bytes) { output.write(bytes); });
  } catch (const std::bad_alloc&) {
    message = "cannot make the page of " + shownFile(path) + ": not enough memory";
  }
  return message;
}

}  // namespace

int runView(std::span<const std::string_view> arguments) {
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
    error = (command.format == OutputFormat::Html ? "the page "
             : scene                              ? "the scene "
                                                  : "the picture ") +
            shownFile(command.picturePath) + " would replace the list file " +
            shownFile(command.listPath);
  }
  if (!error.empty()) {
    report(error);
    std::fputs(kUsage.data(), stderr);
    return kStatusUsage;
  }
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
  PictureOutput output;
  std::string failure = output.open(command.picturePath);
  if (!failure.empty()) {
    std::fclose(listFile);
    report("cannot write " + pictureName + ": " + failure);
    return kStatusFailed;
  }
  std::string message;
  if (command.format == OutputFormat::Html) {
    message = writePage(listFile, command.listPath, output);
    std::fclose(listFile);
    if (!message.empty()) {
      report(message);
      return kStatusFailed;
    }
    failure = output.commit();
    if (!failure.empty()) {
      report("cannot write " + pictureName + ": " + failure);
      return kStatusFailed;
    }
    return kStatusDone;
  }
  const std::optional<std::string> bytes =
      command.format == OutputFormat::Svg
          ? drawList(listFile, command.listPath, message)
          : writeScene(listFile, command.listPath, command.format, pictureName, message);
  std::fclose(listFile);
  if (!bytes) {
    report(message);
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

}  // namespace placegen::view
