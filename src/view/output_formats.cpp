/*
 * Ties each output format to its writer through one table, which the lookups by name and by
 * extension and the joined name lists also read. A caller picks a format, gets its row and calls
 * the row's writer, which pulls the list through the job's lines and returns the finished file as
 * one string. A failure to read the list comes back with its own message, while failures in making
 * the output are worded here.
 */
#include "view/output_formats.h"

#include <algorithm>
#include <new>

#include "view/list/list_reading.h"
#include "view/page/field_page.h"
#include "view/picture/list_picture.h"
#include "view/view_command.h"

namespace placegen::view {

namespace {

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Gathers the whole list before drawing, so a bad line ends the job with no picture begun.
Outcome<std::string> writePicture(const OutputJob& job) {
  DerelictListBuilder builder;
  const Outcome<> read =
      job.lines([&builder](std::size_t, const ListLine& line) { builder.add(line); });
  if (!read) return Failure{read.failure()};
  try {
    return drawListPicture(builder.list(), job.listPath);
  } catch (const std::bad_alloc&) {
    // The message is noted here, where the list's path is known; the exception then goes on to the
    // caller.
    noteOutOfMemory("cannot draw ", job.listPath, ": not enough memory");
    throw;
  }
}

Outcome<std::string> writeScene(const OutputJob& job, SceneContainer container) {
  bool listRead = true;
  // Wraps the job's lines to remember whether reading them failed. Without the flag, a bad line's
  // message would also get the "cannot write" prefix below.
  const ListLineSource lines = [&](const ListLineTaker& take) {
    Outcome<> read = job.lines(take);
    listRead = static_cast<bool>(read);
    return read;
  };
  try {
    Outcome<std::string> scene =
        writeListScene(lines, job.sizeHint, fileNameOf(job.listPath), container, job.sceneLayout);
    // A list that could not all be read ends the scene; its message says why.
    if (!scene && listRead) {
      return Failure{"cannot write " + std::string(job.outputName) + ": " + scene.failure()};
    }
    return scene;
  } catch (const std::bad_alloc&) {
    noteOutOfMemory("cannot make the scene of ", job.listPath, ": not enough memory");
    throw;
  }
}

Outcome<std::string> writeGltf(const OutputJob& job) {
  return writeScene(job, SceneContainer::Json);
}

Outcome<std::string> writeGlb(const OutputJob& job) {
  return writeScene(job, SceneContainer::Binary);
}

Outcome<std::string> writePage(const OutputJob& job) {
  try {
    return listPage(job.lines, job.sizeHint, fileNameOf(job.listPath));
  } catch (const std::bad_alloc&) {
    return Failure{"cannot make the page of " + shownFileName(job.listPath) +
                   ": not enough memory"};
  }
}

// With ", " and " or " the four names give "svg, gltf, glb or html": last stands only before the
// final row.
std::string joined(std::string_view before, bool extensions, std::string_view separator,
                   std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < kOutputFormats.size(); ++i) {
    if (i > 0) text += i + 1 == kOutputFormats.size() ? last : separator;
    text += before;
    text += extensions ? kOutputFormats[i].extension : kOutputFormats[i].name;
  }
  return text;
}

}  // namespace

// Extensions must be lower case here, since formatOfPath lowers only the path's letters.
const std::array<OutputFormatRow, 4> kOutputFormats = {{
    {OutputFormat::Svg, "svg", "svg", "picture", writePicture},
    {OutputFormat::Gltf, "gltf", "gltf", "scene", writeGltf},
    {OutputFormat::Glb, "glb", "glb", "scene", writeGlb},
    {OutputFormat::Html, "html", "html", "page", writePage},
}};

const OutputFormatRow& formatRow(OutputFormat format) {
  for (const OutputFormatRow& row : kOutputFormats) {
    if (row.format == format) return row;
  }
  return kOutputFormats.front();
}

std::optional<OutputFormat> formatNamed(std::string_view name) {
  for (const OutputFormatRow& row : kOutputFormats) {
    if (name == row.name) return row.format;
  }
  return std::nullopt;
}

OutputFormat formatOfPath(std::string_view path) {
  const std::string_view name = fileNameOf(path);
  // Searching the name alone keeps a folder's dot out: "out.glb/list" has no extension and gets
  // the first row, while "a.svg.GLB" gives Glb.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kOutputFormats.front().format;
  const std::string_view extension = name.substr(dot + 1);
  for (const OutputFormatRow& row : kOutputFormats) {
    // Both ends are passed, so lengths must match too: "gl" is not taken for "glb".
    if (std::equal(extension.begin(), extension.end(), row.extension.begin(), row.extension.end(),
                   [](char a, char b) { return lowerCase(a) == b; })) {
      return row.format;
    }
  }
  return kOutputFormats.front().format;
}

std::string formatNames(std::string_view separator, std::string_view last) {
  return joined("", false, separator, last);
}

std::string formatExtensions(std::string_view separator, std::string_view last) {
  return joined(".", true, separator, last);
}

std::string_view fileNameOf(std::string_view path) {
  // Windows takes either slash between folders.
#ifdef _WIN32
  const std::size_t slash = path.find_last_of("/\\");
#else
  const std::size_t slash = path.rfind('/');
#endif
  // The result views the path's own characters, and is empty when the path ends in a slash.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace placegen::view
