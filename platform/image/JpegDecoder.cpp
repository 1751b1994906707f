#include "platform/image/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform::image {

namespace {

// The decoder's working memory; a 4096 x 4096 progressive picture stays well below it.
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg's default ends the process; ours leaves through the decoder's setjmp.
void ErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// A warning (level -1) means corrupt data that the library would paper over with grey.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) {
        ErrorExit(info);
    }
}

void OutputNothing(j_common_ptr) {}

struct JpegSession {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool created = false;

    ~JpegSession() {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }
};

// Only trivially destructible locals live in this frame: libjpeg leaves it by longjmp.
bool ReadImage(JpegSession& session, const std::uint8_t* data, std::size_t size,
               DecodedImage& image) {
    if (setjmp(session.errors.escape)) {
        return false;
    }
    jpeg_create_decompress(&session.info);
    session.created = true;
    session.info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&session.info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&session.info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    if (!AcceptableSize(session.info.image_width, session.info.image_height)) {
        return false;
    }
    // B, G, R, X bytes are a little-endian 0x??RRGGBB word.
    session.info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&session.info);
    const JDIMENSION width = session.info.output_width;
    const JDIMENSION height = session.info.output_height;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    while (session.info.output_scanline < height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            &image.pixels[static_cast<std::size_t>(session.info.output_scanline) * width]);
        jpeg_read_scanlines(&session.info, &row, 1);
    }
    jpeg_finish_decompress(&session.info);
    return true;
}

} // namespace

bool LooksLikeJpeg(const std::uint8_t* data, std::size_t size) {
    return data != nullptr && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<DecodedImage> DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    if (!LooksLikeJpeg(data, size)) {
        return std::nullopt;
    }
    JpegSession session;
    session.info.err = jpeg_std_error(&session.errors.base);
    session.errors.base.error_exit = ErrorExit;
    session.errors.base.emit_message = EmitMessage;
    session.errors.base.output_message = OutputNothing;
    DecodedImage image;
    if (!ReadImage(session, data, size, image)) {
        return std::nullopt;
    }
    for (std::uint32_t& pixel : image.pixels) {
        pixel &= 0x00FFFFFFu;
    }
    return image;
}

} // namespace platform::image
