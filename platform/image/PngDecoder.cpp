#include "platform/image/PngDecoder.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace platform::image {

namespace {

constexpr std::size_t kSignatureSize = 8;

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

// libpng reports a short read through png_error, which leaves through the decoder's setjmp.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset) {
        png_error(png, "truncated data");
    }
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ErrorExit(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Every colour type becomes 8-bit B, G, R, A bytes: a little-endian 0xAARRGGBB word.
void RequestBgra(png_structp png, png_infop info) {
    const png_byte colourType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

struct PngSession {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemoryReader reader{};
    std::vector<std::uint32_t> bgra;
    std::vector<png_bytep> rows;

    ~PngSession() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Only trivially destructible locals live in this frame: libpng leaves it by longjmp.
bool ReadImage(PngSession& session, DecodedImage& image) {
    if (setjmp(png_jmpbuf(session.png))) {
        return false;
    }
    png_set_read_fn(session.png, &session.reader, ReadFromMemory);
    png_set_user_limits(session.png, kMaxDimension, kMaxDimension);
    png_read_info(session.png, session.info);
    const png_uint_32 width = png_get_image_width(session.png, session.info);
    const png_uint_32 height = png_get_image_height(session.png, session.info);
    if (!AcceptableSize(width, height)) {
        return false;
    }
    RequestBgra(session.png, session.info);
    if (png_get_rowbytes(session.png, session.info) != width * 4) {
        return false;
    }
    session.bgra.resize(static_cast<std::size_t>(width) * height);
    session.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        session.rows[y] = reinterpret_cast<png_bytep>(&session.bgra[std::size_t{y} * width]);
    }
    png_read_image(session.png, session.rows.data());
    png_read_end(session.png, nullptr);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

void FlattenAlpha(const std::vector<std::uint32_t>& bgra, DecodedImage& image) {
    image.pixels.resize(bgra.size());
    for (std::size_t i = 0; i < bgra.size(); ++i) {
        const std::uint32_t p = bgra[i];
        image.pixels[i] =
            OverWhite(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24));
    }
}

} // namespace

bool LooksLikePng(const std::uint8_t* data, std::size_t size) {
    return data != nullptr && size >= kSignatureSize && png_sig_cmp(data, 0, kSignatureSize) == 0;
}

std::optional<DecodedImage> DecodePng(const std::uint8_t* data, std::size_t size) {
    if (!LooksLikePng(data, size)) {
        return std::nullopt;
    }
    PngSession session;
    session.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorExit, IgnoreWarning);
    if (session.png == nullptr) {
        return std::nullopt;
    }
    session.info = png_create_info_struct(session.png);
    if (session.info == nullptr) {
        return std::nullopt;
    }
    session.reader = MemoryReader{data, size, 0};
    DecodedImage image;
    if (!ReadImage(session, image)) {
        return std::nullopt;
    }
    FlattenAlpha(session.bgra, image);
    return image;
}

} // namespace platform::image
