/*
 * Turns encoded bytes into a bitmap in two stages: a decoder chosen by the data's leading bytes
 * yields plain pixels, which are then copied into a DIB section. Each failure ends in null with a
 * last-error code, so callers need no exception handling for a lack of memory.
 */
#include "platform/image/ImageDecoder.h"

#include "platform/gdi/Gdi.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"
#include "platform/kernel/LastError.h"

#include <cstring>
#include <new>

namespace platform::image {

namespace {

std::optional<DecodedImage> Decode(const std::uint8_t* bytes, std::size_t size) {
    if (LooksLikePng(bytes, size)) {
        return DecodePng(bytes, size);
    }
    if (LooksLikeJpeg(bytes, size)) {
        return DecodeJpeg(bytes, size);
    }
    return std::nullopt;
}

// A top-down 32-bit DIB section: its memory holds B, G, R, unused bytes, the very layout
// of a little-endian 0x00RRGGBB pixel.
HBITMAP ToBitmap(const DecodedImage& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    // A negative height makes the section top-down, matching the order of the decoded rows.
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        return nullptr;
    }
    // One copy is enough: 32-bit rows are already aligned to four bytes, so the section has no
    // padding between them.
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
    return bitmap;
}

} // namespace

HBITMAP DecodeImage(const void* data, std::size_t size) {
    std::optional<DecodedImage> image;
    // The pixel buffers are sized from the picture's own header, so even a small file can ask for
    // a large allocation.
    try {
        image = Decode(static_cast<const std::uint8_t*>(data), size);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (!image) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    HBITMAP bitmap = ToBitmap(*image);
    if (bitmap == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return bitmap;
}

} // namespace platform::image
