/*
 * Turns the bytes of a window dump into a Picture of 0xRRGGBB pixels. The header is checked first,
 * from its length to the end of the image rows, and a failed check throws before a pixel is read.
 * The byte helpers do no bounds checks of their own, and the channel conversion needs an unbroken,
 * non-empty mask, so they depend on those checks coming first. After that, a pixel is assembled in
 * the dump's byte order, split by the three masks and scaled to eight bits per channel.
 */
#include "tests/desktop/XwdFile.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace desktoptest {

namespace {

// The header's fields, each a big-endian 32-bit word, in the file's order.
enum Field {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kWidth,
    kHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColourMapEntries,
    kColourCount,
    // The enumerators stop at the last field named here, but the header has 25 words, so 100 bytes
    // must be present.
    kFieldCount = 25,
};

constexpr std::uint32_t kVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kMostSignificantFirst = 1;
constexpr std::uint32_t kTrueColour = 4;
constexpr std::uint32_t kDirectColour = 5;
constexpr std::uint64_t kColourEntrySize = 12;
constexpr std::uint32_t kLargestSide = 16384;

// The caller must make sure that four bytes exist from the given position.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

std::uint32_t PixelAt(std::string_view bytes, std::uint64_t at, std::uint64_t size,
                      bool mostSignificantFirst) {
    std::uint32_t pixel = 0;
    for (std::uint64_t i = 0; i < size; ++i) {
        std::uint32_t byte = static_cast<std::uint8_t>(bytes[at + i]);
        // The bytes 1F F8 give 0xF81F with the least significant first, and 0x1FF8 with the most
        // significant first.
        pixel = mostSignificantFirst ? pixel << 8 | byte : pixel | byte << (8 * i);
    }
    return pixel;
}

// One channel of a pixel, widened or narrowed to eight bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    int shift = std::countr_zero(mask);
    int width = std::popcount(mask);
    std::uint32_t value = (pixel & mask) >> shift;
    // A narrow channel is scaled so that its largest value becomes 255: six bits give 63 * 255 /
    // 63 = 255, and 32 gives 129. A channel of ten bits loses its lowest two.
    return width >= 8 ? value >> (width - 8) : value * 255 / ((1u << width) - 1);
}

bool IsContiguous(std::uint32_t mask) {
    // Shifted down, an unbroken mask is a run of ones, and adding one leaves a single bit: 0x07E0
    // becomes 0x3F, then 0x40. 0xFF00FF gives 0xFF0100 and fails. Zero is ruled out first, and a
    // mask of all 32 bits wraps to zero and fails too.
    return mask != 0 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1);
}

[[noreturn]] void Refuse(const char* why) {
    throw std::runtime_error(std::string("xwd dump refused: ") + why);
}

} // namespace

Picture ReadXwd(std::string_view bytes) {
    if (bytes.size() < kFieldCount * 4) {
        Refuse("shorter than its header");
    }
    auto field = [&](Field f) { return BigEndian(bytes, static_cast<std::size_t>(f) * 4); };
    if (field(kFileVersion) != kVersion) {
        Refuse("not version 7");
    }
    // The header may be longer than its fields, as the window's name follows them; the stated size
    // tells where the colour map begins.
    if (field(kHeaderSize) < kFieldCount * 4 || field(kHeaderSize) > bytes.size()) {
        Refuse("header size out of the file");
    }
    if (field(kPixmapFormat) != kZPixmap) {
        Refuse("not a Z pixmap");
    }
    if (field(kVisualClass) != kTrueColour && field(kVisualClass) != kDirectColour) {
        Refuse("not a true-colour visual");
    }
    const std::uint32_t bitsPerPixel = field(kBitsPerPixel);
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        Refuse("pixel size not 16, 24 or 32 bits");
    }
    const std::uint32_t width = field(kWidth), height = field(kHeight);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        Refuse("no size or an unlikely size");
    }
    const std::uint64_t bytesPerPixel = bitsPerPixel / 8;
    const std::uint64_t bytesPerLine = field(kBytesPerLine);
    // Longer rows are allowed, since they may end in padding.
    if (bytesPerLine < width * bytesPerPixel) {
        Refuse("rows shorter than their pixels");
    }
    const std::uint32_t masks[] = {field(kRedMask), field(kGreenMask), field(kBlueMask)};
    for (std::uint32_t mask : masks) {
        if (!IsContiguous(mask)) {
            Refuse("colour masks not contiguous");
        }
    }
    // The sums are done in 64 bits, so large counts in a damaged header cannot wrap round and pass
    // the check. A header of 102 bytes and one colour entry put the image at 114.
    const std::uint64_t imageStart =
        std::uint64_t{field(kHeaderSize)} + field(kColourCount) * kColourEntrySize;
    if (imageStart + bytesPerLine * height > bytes.size()) {
        Refuse("image cut short");
    }

    const bool mostSignificantFirst = field(kByteOrder) == kMostSignificantFirst;
    Picture picture(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint64_t row = imageStart + y * bytesPerLine;
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t pixel =
                PixelAt(bytes, row + x * bytesPerPixel, bytesPerPixel, mostSignificantFirst);
            // Whatever places the masks have in the dump, red ends up in the top byte, then green,
            // then blue.
            picture.Set(static_cast<int>(x), static_cast<int>(y),
                        Channel(pixel, masks[0]) << 16 | Channel(pixel, masks[1]) << 8 |
                            Channel(pixel, masks[2]));
        }
    }
    return picture;
}

} // namespace desktoptest
