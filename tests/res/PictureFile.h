#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

enum class PictureFormat { Png, Jpeg, Bmp, Unknown };

// A picture file decoded to RGB, with what its header says about its encoding.
struct DecodedPicture {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    bool palette = false;          // PNG: colour type palette with 8-bit indices
    bool baseline = false;         // JPEG: baseline (not progressive) JFIF
    int bitsPerPixel = 0;          // BMP
    std::vector<std::uint8_t> rgb; // three bytes a pixel, rows top-down

    std::uint32_t Pixel(int x, int y) const; // 0xRRGGBB
};

// Decodes the file by its contents (not its name); throws std::runtime_error when the file
// is missing, of an unknown format or damaged.
DecodedPicture DecodePicture(const std::string& path);

} // namespace restest
