/*
 * Encodes a finished canvas as a palette PNG, a JPEG or a 24-bit BMP. Each writer takes the
 * picture as top-down RGB bytes from Rgb8, then either hands rows to libpng or libjpeg or lays out
 * the BMP bytes itself. The two library writers share OpenForWriting, whose File closes the stream
 * when it goes out of scope, also on a throw; the BMP is assembled in memory and written in one
 * go.
 */
#include "tools/artgen/ImageFiles.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "tools/artgen/Quantizer.h"

namespace artgen {

namespace {

constexpr int kJpegQuality = 92;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForWriting(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    return file;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 54 in four bytes becomes 54, 0, 0, 0.
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

void WritePalettePng(const Canvas& canvas, const std::string& path) {
    const PalettePicture picture = Quantize(canvas.Rgb8());
    std::vector<png_color> palette;
    for (const Rgb8Pixel& c : picture.palette) {
        palette.push_back(png_color{c[0], c[1], c[2]});
    }
    // Everything that owns memory exists before setjmp, so an encoding error that jumps
    // back skips no destructor.
    File file = OpenForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp returns 0 when called directly and non-zero when libpng jumps back after an error, so
    // a failed setup and a later encoding error share this clean-up. Both pointers are set before
    // it and not changed between it and a jump, so they still hold their values here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    for (int y = 0; y < canvas.Height(); ++y) {
        png_write_row(png, picture.indices.data() + std::size_t(y) * canvas.Width());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void WriteJpeg(const Canvas& canvas, const std::string& path) {
    const std::vector<std::uint8_t> rgb = canvas.Rgb8();
    File file = OpenForWriting(path);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = static_cast<JDIMENSION>(canvas.Width());
    jpeg.image_height = static_cast<JDIMENSION>(canvas.Height());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, or the
    // defaults would replace it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    // jpeg_write_scanlines advances next_scanline, which moves the loop on.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.data() + std::size_t(jpeg.next_scanline) * canvas.Width() * 3);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

void WriteBmp24(const Canvas& canvas, const std::string& path) {
    const std::vector<std::uint8_t> rgb = canvas.Rgb8();
    const int width = canvas.Width(), height = canvas.Height();
    // BMP rows are padded to a multiple of four bytes: a width of 25 gives 75 bytes, rounded up to
    // 76.
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t headers = 14 + 40;

    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, headers + imageSize, 4);
    PutLittleEndian(out, 0, 4);
    // The pixels start straight after the two headers, at byte 54.
    PutLittleEndian(out, headers, 4);
    PutLittleEndian(out, 40, 4); // BITMAPINFOHEADER
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4); // positive: rows bottom-up
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4); // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 2835, 4); // 72 dots per inch
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // The last row goes first to match the positive height, and each pixel is stored blue, green,
    // red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = rgb.data() + (std::size_t(y) * width + x) * 3;
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        out.resize(out.size() + (stride - width * 3), 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A stream that failed to open also fails the write, so this test catches both.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace artgen
