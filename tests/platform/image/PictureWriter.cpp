/*
 * Encodes pictures to PNG with libpng and to JPEG with libjpeg, wholly in memory, and patches
 * finished PNG bytes. PNG output arrives piecemeal through a write callback that appends to the
 * result, while libjpeg fills a buffer of its own that is copied at the end. After changing a
 * field inside a chunk with PutBigEndian32, a caller uses FixChunkCrc to make the checksum match
 * again.
 */
#include "tests/platform/image/PictureWriter.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <zlib.h>

namespace pacelot::test {

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A null flush callback would make libpng fall back on its stdio one, which takes the io pointer
// for a FILE*.
void FlushNothing(png_structp) {}

void SetPalette(png_structp png, png_infop info, const PngPicture& picture) {
    std::vector<png_color> colours;
    // An incomplete last triple is dropped: 7 bytes give two colours.
    for (std::size_t i = 0; i + 2 < picture.palette.size(); i += 3) {
        colours.push_back({picture.palette[i], picture.palette[i + 1], picture.palette[i + 2]});
    }
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!picture.paletteAlpha.empty()) {
        png_set_tRNS(png, info, picture.paletteAlpha.data(),
                     static_cast<int>(picture.paletteAlpha.size()), nullptr);
    }
}

} // namespace

Bytes EncodePng(const PngPicture& picture) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where they become an exception once both structs
    // are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("EncodePng failed");
    }
    png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colourType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.colourType == PNG_COLOR_TYPE_PALETTE) {
        SetPalette(png, info, picture);
    }
    png_write_info(png, info);
    // The stride comes from the samples, which must therefore hold equal rows: 24 bytes at height
    // 2 give 12 per row.
    const std::size_t rowBytes = picture.samples.size() / picture.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(const_cast<png_bytep>(&picture.samples[y * rowBytes]));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes EncodeJpeg(int width, int height, int components, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space and reset the quality, so this call belongs between
    // the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    for (int x = 0; x < width; ++x) {
        if (components == 1) {
            row.push_back(red);
        } else {
            row.insert(row.end(), {red, green, blue});
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress leaves the memory destination's buffer to the caller.
    std::free(buffer);
    return out;
}

void PutBigEndian32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}

void FixChunkCrc(Bytes& png, std::size_t offset) {
    const std::uint32_t length = std::uint32_t{png[offset]} << 24 | png[offset + 1] << 16 |
                                 png[offset + 2] << 8 | png[offset + 3];
    // The CRC covers type and data but not the length field. For a 13-byte chunk at offset 8 it
    // spans 17 bytes from 12 and is stored at 29.
    const std::uint32_t crc = crc32(0, &png[offset + 4], length + 4);
    PutBigEndian32(png, offset + 8 + length, crc);
}

} // namespace pacelot::test
