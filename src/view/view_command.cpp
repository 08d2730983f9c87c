#include "view/view_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>

#include "view/list_picture.h"
#include "view/list_reading.h"
#include "view/view_files.h"

namespace placegen::view {

namespace {

constexpr std::string_view kUsage =
    "usage: placegen-view [FILE] [-o OUT.svg]\n"
    "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
    "a front and a side view, as one SVG picture OUT.svg (default derelout.svg).\n"
    "  -o OUT.svg  the picture's file; - writes it to standard output\n"
    "  --help      show this text\n"
    "  --version   show the version\n";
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

// The list's lines, read from its file in blocks, or the message that says
// why they could not be read.
std::optional<DerelictList> readList(std::FILE* file, const std::string& path,
                                     std::string& message) {
  DerelictListBuilder builder;
  ListLineFeed feed([&builder](std::size_t, const ListLine& line) { builder.add(line); });
  std::optional<ListReadFailure> bad;
  std::string failure;
  try {
    failure = readFileInBlocks(file, [&](std::string_view block) {
      bad = feed.add(block);
      return !bad;
    });
    if (failure.empty() && !bad) bad = feed.finish();
  } catch (const std::bad_alloc&) {
    failure = "not enough memory for its " + std::to_string(builder.list().derelicts.size()) +
              " lines and more";
  }
  if (!failure.empty()) {
    message = "cannot read " + shownFile(path) + ": " + failure;
    return std::nullopt;
  }
  if (bad) {
    message = shownFile(path) + ":" + std::to_string(bad->lineNumber) + ": " + bad->expected;
    return std::nullopt;
  }
  return std::move(builder.list());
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
  std::string error = reading.error;
  if (error.empty() && command.picturePath != "-" &&
      sameFile(command.listPath, command.picturePath)) {
    error = "the picture " + shownFile(command.picturePath) + " would replace the list file " +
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
  const std::optional<DerelictList> list = readList(listFile, command.listPath, message);
  std::fclose(listFile);
  if (!list) {
    report(message);
    return kStatusFailed;
  }
  try {
    failure = output.write(drawListPicture(*list, command.listPath));
  } catch (const std::bad_alloc&) {
    report("cannot draw " + shownFile(command.listPath) + ": not enough memory");
    return kStatusFailed;
  }
  if (failure.empty()) failure = output.commit();
  if (!failure.empty()) {
    report("cannot write " + pictureName + ": " + failure);
    return kStatusFailed;
  }
  return kStatusDone;
}

}  // namespace placegen::view
