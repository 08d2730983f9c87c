#include "view/view_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
  return "usage: placegen-view [FILE] [-o OUT] [--format " + formatNames("|", "|") +
         "]\n"
         "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
         "a front and a side view, as one SVG picture OUT (default derelout.svg), or\n"
         "writes them as a glTF 2.0 scene for 3-D tools (OUT.gltf, or binary OUT.glb).\n"
         "  -o OUT         the output file; - writes it to standard output; its\n"
         "                 extension (" +
         formatExtensions(", ", ", ") +
         ") chooses the format\n"
         "  --format NAME  " +
         formatNames(", ", " or ") +
         ", whatever OUT is named\n"
         "  --help         show this text\n"
         "  --version      show the version\n";
}

constexpr std::string_view kVersion = "placegen-view " PLACEGEN_VERSION "\n";

void report(const std::string& message) {
  std::fprintf(stderr, "placegen-view: %s\n", message.c_str());
}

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
  if (!error.empty()) return Failure{error};
  return command;
}

std::string shownFileName(std::string_view name) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // A well-formed character of two to four bytes stays as it is.
    const std::size_t length = utf8CharacterAt(name.substr(i)).length;
    if (length > 1) {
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
    read = Failure{"not enough memory for its " + std::to_string(lines) + " lines and more"};
  }
  if (!read) return Failure{"cannot read " + shownFile(path) + ": " + read.failure()};
  if (!bad) return Failure{shownFile(path) + ":" + bad.failure()};
  return Done{};
}

}  // namespace

int runView(std::span<const std::string_view> arguments) {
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
  OutputFile output;
  if (const Outcome<> opened = output.open(command.outputPath); !opened) {
    std::fclose(listFile);
    report("cannot write " + outputName + ": " + opened.failure());
    return kStatusFailed;
  }
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(command.listPath, sizeError);
  const ListLineSource lines = [&](const ListLineTaker& take) {
    return feedList(listFile, command.listPath, take);
  };
  const Outcome<std::string> bytes = format.write(
      {lines, sizeError ? 0 : static_cast<std::size_t>(size), command.listPath, outputName});
  std::fclose(listFile);
  if (!bytes) {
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

}  // namespace placegen::view
