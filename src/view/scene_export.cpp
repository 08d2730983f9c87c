#include "view/scene_export.h"

#include <algorithm>
#include <array>

namespace placegen::view {

namespace {

constexpr std::array<std::string_view, 4> kFormatNames = {"svg", "gltf", "glb", "html"};

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view formatName(OutputFormat format) {
  return kFormatNames[static_cast<std::size_t>(format)];
}

std::optional<OutputFormat> formatNamed(std::string_view name) {
  for (std::size_t i = 0; i < kFormatNames.size(); ++i) {
    if (name == kFormatNames[i]) return static_cast<OutputFormat>(i);
  }
  return std::nullopt;
}

OutputFormat formatOfPath(std::string_view path) {
  const std::string_view name = fileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return OutputFormat::Svg;
  const std::string_view extension = name.substr(dot + 1);
  for (const OutputFormat format : {OutputFormat::Gltf, OutputFormat::Glb, OutputFormat::Html}) {
    const std::string_view wanted = formatName(format);
    if (std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(),
                   [](char a, char b) { return lowerCase(a) == b; })) {
      return format;
    }
  }
  return OutputFormat::Svg;
}

std::string_view fileNameOf(std::string_view path) {
  // Windows takes either slash between folders.
#ifdef _WIN32
  const std::size_t slash = path.find_last_of("/\\");
#else
  const std::size_t slash = path.rfind('/');
#endif
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

SceneWriting exportScene(const ListLineSource& lines, std::size_t sizeHint,
                         std::string_view listPath, OutputFormat format) {
  return writeListScene(
      lines, sizeHint, fileNameOf(listPath),
      format == OutputFormat::Glb ? SceneContainer::Binary : SceneContainer::Json);
}

}  // namespace placegen::view
