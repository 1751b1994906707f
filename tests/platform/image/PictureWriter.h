// Small pictures encoded in memory for the decoder tests.
#pragma once

#include <cstdint>
#include <vector>

namespace pacelot::test {

using Bytes = std::vector<std::uint8_t>;

struct PngPicture {
    int width = 0;
    int height = 0;
    int colourType = 0; // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    Bytes samples; // rows packed as libpng expects them for the colour type and depth
    std::vector<std::uint8_t> palette; // R, G, B triples
    std::vector<std::uint8_t> paletteAlpha;
};

Bytes EncodePng(const PngPicture& picture);

// A JPEG of width x height pixels filled with one colour; components 1 (grey) or 3.
Bytes EncodeJpeg(int width, int height, int components, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

// Replaces the four bytes at offset with a big-endian value.
void PutBigEndian32(Bytes& bytes, std::size_t offset, std::uint32_t value);
// Recomputes the CRC of the PNG chunk whose length field starts at offset.
void FixChunkCrc(Bytes& png, std::size_t offset);

} // namespace pacelot::test
