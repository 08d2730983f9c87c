#include "view/picture/density_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "view/encode/base64.h"
#include "view/encode/png_image.h"
#include "view/picture/svg_elements.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// A density image shows a pixel with one derelict at this opacity, and the
// fullest pixel opaque, by the logarithm of the counts between.
constexpr double kFaintestDensity = 0.35;

}  // namespace

void appendDensity(std::string& svg, const PlacedView& view, const DerelictList& list,
                   const std::vector<std::string_view>& colours) {
  const auto width = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameWidth)));
  const auto height = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameHeight)));
  struct Bin {
    std::uint32_t count = 0;
    std::array<std::uint64_t, 3> sums{};
  };
  std::vector<Bin> bins(width * height);
  std::vector<std::array<std::uint8_t, 3>> channels;
  for (const std::string_view colour : colours) channels.push_back(colourChannels(colour));
  std::uint32_t fullest = 0;
  for (const ListedDerelict& derelict : list.derelicts) {
    const double across =
        view.pixelAcross(coordinate(derelict, view.kind->across)) - view.frameLeft;
    const double down = view.pixelDown(coordinate(derelict, view.kind->vertical)) - view.frameTop;
    const auto column = static_cast<std::size_t>(
        std::clamp(std::floor(across), 0.0, static_cast<double>(width - 1)));
    const auto row = static_cast<std::size_t>(
        std::clamp(std::floor(down), 0.0, static_cast<double>(height - 1)));
    Bin& bin = bins[row * width + column];
    ++bin.count;
    for (std::size_t c = 0; c < 3; ++c) bin.sums[c] += channels[derelict.typeIndex][c];
    fullest = std::max(fullest, bin.count);
  }
  std::vector<std::uint8_t> rgba(width * height * 4, 0);
  const double spread = std::log1p(static_cast<double>(fullest));
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const Bin& bin = bins[i];
    if (bin.count == 0) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      rgba[i * 4 + c] = static_cast<std::uint8_t>((bin.sums[c] + bin.count / 2) / bin.count);
    }
    const double share = spread > 0 ? std::log1p(static_cast<double>(bin.count)) / spread : 1;
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(
        std::lround(255 * (kFaintestDensity + (1 - kFaintestDensity) * share)));
  }
  svg += "<image class=\"density\"";
  appendNumberAttribute(svg, "x", view.frameLeft);
  appendNumberAttribute(svg, "y", view.frameTop);
  appendNumberAttribute(svg, "width", static_cast<double>(width));
  appendNumberAttribute(svg, "height", static_cast<double>(height));
  svg +=
      " preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
      "xlink:href=\"data:image/png;base64,";
  appendBase64(svg, encodePng(width, height, rgba));
  svg += "\"/>\n";
}

}  // namespace placegen::view
