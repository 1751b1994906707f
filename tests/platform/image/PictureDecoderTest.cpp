/*
 * Feeds the PNG and JPEG decoders pictures encoded on the spot and compares the result with known
 * pixels, then damages such pictures and expects no image. PNG is lossless, so a table of colour
 * types and bit depths is compared exactly, with transparency already blended over white. JPEG is
 * compared within a tolerance. The damage tests change chosen bytes of a valid file, repairing the
 * checksum where it would otherwise be the cause of the refusal. Decoded pixels are plain
 * 0x00RRGGBB values, row by row.
 */
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"
#include "tests/platform/image/PictureWriter.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <png.h>
#include <string>

namespace platform::image {
namespace {

using pacelot::test::Bytes;
using pacelot::test::PngPicture;

struct PngCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    std::string name;
    PngPicture picture;
    std::vector<std::uint32_t> expected; // 0x00RRGGBB, row by row
};

// Samples are the raw rows as PNG packs them: below 8 bits several pixels share a byte, highest
// bits first, and each row starts on a new byte.
PngPicture Picture(int width, int height, int colourType, int bitDepth, Bytes samples) {
    PngPicture picture;
    picture.width = width;
    picture.height = height;
    picture.colourType = colourType;
    picture.bitDepth = bitDepth;
    picture.samples = std::move(samples);
    return picture;
}

PngPicture WithPalette(PngPicture picture, Bytes palette, Bytes alpha = {}) {
    picture.palette = std::move(palette);
    picture.paletteAlpha = std::move(alpha);
    return picture;
}

// Samples stay in normal row order, so the expected pixels match the non-interlaced case. At 3 x 3
// the second and third of the seven interlace passes contain no pixels, which the decoder has to
// cope with.
PngPicture Interlaced(PngPicture picture) {
    picture.interlaced = true;
    return picture;
}

const Bytes kRedGreenBlueWhite = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

// Some values worked out: 0x1B is 00 01 10 11, so Palette2 walks through entries 0 to 3. 0xA0 is
// 10100000, so the one-bit cases set pixels 0 and 2. Black with alpha 128 over white leaves 255 -
// 128 = 127, or 0x7F. Rgb16 keeps the high byte of each sample, 0x1200 giving 0x12.
std::vector<PngCase> PngCases() {
    return {
        {"Palette8",
         WithPalette(Picture(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3}), kRedGreenBlueWhite),
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        // Two pixels of four bits share a byte.
        {"Palette4",
         WithPalette(Picture(2, 2, PNG_COLOR_TYPE_PALETTE, 4, {0x01, 0x23}), kRedGreenBlueWhite),
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        // Transparent entries lie over white: clear, half and opaque.
        {"PaletteAlpha",
         WithPalette(Picture(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}),
                     {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 128, 255}),
         {0xFFFFFF, 0x7F7F7F, 0x000000}},
        {"Palette2",
         WithPalette(Picture(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {0x1B}), kRedGreenBlueWhite),
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"Palette1",
         WithPalette(Picture(8, 1, PNG_COLOR_TYPE_PALETTE, 1, {0xA0}), {255, 0, 0, 0, 255, 0}),
         {0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}},
        // Entries past the transparency table are opaque.
        {"PaletteShortAlpha",
         WithPalette(Picture(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {2, 1, 0}), kRedGreenBlueWhite, {0}),
         {0x0000FF, 0x00FF00, 0xFFFFFF}},
        // An index past the palette is opaque black, as libpng expands it.
        {"IndexPastThePalette",
         WithPalette(Picture(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 7}), kRedGreenBlueWhite),
         {0x00FF00, 0x000000}},
        {"PaletteInterlaced",
         Interlaced(
             WithPalette(Picture(3, 3, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 0, 1, 2, 3, 0}),
                         kRedGreenBlueWhite)),
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
          0xFF0000}},
        {"Grey8", Picture(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x10, 0xF0}), {0x101010, 0xF0F0F0}},
        {"Grey1",
         Picture(8, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}),
         {0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0, 0}},
        {"GreyAlpha",
         Picture(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 0, 0, 255}),
         {0xFFFFFF, 0x000000}},
        {"Rgb8",
         Picture(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252}),
         {0x010203, 0xFAFBFC}},
        {"Rgb16",
         Picture(1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x00, 0x34, 0x00, 0x56, 0x00}),
         {0x123456}},
        {"RgbAlpha",
         Picture(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {0, 0, 255, 255, 255, 0, 0, 0}),
         {0x0000FF, 0xFFFFFF}},
        {"Interlaced",
         Interlaced(Picture(3, 3, PNG_COLOR_TYPE_GRAY, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8})),
         {0x000000, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606, 0x070707,
          0x080808}},
    };
}

class PngColourTypes : public testing::TestWithParam<PngCase> {};

TEST_P(PngColourTypes, DecodesToOpaquePixels) {
    const Bytes png = pacelot::test::EncodePng(GetParam().picture);
    const std::optional<DecodedImage> image = DecodePng(png.data(), png.size());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, GetParam().picture.width);
    EXPECT_EQ(image->height, GetParam().picture.height);
    // Compares whole vectors, so a wrong pixel count fails as well as a wrong colour, and so does
    // a non-zero top byte.
    EXPECT_EQ(image->pixels, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, PngColourTypes, testing::ValuesIn(PngCases()),
                         [](const auto& info) { return info.param.name; });

// Sixteen pixels of palette entry 1, a valid file for the damage tests to start from.
Bytes SmallPng() {
    return pacelot::test::EncodePng(
        WithPalette(Picture(4, 4, PNG_COLOR_TYPE_PALETTE, 8, Bytes(16, 1)), kRedGreenBlueWhite));
}

// The IHDR chunk follows the 8-byte signature: length, type, then width and height.
constexpr std::size_t kHeaderChunk = 8;
// Skips the chunk's 4-byte length and 4-byte type, giving 16; the height follows at 20.
constexpr std::size_t kWidthOffset = kHeaderChunk + 8;

TEST(PngDamage, EveryTruncationIsRefused) {
    const Bytes png = SmallPng();
    // Starts at no bytes and ends one short of the whole file, so even a cut inside the closing
    // chunk must be noticed, although all the pixels have arrived by then.
    for (std::size_t size = 0; size < png.size(); ++size) {
        EXPECT_FALSE(DecodePng(png.data(), size).has_value()) << "cut at " << size;
    }
}

TEST(PngDamage, BadChecksumOfImageDataIsRefused) {
    Bytes png = SmallPng();
    const std::size_t idat = std::string(png.begin(), png.end()).find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The data begins right after the four letters of the type. Flipping one bit there leaves the
    // stored checksum wrong for the chunk.
    png[idat + 4] ^= 0x01;
    EXPECT_FALSE(DecodePng(png.data(), png.size()).has_value());
}

TEST(PngDamage, AbsurdDimensionsAreRefusedBeforeDecoding) {
    // The sizes fail in different ways: 10001 x 1 has few pixels but a long side, 5000 x 5000 has
    // moderate sides but 25 million pixels, and 0x7FFFFFFF is the largest width PNG allows.
    for (const auto& [width, height] : {std::pair<std::uint32_t, std::uint32_t>{60000, 60000},
                                        {10001, 1},
                                        {5000, 5000},
                                        {0x7FFFFFFF, 1}}) {
        Bytes png = SmallPng();
        pacelot::test::PutBigEndian32(png, kWidthOffset, width);
        pacelot::test::PutBigEndian32(png, kWidthOffset + 4, height);
        // Without a matching checksum the header would be refused for that reason, and the size
        // would not be what is tested.
        pacelot::test::FixChunkCrc(png, kHeaderChunk);
        EXPECT_FALSE(DecodePng(png.data(), png.size()).has_value()) << width << " x " << height;
    }
}

TEST(PngDamage, GarbageAfterTheSignatureIsRefused) {
    Bytes png = SmallPng();
    // Bytes 0 to 7 keep the valid signature, so the data passes for a PNG and fails only when its
    // chunks are read. The cast keeps the low byte: 8 * 37 = 296 becomes 40.
    for (std::size_t i = 8; i < png.size(); ++i) {
        png[i] = static_cast<std::uint8_t>(i * 37);
    }
    EXPECT_FALSE(DecodePng(png.data(), png.size()).has_value());
    EXPECT_FALSE(DecodePng(nullptr, 0).has_value());
}

TEST(Jpeg, DecodesColourAndGreyCloseToTheirColour) {
    struct Case {
        int components;
        std::uint8_t red, green, blue;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{3, 200, 40, 40, 0xC82828}, Case{1, 90, 0, 0, 0x5A5A5A}}) {
        // 17 x 9 is no multiple of the 8 x 8 JPEG block, so the padding at the right and bottom
        // edges has to be cropped.
        const Bytes jpeg = pacelot::test::EncodeJpeg(17, 9, c.components, c.red, c.green, c.blue);
        const std::optional<DecodedImage> image = DecodeJpeg(jpeg.data(), jpeg.size());
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 17);
        EXPECT_EQ(image->height, 9);
        for (std::uint32_t pixel : image->pixels) {
            for (int shift : {16, 8, 0}) {
                const int got = static_cast<int>((pixel >> shift) & 0xFF);
                const int want = static_cast<int>((c.expected >> shift) & 0xFF);
                // JPEG rounds in its colour conversion and quantization, so each channel may be
                // off by up to 4.
                ASSERT_LE(std::abs(got - want), 4) << std::hex << pixel;
            }
            ASSERT_EQ(pixel >> 24, 0u);
        }
    }
}

TEST(JpegDamage, TruncatedGarbageAndHugeAreRefused) {
    const Bytes jpeg = pacelot::test::EncodeJpeg(16, 16, 3, 10, 20, 30);
    // Cutting inside the entropy-coded data or the headers is damage, not a grey picture.
    for (std::size_t size = 0; size + 2 < jpeg.size(); ++size) {
        EXPECT_FALSE(DecodeJpeg(jpeg.data(), size).has_value()) << "cut at " << size;
    }
    Bytes garbage = jpeg;
    // Keeps the first three bytes, so the data still starts like a JPEG and the failure comes from
    // what follows.
    for (std::size_t i = 3; i < garbage.size(); ++i) {
        garbage[i] = static_cast<std::uint8_t>(i * 53);
    }
    EXPECT_FALSE(DecodeJpeg(garbage.data(), garbage.size()).has_value());

    Bytes huge = jpeg;
    // FF C0 marks a baseline frame header, which holds the picture's size.
    const std::size_t frame = std::string(huge.begin(), huge.end()).find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The frame header: marker, length (2), precision (1), height (2), width (2).
    huge[frame + 5] = 0xEA;
    // 0xEA60 is 60000, written high byte first for height and then width. JPEG segments carry no
    // checksum, so nothing needs repairing.
    huge[frame + 6] = 0x60;
    huge[frame + 7] = 0xEA;
    huge[frame + 8] = 0x60;
    EXPECT_FALSE(DecodeJpeg(huge.data(), huge.size()).has_value());
}

} // namespace
} // namespace platform::image
