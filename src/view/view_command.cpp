#include "view/view_command.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "view/list_picture.h"
#include "view/list_reading.h"
#include "view/view_files.h"

namespace placegen::view {

namespace {

constexpr std::string_view kUsage =
    "usage: placegen-view [FILE] [-o OUT] [--format svg|gltf|glb]\n"
    "Draws the derelicts of a placegen list file FILE (default derelout.txt) in a top,\n"
    "a front and a side view, as one SVG picture OUT (default derelout.svg), or\n"
    "writes them as a glTF 2.0 scene for 3-D tools (OUT.gltf, or binary OUT.glb).\n"
    "  -o OUT         the output file; - writes it to standard output; its\n"
    "                 extension (.svg, .gltf, .glb) chooses the format\n"
    "  --format NAME  svg, gltf or glb, whatever OUT is named\n"
    "  --help         show this text\n";

void report(const std::string& message) {
  std::fprintf(stderr, "placegen-view: %s\n", message.c_str());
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
    } else if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument == "-o") {
      if (pictureGiven) {
        reading.error = "-o is given twice";
      } else if (i + 1 == arguments.size()) {
        reading.error = "-o needs the picture's file name";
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
        reading.error = "unknown format " + std::string(arguments[i]) + " (svg, gltf or glb)";
      }
    } else if (option) {
      reading.error = "unknown option " + std::string(argument);
    } else if (listGiven) {
      reading.error = "only one list file can be drawn, not also " + std::string(argument);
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

int runView(std::span<const std::string_view> arguments) {
  const CommandReading reading = readViewCommand(arguments);
  if (reading.error.empty() && reading.command.help) {
    std::fputs(kUsage.data(), stdout);
    return kStatusDone;
  }
  const ViewCommand& command = reading.command;
  const bool scene = command.format != OutputFormat::Svg;
  std::string error = reading.error;
  if (error.empty() && command.picturePath != "-" &&
      sameFile(command.listPath, command.picturePath)) {
    error = (scene ? "the scene " : "the picture ") + command.picturePath +
            " would replace the list file " + command.listPath;
  }
  if (!error.empty()) {
    report(error);
    std::fputs(kUsage.data(), stderr);
    return kStatusUsage;
  }
  std::string failure;
  const std::optional<std::string> content = readWholeFile(command.listPath, failure);
  if (!content) {
    report("cannot read " + command.listPath + ": " + failure);
    return kStatusFailed;
  }
  std::string output;
  std::optional<ListReadFailure> listFailure;
  if (scene) {
    SceneWriting writing = exportScene(*content, command.listPath, command.format);
    listFailure = writing.failure;
    output = std::move(writing.bytes);
    failure = writing.tooLarge;
  } else {
    const ListReading list = readDerelictList(*content);
    listFailure = list.failure;
    if (!listFailure) output = drawListPicture(list.list, command.listPath);
  }
  if (listFailure) {
    report(command.listPath + ":" + std::to_string(listFailure->lineNumber) + ": " +
           listFailure->expected);
    return kStatusFailed;
  }
  if (failure.empty()) failure = writeWholeFile(command.picturePath, output);
  if (!failure.empty()) {
    const bool toOutput = command.picturePath == kStandardOutputPath;
    report("cannot write " + (toOutput ? "standard output" : command.picturePath) + ": " + failure);
    return kStatusFailed;
  }
  return kStatusDone;
}

}  // namespace placegen::view
