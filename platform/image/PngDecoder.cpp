#include "platform/image/PngDecoder.h"

#include <array>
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

// A palette picture is read as its indices, one byte each, and each entry of the palette is
// laid over white once, not once for every pixel that shows it: a third of the work.
void RequestIndices(png_structp png, png_infop info) {
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

using PaletteColours = std::array<std::uint32_t, 256>;

// Every index's colour over white; an index past the palette is opaque black, as libpng
// expands it (with a warning only).
void FlattenPalette(png_structp png, png_infop info, PaletteColours& colours) {
    png_colorp palette = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alpha, &alphaCount, nullptr);
    colours.fill(0);
    for (int i = 0; i < count; ++i) {
        colours[i] = OverWhite(palette[i].red, palette[i].green, palette[i].blue,
                               i < alphaCount ? alpha[i] : 0xFF);
    }
}

struct PngSession {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemoryReader reader{};
    bool palette = false;
    std::vector<std::uint32_t> bgra;   // every other colour type: B, G, R, A bytes
    std::vector<std::uint8_t> indices; // a palette picture's
    PaletteColours colours{};
    std::vector<png_bytep> rows;

    ~PngSession() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Points libpng's rows at the picture's samples, one Sample a pixel.
template <typename Sample>
void PointRows(std::vector<Sample>& samples, PngSession& session, png_uint_32 width,
               png_uint_32 height) {
    samples.resize(static_cast<std::size_t>(width) * height);
    session.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        session.rows[y] = reinterpret_cast<png_bytep>(&samples[std::size_t{y} * width]);
    }
}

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
    session.palette = png_get_color_type(session.png, session.info) == PNG_COLOR_TYPE_PALETTE;
    if (session.palette) {
        RequestIndices(session.png, session.info);
        FlattenPalette(session.png, session.info, session.colours);
    } else {
        RequestBgra(session.png, session.info);
    }
    if (png_get_rowbytes(session.png, session.info) != width * (session.palette ? 1 : 4)) {
        return false;
    }
    if (session.palette) {
        PointRows(session.indices, session, width, height);
    } else {
        PointRows(session.bgra, session, width, height);
    }
    png_read_image(session.png, session.rows.data());
    png_read_end(session.png, nullptr);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

void FlattenIndices(const PngSession& session, DecodedImage& image) {
    image.pixels.resize(session.indices.size());
    for (std::size_t i = 0; i < session.indices.size(); ++i) {
        image.pixels[i] = session.colours[session.indices[i]];
    }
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
    if (session.palette) {
        FlattenIndices(session, image);
    } else {
        FlattenAlpha(session.bgra, image);
    }
    return image;
}

} // namespace platform::image
