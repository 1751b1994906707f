/*
 * Turns a picture file into RGB pixels plus a few facts about its encoding. The whole file is read
 * into memory, its first bytes choose the PNG, JPEG or BMP decoder, and that decoder fills a
 * DecodedPicture. libpng and libjpeg do the work for two of the formats; bitmaps are read by hand.
 * Errors found by the libraries, and reads past the end of a bitmap, reach the caller as
 * std::runtime_error.
 */
#include "tests/res/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace restest {

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    // Binary mode matters on Windows, where text mode would alter line-end bytes inside the
    // picture.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& data, std::size_t at, int bytes) {
    // This is the bounds check for the bitmap decoder, which does its reads through this function.
    if (at + bytes > data.size()) {
        throw std::runtime_error("truncated bitmap");
    }
    std::uint32_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: the bytes 36 04
    // (hex) give 0x04, then 0x0436.
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | data[at + i];
    }
    return value;
}

DecodedPicture DecodePng(const std::vector<std::uint8_t>& data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        throw std::runtime_error(std::string("bad PNG: ") + image.message);
    }
    DecodedPicture picture;
    picture.format = PictureFormat::Png;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // Has to be read before the next step replaces the file's own format with the one wanted as
    // output.
    picture.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE computes from image.format, so the buffer is sized after RGB has been set.
    // The row stride of 0 passed below means rows without padding, top row first.
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("bad PNG: ") + image.message);
    }
    return picture;
}

struct JpegError {
    // Must stay the first member: OnJpegError gets a pointer to the manager and casts it to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    // libjpeg expects error_exit not to return, and its default handler ends the process; the jump
    // goes back to DecodeJpegInto instead.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Decodes into a picture that the caller owns, so that the error jump back to setjmp
// leaves no object of this frame half-made.
void DecodeJpegInto(const std::vector<std::uint8_t>& data, DecodedPicture& picture) {
    jpeg_decompress_struct jpeg{};
    JpegError error{};
    jpeg.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    // Set before the first library call that can fail. The zeroed struct lets
    // jpeg_destroy_decompress run even when creation did not get as far as allocating.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&jpeg);
        picture.format = PictureFormat::Unknown;
        return;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, data.data(), static_cast<unsigned long>(data.size()));
    // TRUE turns a stream without an image into an error rather than a return value to check.
    jpeg_read_header(&jpeg, TRUE);
    picture.baseline = jpeg.saw_JFIF_marker && !jpeg.progressive_mode;
    // jpeg_read_header picks a default output colour space, so this choice comes after it and
    // before decompression starts.
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    picture.width = static_cast<int>(jpeg.output_width);
    picture.height = static_cast<int>(jpeg.output_height);
    picture.rgb.resize(std::size_t(picture.width) * picture.height * 3);
    // jpeg_read_scanlines advances output_scanline itself. At width 152, scanline 2 is written at
    // byte 2 * 152 * 3 = 912.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = picture.rgb.data() + std::size_t(jpeg.output_scanline) * picture.width * 3;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
}

DecodedPicture DecodeJpeg(const std::vector<std::uint8_t>& data) {
    DecodedPicture picture;
    picture.format = PictureFormat::Jpeg;
    DecodeJpegInto(data, picture);
    // DecodeJpegInto reports failure by resetting the format; the exception is raised here,
    // outside the frame that uses setjmp.
    if (picture.format != PictureFormat::Jpeg) {
        throw std::runtime_error("bad JPEG");
    }
    return picture;
}

// Only what the application ships: uncompressed 24-bit bitmaps, bottom-up.
DecodedPicture DecodeBmp(const std::vector<std::uint8_t>& data) {
    DecodedPicture picture;
    picture.format = PictureFormat::Bmp;
    const std::uint32_t offset = LittleEndian(data, 10, 4);
    picture.width = static_cast<int>(LittleEndian(data, 18, 4));
    picture.height = static_cast<int>(LittleEndian(data, 22, 4));
    picture.bitsPerPixel = static_cast<int>(LittleEndian(data, 28, 2));
    // Other kinds come back with their header values and no pixels. A top-down bitmap stores a
    // negative height and so ends here too.
    if (picture.bitsPerPixel != 24 || LittleEndian(data, 30, 4) != 0 || picture.width <= 0 ||
        picture.height <= 0) {
        return picture;
    }
    // Bitmap rows are padded to a multiple of four bytes: width 1 needs 3 and takes 4, width 56
    // needs 168 and takes 168.
    const std::size_t stride = (std::size_t(picture.width) * 3 + 3) & ~std::size_t(3);
    for (int y = 0; y < picture.height; ++y) {
        // The last stored row is the top one, so y = 0 reads the row at height - 1.
        const std::size_t row = offset + stride * (picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            // The stored order is blue, green, red; read as little-endian, red ends up in the top
            // byte.
            const std::uint32_t bgr = LittleEndian(data, row + x * 3, 3);
            picture.rgb.push_back(static_cast<std::uint8_t>(bgr >> 16));
            picture.rgb.push_back(static_cast<std::uint8_t>(bgr >> 8));
            picture.rgb.push_back(static_cast<std::uint8_t>(bgr));
        }
    }
    return picture;
}

} // namespace

std::uint32_t DecodedPicture::Pixel(int x, int y) const {
    // There is no range check: x and y must lie inside a picture that has pixels. At width 10, (3,
    // 2) starts at byte (2 * 10 + 3) * 3 = 69.
    const std::uint8_t* p = rgb.data() + (std::size_t(y) * width + x) * 3;
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

DecodedPicture DecodePicture(const std::string& path) {
    const std::vector<std::uint8_t> data = ReadAll(path);
    const auto starts = [&](std::initializer_list<std::uint8_t> magic) {
        // The size test comes first, so an empty or very short file is an unknown format and not a
        // read past the end.
        return data.size() >= magic.size() && std::equal(magic.begin(), magic.end(), data.begin());
    };
    if (starts({0x89, 'P', 'N', 'G'})) {
        return DecodePng(data);
    }
    if (starts({0xFF, 0xD8, 0xFF})) {
        return DecodeJpeg(data);
    }
    if (starts({'B', 'M'})) {
        return DecodeBmp(data);
    }
    throw std::runtime_error("unknown picture format: " + path);
}

} // namespace restest
