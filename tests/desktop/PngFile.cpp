/*
 * Decodes a PNG file with libpng's simplified API and repacks its bytes into the 0x00RRGGBB pixels
 * of a Picture, ready to compare with window readings.
 */
#include "tests/desktop/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace desktoptest {

Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // Row stride 0 means tightly packed rows, which the index below relies on.
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw std::runtime_error("cannot decode " + path + ": " + image.message);
    }
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // With a width of 176, pixel (2, 1) starts at byte (1 * 176 + 2) * 3 = 534.
            const png_byte* p = &rgb[(static_cast<std::size_t>(y) * picture.Width() + x) * 3];
            picture.Set(x, y, std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
        }
    }
    return picture;
}

} // namespace desktoptest
