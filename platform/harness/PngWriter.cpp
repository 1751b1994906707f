/*
 * Saves a surface as a PNG by packing its pixels into one RGB byte buffer, pointing a row table
 * into that buffer and handing the table to libpng. The file, the bytes and the row table all
 * exist before the error jump is armed, so a failed write can return false and still have them
 * released by their owners.
 */
#include "platform/harness/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform::harness {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Packs three bytes a pixel in R, G, B order, row 0 first, and drops the top byte: 0x00112233
// becomes 11 22 33.
std::vector<png_byte> RgbBytes(const gdi::Surface& surface) {
    std::vector<png_byte> bytes;
    bytes.reserve(static_cast<std::size_t>(surface.Width() * surface.Height()) * 3);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            std::uint32_t pixel = surface.Pixel(x, y);
            bytes.push_back(static_cast<png_byte>(pixel >> 16));
            bytes.push_back(static_cast<png_byte>(pixel >> 8));
            bytes.push_back(static_cast<png_byte>(pixel));
        }
    }
    return bytes;
}

} // namespace

bool WritePng(const gdi::Surface& surface, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (file == nullptr) {
        return false;
    }
    std::vector<png_byte> bytes = RgbBytes(surface);
    std::vector<png_bytep> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        // The rows point into bytes, which must not grow from here on. At a width of 10, row 2
        // starts at byte 60.
        rows.push_back(bytes.data() + static_cast<std::size_t>(y * surface.Width()) * 3);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        // Also reached with a null png, which libpng's destroy call accepts.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports write errors by long-jumping back here; everything with a destructor
    // was made before.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.Width()),
                 static_cast<png_uint_32>(surface.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing here lets a full disk show in the result; the closer has no way to report it.
    return std::fflush(file.get()) == 0;
}

} // namespace platform::harness
