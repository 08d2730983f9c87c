/*
 * Turns a view too crowded for dots into a grid of per-pixel counts and colour sums, then into a
 * PNG embedded in the SVG. The bins of every view must be ready before densityRange runs, because
 * the range it finds is what makes shades comparable between views. Pixels and key swatches are
 * shaded by the same rampColour, and countAt undoes densityShare, so a swatch's count matches the
 * pixels of that darkness.
 */
#include "view/picture/density_image.h"

#include <algorithm>
#include <cmath>

#include "view/encode/base64.h"
#include "view/encode/png_image.h"
#include "view/picture/svg_elements.h"
#include "view/style/view_style.h"

namespace placegen::view {

namespace {

// The ramp's ends: the fewest derelicts are the colour mixed with this much
// white, the most the colour darkened to this share of itself.
constexpr double kLightestTint = 0.75;
constexpr double kDarkestShade = 0.3;
// The key's swatches, shown in this grey.
constexpr std::size_t kKeySwatches = 7;
constexpr std::array<std::uint8_t, 3> kKeyGrey = {0x70, 0x70, 0x70};

// Writes two digits a channel, high half first, so that a small value keeps its leading zero: 0x0A
// becomes "0a".
std::string hexColour(const std::array<std::uint8_t, 3>& rgb) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex = "#";
  for (const std::uint8_t channel : rgb) {
    hex += kDigits[channel >> 4];
    hex += kDigits[channel & 0x0F];
  }
  return hex;
}

// The count at a share of the ramp, the inverse of densityShare.
std::uint32_t countAt(double share, const DensityRange& range) {
  // A range of a single count, or the 0 to 0 of no derelicts, has no ramp to invert. Returning
  // here also keeps a zero away from the logarithms below.
  if (range.most <= range.fewest) return range.most;
  const double low = std::log(static_cast<double>(range.fewest));
  const double high = std::log(static_cast<double>(range.most));
  // For a range of 1 to 100, share 0.5 gives exp(2.303), about 10. Rounding matters because exp of
  // a log can land just under the whole number, which the cast alone would cut to one less.
  return static_cast<std::uint32_t>(std::lround(std::exp(low + share * (high - low))));
}

}  // namespace

// Needs one colour per type, in the order that typeIndex counts them.
DensityBins binDensity(const PlacedView& view, const DerelictList& list,
                       const std::vector<std::string_view>& colours) {
  DensityBins bins;
  // Rounded up so that a partial last pixel gets its own column: a frame 300.4 wide has 301. The
  // minimum of 1 keeps width - 1 from wrapping round below.
  bins.width = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameWidth)));
  bins.height = static_cast<std::size_t>(std::max(1.0, std::ceil(view.frameHeight)));
  bins.counts.assign(bins.width * bins.height, 0);
  bins.sums.assign(bins.width * bins.height, {});
  std::vector<std::array<std::uint8_t, 3>> channels;
  for (const std::string_view colour : colours) channels.push_back(colourChannels(colour));
  for (const ListedDerelict& derelict : list.derelicts) {
    const double across =
        view.pixelAcross(coordinate(derelict, view.kind->across)) - view.frameLeft;
    const double down = view.pixelDown(coordinate(derelict, view.kind->vertical)) - view.frameTop;
    // Clamped while still a double, since casting a negative value to an unsigned type is
    // undefined. A point right on the edge of a frame 300 wide falls in column 299.
    const auto column = static_cast<std::size_t>(
        std::clamp(std::floor(across), 0.0, static_cast<double>(bins.width - 1)));
    const auto row = static_cast<std::size_t>(
        std::clamp(std::floor(down), 0.0, static_cast<double>(bins.height - 1)));
    // Row by row from the top left, the order in which appendDensity fills the PNG's pixels.
    const std::size_t at = row * bins.width + column;
    ++bins.counts[at];
    for (std::size_t c = 0; c < 3; ++c) bins.sums[at][c] += channels[derelict.typeIndex][c];
  }
  return bins;
}

// The lowest count starts at the largest value so that the first occupied pixel replaces it. Empty
// pixels are passed over, or the range would begin at 0, which has no logarithm.
DensityRange densityRange(std::span<const DensityBins> views) {
  DensityRange range{std::numeric_limits<std::uint32_t>::max(), 0};
  for (const DensityBins& bins : views) {
    for (const std::uint32_t count : bins.counts) {
      if (count == 0) continue;
      range.fewest = std::min(range.fewest, count);
      range.most = std::max(range.most, count);
    }
  }
  // Nothing was counted, as with an empty span, so the starting value must not leak out.
  if (range.most == 0) range.fewest = 0;
  return range;
}

double densityShare(std::uint32_t count, const DensityRange& range) {
  // When all occupied pixels hold the same count they get share 1, the dark end. This return also
  // avoids dividing by log(1), which is 0.
  if (range.most <= range.fewest || count <= range.fewest) return range.most > range.fewest ? 0 : 1;
  // For a range of 1 to 8, a count of 2 lies at 1/3 and a count of 4 at 2/3.
  return std::log(static_cast<double>(count) / range.fewest) /
         std::log(static_cast<double>(range.most) / range.fewest);
}

// The two halves meet at the plain colour at share 0.5. A channel of 100 goes from 216 at share 0
// through 158 at 0.25 and 100 at 0.5 to 30 at share 1.
std::array<std::uint8_t, 3> rampColour(const std::array<std::uint8_t, 3>& colour, double share) {
  std::array<std::uint8_t, 3> shaded{};
  for (std::size_t c = 0; c < 3; ++c) {
    const double channel = colour[c];
    // The first half from the tint to the colour, the second on to the shade.
    const double value = share < 0.5 ? channel + (255 - channel) * kLightestTint * (1 - 2 * share)
                                     : channel * (1 - (1 - kDarkestShade) * (2 * share - 1));
    shaded[c] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
  }
  return shaded;
}

void appendDensity(std::string& svg, const PlacedView& view, const DensityBins& bins,
                   const DensityRange& range) {
  // Zeroed, so pixels without derelicts keep alpha 0 and let the background show through.
  std::vector<std::uint8_t> rgba(bins.counts.size() * 4, 0);
  for (std::size_t i = 0; i < bins.counts.size(); ++i) {
    const std::uint32_t count = bins.counts[i];
    if (count == 0) continue;
    std::array<std::uint8_t, 3> mean{};
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding half the count rounds the mean to the nearest: a sum of 510 over 4 derelicts gives
      // 128, not 127.
      mean[c] = static_cast<std::uint8_t>((bins.sums[i][c] + count / 2) / count);
    }
    const std::array<std::uint8_t, 3> shaded = rampColour(mean, densityShare(count, range));
    std::copy(shaded.begin(), shaded.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
    rgba[i * 4 + 3] = 255;
  }
  svg += "<image class=\"density\"";
  appendNumberAttribute(svg, "x", view.frameLeft);
  appendNumberAttribute(svg, "y", view.frameTop);
  // The size is that of the bins, not of the frame, so that one image pixel covers exactly one
  // unit of the drawing.
  appendNumberAttribute(svg, "width", static_cast<double>(bins.width));
  appendNumberAttribute(svg, "height", static_cast<double>(bins.height));
  svg +=
      " preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
      "xlink:href=\"data:image/png;base64,";
  appendBase64(svg, encodePng(bins.width, bins.height, rgba));
  svg += "\"/>\n";
}

void appendDensityKey(std::string& svg, double left, double top, double width,
                      const DensityRange& range) {
  svg += "<g class=\"density-key\">\n";
  appendPlacedText(svg,
                   {"Derelicts a pixel", left, top + kNoteText.size, kNoteText, "start", "note"});
  const double swatchTop = top + kNoteLineHeight + 2;
  const double swatchWidth = width / static_cast<double>(kKeySwatches);
  for (std::size_t i = 0; i < kKeySwatches; ++i) {
    // Runs from 0 to exactly 1, so the outer swatches show the ends of the range. For counts of 1
    // to 64 the seven swatches carry 1, 2, 4, 8, 16, 32 and 64.
    const double share = static_cast<double>(i) / static_cast<double>(kKeySwatches - 1);
    const std::string count = std::to_string(countAt(share, range));
    appendRect(svg,
               "class=\"density-swatch\" fill=\"" + hexColour(rampColour(kKeyGrey, share)) +
                   "\" data-count=\"" + count + "\"",
               left + swatchWidth * static_cast<double>(i), swatchTop, swatchWidth, kSwatchSize);
  }
  // The counts at the ends and the middle, under their swatches.
  const double baseline = swatchTop + kSwatchSize + kNoteText.size + 1;
  // The middle label at share 0.5 belongs to the fourth of the seven swatches, whose centre is at
  // half the width. These shares are exact in binary, so the comparisons with == below hold.
  const std::array<std::pair<double, std::string_view>, 3> labels = {
      {{0, "start"}, {0.5, "middle"}, {1, "end"}}};
  for (const auto& [share, anchor] : labels) {
    const double x = share == 0 ? left : share == 1 ? left + width : left + width / 2;
    appendPlacedText(svg, {std::to_string(countAt(share, range)), x, baseline, kNoteText, anchor,
                           "density-count"});
  }
  svg += "</g>\n";
}

}  // namespace placegen::view
