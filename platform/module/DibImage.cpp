/*
 * Turns stored DIB bytes into pixels, and pixels into a 24-bit DIB section. ReadDib checks header
 * and sizes first, then seeks past the header to the palette, takes all rows as one span and
 * unpacks them pixel by pixel through RowPixel. CreateBitmapFromDib sees only the finished
 * DibImage, so stored depth, palette and row order no longer matter there. Scaling happens while
 * the section is filled, by picking a source pixel for each target pixel.
 */
#include "platform/module/DibImage.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/module/ByteReader.h"

#include <cstdint>

namespace platform::module {

namespace {

constexpr DWORD InfoHeaderSize = 40;

struct DibHeader {
    DWORD size = 0;
    LONG width = 0;
    LONG height = 0;
    WORD planes = 0;
    WORD bitCount = 0;
    DWORD compression = 0;
    DWORD colourCount = 0;
};

// Consumes the 40 fixed bytes in stored order. The fields up to the compression take 20 bytes, and
// the 12 skipped bring the reader to the colour count at offset 32.
DibHeader ReadHeader(ByteReader& reader) {
    DibHeader header;
    header.size = reader.ReadDword();
    header.width = static_cast<LONG>(reader.ReadDword());
    header.height = static_cast<LONG>(reader.ReadDword());
    header.planes = reader.ReadWord();
    header.bitCount = reader.ReadWord();
    header.compression = reader.ReadDword();
    reader.Skip(12); // image size and resolution
    header.colourCount = reader.ReadDword();
    reader.Skip(4);
    return header;
}

bool IsSupported(const DibHeader& header) {
    bool knownDepth = header.bitCount == 1 || header.bitCount == 4 || header.bitCount == 8 ||
                      header.bitCount == 24 || header.bitCount == 32;
    // A longer header passes, since ReadDib later seeks to header.size and so steps over the extra
    // fields. INT32_MIN is refused because a top-down height gets negated and that value has no
    // positive counterpart.
    return header.size >= InfoHeaderSize && header.planes == 1 && header.compression == BI_RGB &&
           knownDepth && header.height != INT32_MIN;
}

std::uint32_t ToPixel(std::span<const BYTE> bgr) {
    // Bytes are stored blue, green, red, so FF 80 00 becomes 0x000080FF. The fourth byte of a
    // palette entry or 32-bit pixel is not used.
    return static_cast<std::uint32_t>(bgr[2]) << 16 | static_cast<std::uint32_t>(bgr[1]) << 8 |
           bgr[0];
}

// The colour of pixel x of one stored row.
std::uint32_t RowPixel(std::span<const BYTE> row, int x, WORD bitCount,
                       const std::vector<std::uint32_t>& palette) {
    auto at = static_cast<std::size_t>(x);
    if (bitCount >= 24) {
        return ToPixel(row.subspan(at * (bitCount / 8), 3));
    }
    std::size_t bit = at * bitCount;
    // The leftmost pixel sits in the highest bits of its byte. At 4 bits per pixel, pixel 1 starts
    // at bit 4, the shift is 8 - 4 - 4 = 0 and the mask is 15, so byte 0xA7 gives index 7.
    unsigned index = (row[bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
    // An index past a short palette shows black rather than reading beyond it.
    return index < palette.size() ? palette[index] : 0;
}

} // namespace

std::optional<DibImage> ReadDib(std::span<const BYTE> bytes, std::optional<int> rows) {
    ByteReader reader(bytes);
    DibHeader header = ReadHeader(reader);
    if (!reader.Ok() || !IsSupported(header)) {
        return std::nullopt;
    }
    bool topDown = header.height < 0;
    // When `rows` replaces the height, the sign of the header's height still decides the row
    // order.
    int height = rows.value_or(topDown ? -header.height : header.height);
    // Sizes the drawing core refuses are refused here, before any pixel memory is taken.
    if (header.width <= 0 || height <= 0 ||
        !platform::gdi::IsAcceptableBitmapSize(header.width, height)) {
        return std::nullopt;
    }
    // A count of 0 at 8 bits or fewer means a full palette, 16 entries at 4 bits. At 24 and 32
    // bits a nonzero count is kept, because those entries must be read past to reach the rows.
    std::size_t paletteSize = header.colourCount;
    if (header.bitCount <= 8 && paletteSize == 0) {
        paletteSize = std::size_t{1} << header.bitCount;
    }
    if (header.bitCount <= 8 && paletteSize > (std::size_t{1} << header.bitCount)) {
        return std::nullopt;
    }
    reader.Seek(header.size);
    std::vector<std::uint32_t> palette;
    for (std::size_t i = 0; i < paletteSize; ++i) {
        // A palette cut short gives an empty span, which must not be read.
        std::span<const BYTE> entry = reader.ReadBytes(4);
        if (!reader.Ok()) {
            return std::nullopt;
        }
        palette.push_back(ToPixel(entry));
    }
    auto width = static_cast<std::size_t>(header.width);
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits make 240 bits, (240 + 31) / 32 =
    // 8 units, so 32 bytes.
    std::size_t rowBytes = (width * header.bitCount + 31) / 32 * 4;
    std::span<const BYTE> bits = reader.ReadBytes(rowBytes * static_cast<std::size_t>(height));
    if (!reader.Ok()) {
        return std::nullopt;
    }
    DibImage image;
    image.width = header.width;
    image.height = height;
    image.pixels.reserve(width * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Bottom-up images store the last row first: with height 3, output row 0 comes from stored
        // row 2.
        int stored = topDown ? y : height - 1 - y;
        std::span<const BYTE> row =
            bits.subspan(static_cast<std::size_t>(stored) * rowBytes, rowBytes);
        for (int x = 0; x < image.width; ++x) {
            image.pixels.push_back(RowPixel(row, x, header.bitCount, palette));
        }
    }
    return image;
}

HBITMAP CreateBitmapFromDib(const DibImage& image, int width, int height) {
    // Each direction falls back to the image's own size separately, so giving only a width
    // stretches the picture in that direction alone.
    width = width > 0 ? width : image.width;
    height = height > 0 ? height : image.height;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first, as the image holds them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    // This has to match the section's own row padding to 4 bytes: width 5 needs 15 bytes and takes
    // 16.
    auto rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
        BYTE* row = static_cast<BYTE*>(bits) + static_cast<std::size_t>(y) * rowBytes;
        // The product is formed in long long so that it cannot overflow, and rounding down keeps
        // the result below image.height. Shrinking 4 rows to 2 takes rows 0 and 2.
        int sourceY = static_cast<int>(static_cast<long long>(y) * image.height / height);
        for (int x = 0; x < width; ++x) {
            int sourceX = static_cast<int>(static_cast<long long>(x) * image.width / width);
            std::uint32_t pixel = image.Pixel(sourceX, sourceY);
            row[x * 3] = static_cast<BYTE>(pixel);
            row[x * 3 + 1] = static_cast<BYTE>(pixel >> 8);
            row[x * 3 + 2] = static_cast<BYTE>(pixel >> 16);
        }
    }
    return bitmap;
}

} // namespace platform::module
