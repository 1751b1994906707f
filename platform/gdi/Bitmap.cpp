/*
 * Holds a bitmap's pixels on a Surface and, for a DIB section, the memory its caller sees. At 32
 * bits the surface lies directly on that memory, so both views share each pixel. At 24 bits they
 * are separate, and BeginDrawing and EndDrawing copy between them; for other bitmaps both calls do
 * nothing. Surface rows count from the top, and DibMemoryRow maps them to the caller's row order.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/Gdi.h"

namespace platform::gdi {

namespace {

constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// DIB rows are padded to four bytes.
int DibRowBytes(int width, int bitsPerPixel) {
    // 5 pixels at 24 bits take 15 bytes, rounded up to 16.
    return (width * bitsPerPixel / 8 + 3) & ~3;
}

} // namespace

bool IsAcceptableBitmapSize(int width, int height) {
    // Zero sides pass. Both limits matter: 16384 x 4096 is just accepted, while 16384 x 16384
    // fails on its pixel count.
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<long long>(width) * height <= kMaxPixels;
}

Bitmap::Bitmap(int width, int height, Format format)
    : GdiObject(kKind), format_(format), surface_(std::make_unique<Surface>(width, height)) {}

Bitmap::Bitmap(int width, int height, int dibBitsPerPixel, RowOrder order)
    : GdiObject(kKind), format_(Format::Colour), dibBitsPerPixel_(dibBitsPerPixel),
      dibWidth_(width), dibHeight_(height), order_(order) {
    // Must come before the surface is made, which may keep a pointer into this buffer; resizing it
    // later would leave that pointer dangling.
    dibBits_.resize(static_cast<std::size_t>(DibRowBytes(width, dibBitsPerPixel)) * height);
    // Without rows there is no row 0 to point at: bottom-up order would compute memory row -1.
    if (dibBitsPerPixel == 32 && height > 0) {
        // 32-bit memory is already the surface's pixel layout: draw on it directly.
        const std::ptrdiff_t stride = order == RowOrder::TopDown ? width : -width;
        surface_ = std::make_unique<Surface>(width, height, DibMemoryRow(0), stride);
    } else {
        surface_ = std::make_unique<Surface>(width, height);
    }
}

std::unique_ptr<Bitmap> Bitmap::MakeDibSection(int width, int height, int bitsPerPixel,
                                               RowOrder order) {
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Bitmap>(new Bitmap(width, height, bitsPerPixel, order));
}

int Bitmap::BitsPerPixel() const {
    if (dibBitsPerPixel_ != 0) {
        return dibBitsPerPixel_;
    }
    return IsMonochrome() ? 1 : 32;
}

// DIB rows are padded to four bytes, device rows to two: a monochrome row of 17 pixels takes (17 +
// 15) / 16 * 2 = 4 bytes.
int Bitmap::RowBytes() const {
    const int width = surface_->Width();
    if (dibBitsPerPixel_ != 0) {
        return DibRowBytes(width, dibBitsPerPixel_);
    }
    // Device bitmaps describe their rows word-aligned.
    return IsMonochrome() ? (width + 15) / 16 * 2 : width * 4;
}

std::uint32_t* Bitmap::DibMemoryRow(int y) {
    // In a bottom-up section of 10 rows, surface row 0 is memory row 9.
    const int memoryRow = order_ == RowOrder::TopDown ? y : dibHeight_ - 1 - y;
    return reinterpret_cast<std::uint32_t*>(dibBits_.data() +
                                            static_cast<std::size_t>(memoryRow) *
                                                DibRowBytes(dibWidth_, dibBitsPerPixel_));
}

void Bitmap::BeginDrawing() {
    if (dibBitsPerPixel_ != 24) {
        return;
    }
    Surface& surface = *surface_;
    for (int y = 0; y < surface.Height(); ++y) {
        // Found anew for each row, so the padding after the last pixel is stepped over.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(DibMemoryRow(y));
        std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x, bytes += 3) {
            // The first byte becomes the lowest: bytes 10, 20, 30 in hex give 0x00302010.
            row[x] = bytes[0] | (bytes[1] << 8) | (static_cast<std::uint32_t>(bytes[2]) << 16);
        }
    }
}

void Bitmap::EndDrawing() {
    if (dibBitsPerPixel_ != 24) {
        return;
    }
    const Surface& surface = *surface_;
    for (int y = 0; y < surface.Height(); ++y) {
        // Writes only the three bytes of each pixel; row padding keeps its contents and the
        // pixel's top eight bits are dropped.
        auto* bytes = reinterpret_cast<std::uint8_t*>(DibMemoryRow(y));
        const std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x, bytes += 3) {
            bytes[0] = row[x] & 0xFF;
            bytes[1] = (row[x] >> 8) & 0xFF;
            bytes[2] = (row[x] >> 16) & 0xFF;
        }
    }
}

const Surface& Bitmap::CurrentPixels() {
    // While a DC holds the bitmap, the surface may have drawing not yet written back, and reading
    // the caller's bytes would overwrite it.
    if (SelectionCount() == 0) {
        BeginDrawing();
    }
    return *surface_;
}

int Bitmap::Describe(int bufferSize, void* buffer) const {
    BITMAP description{};
    description.bmWidth = surface_->Width();
    description.bmHeight = surface_->Height();
    description.bmWidthBytes = RowBytes();
    description.bmPlanes = 1;
    description.bmBitsPixel = static_cast<WORD>(BitsPerPixel());
    description.bmBits = dibBits_.empty() ? nullptr : const_cast<std::uint8_t*>(dibBits_.data());
    return CopyDescription(description, bufferSize, buffer);
}

} // namespace platform::gdi
