#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace artgen {

using Rgb8Pixel = std::array<std::uint8_t, 3>;

// A picture as palette indices: at most 256 colours.
struct PalettePicture {
    std::vector<Rgb8Pixel> palette;
    std::vector<std::uint8_t> indices; // one a pixel, rows top-down
};

// Reduces an RGB picture (three bytes a pixel) to at most 256 colours. A picture with few
// enough colours keeps them exactly; otherwise median cut splits the colours into boxes and
// each box keeps its most frequent colour, so the large flat areas (which digit cells are
// copied over) keep their exact colour.
PalettePicture Quantize(const std::vector<std::uint8_t>& rgb);

} // namespace artgen
