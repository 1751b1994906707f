/*
 * Checks the picture files that the English script names, using their decoded pixels. The fixture
 * parses the script once for the suite, and Load goes from a resource id through the script's file
 * map to a decoded picture. One test compares every picture with a table of types, formats and
 * sizes; others compare pixels, to show that digit cells match the panel behind them and that
 * digits and state marks can be told apart. The last group of checks feeds the decoder files that
 * it must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/res/PictureFile.h"
#include "tests/res/ResourceScript.h"
#include "tests/res/SourceTree.h"

namespace restest {
namespace {

struct PictureCase {
    long id;
    // The type written in the script, which does not settle the encoding: "PNG_BITMAP" entries
    // include JPEG files, hence the separate format field.
    const char* type;
    PictureFormat format;
    int width;
    int height;
};

const PictureCase kPictures[] = {
    {174, "PNG_BITMAP", PictureFormat::Jpeg, 152, 90},
    {175, "PNG_BITMAP", PictureFormat::Png, 176, 20},
    {179, "PNG_BITMAP", PictureFormat::Png, 250, 40},
    {181, "PNG_BITMAP", PictureFormat::Png, 250, 40},
    {182, "PNG_BITMAP", PictureFormat::Png, 176, 52},
    {183, "PNG_BITMAP", PictureFormat::Png, 130, 21},
    {184, "PNG_BITMAP", PictureFormat::Png, 130, 21},
    {185, "PNG_BITMAP", PictureFormat::Png, 170, 21},
    {186, "PNG_BITMAP", PictureFormat::Jpeg, 176, 180},
    {140, "BITMAP", PictureFormat::Bmp, 56, 55},
    {152, "BITMAP", PictureFormat::Bmp, 1, 20},
    {153, "BITMAP", PictureFormat::Bmp, 2, 20},
    {41340, "BITMAP", PictureFormat::Bmp, 36, 9},
};

class PicturesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; the tests then only read script_.
    static void SetUpTestSuite() { script_ = ReadResourceScript(SourceRoot(), kEnglishScript); }

    static DecodedPicture Load(long id) {
        // The script gives paths from the source root. An id that it does not name makes at()
        // throw, which fails the test.
        return DecodePicture((SourceRoot() / script_.files.at(id)).string());
    }

    static inline ResourceScript script_;
};

TEST_F(PicturesTest, EveryPictureHasItsTypeFormatAndSize) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.id);
        // Stops the test before at() is called with an id that the script lacks.
        ASSERT_TRUE(script_.files.count(c.id));
        EXPECT_EQ(script_.fileTypes.at(c.id), c.type);
        const DecodedPicture picture = Load(c.id);
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // Catches a bitmap of an unsupported kind, which the decoder returns with its sizes but
        // without pixels.
        EXPECT_EQ(picture.rgb.size(), std::size_t(c.width) * c.height * 3);
        switch (c.format) {
        case PictureFormat::Png:
            EXPECT_TRUE(picture.palette) << "PNG pictures are 8-bit palette pictures";
            break;
        case PictureFormat::Jpeg:
            EXPECT_TRUE(picture.baseline) << "JPEG pictures are baseline JFIF";
            break;
        default:
            EXPECT_EQ(picture.bitsPerPixel, 24);
        }
    }
    // The loop finds table rows missing from the script; this finds the reverse, a picture added
    // to the script but not to the table.
    EXPECT_EQ(script_.files.size(), std::size(kPictures)) << "a picture without a size to check";
}

// The page copies whole digit cells onto the panel, so a cell's margin must be exactly the
// panel's colour there, or every digit would show a frame.
TEST_F(PicturesTest, DigitCellsBlendIntoThePanel) {
    struct Place {
        long picture;
        int cellWidth, cellHeight;
        // The top left corner of the cell on the panel, in the panel's pixels.
        int x, y;
    };
    const Place places[] = {{179, 25, 40, 7, 5},   {179, 25, 40, 38, 5},   {179, 25, 40, 76, 5},
                            {179, 25, 40, 107, 5}, {183, 13, 21, 139, 24}, {183, 13, 21, 155, 24}};
    const DecodedPicture panel = Load(182);
    for (const Place& place : places) {
        const DecodedPicture digits = Load(place.picture);
        for (int digit = 0; digit < 10; ++digit) {
            SCOPED_TRACE(testing::Message()
                         << "picture " << place.picture << " digit " << digit << " at " << place.x);
            // Cells lie side by side in the strip: with a width of 25, digit 3 covers columns 75
            // to 99. Placed at x = 38, it covers panel columns 38 to 62.
            const int left = digit * place.cellWidth, right = left + place.cellWidth - 1;
            const int bottom = place.cellHeight - 1;
            // The four corner pixels stand for the cell's margin; the pixels between them are not
            // compared.
            EXPECT_EQ(digits.Pixel(left, 0), panel.Pixel(place.x, place.y));
            EXPECT_EQ(digits.Pixel(right, 0), panel.Pixel(place.x + place.cellWidth - 1, place.y));
            EXPECT_EQ(digits.Pixel(left, bottom), panel.Pixel(place.x, place.y + bottom));
            EXPECT_EQ(digits.Pixel(right, bottom),
                      panel.Pixel(place.x + place.cellWidth - 1, place.y + bottom));
        }
    }
}

// Each digit must look different from every other one, and the cursor picture must stand out
// from the normal one, or the reading (or the digit being edited) could not be told apart.
TEST_F(PicturesTest, DigitCellsAreDistinct) {
    const struct {
        long normal, cursor;
        int cellWidth;
    } strips[] = {{179, 181, 25}, {183, 184, 13}};
    for (const auto& strip : strips) {
        const DecodedPicture normal = Load(strip.normal);
        const DecodedPicture cursor = Load(strip.cursor);
        // Copies one cell row by row over the picture's full height, so two cells are equal when
        // each of their pixels is. In a strip with 13-pixel cells, digit 2 is columns 26 to 38.
        auto cell = [&](const DecodedPicture& picture, int digit) {
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < strip.cellWidth; ++x) {
                    pixels.push_back(picture.Pixel(digit * strip.cellWidth + x, y));
                }
            }
            return pixels;
        };
        for (int a = 0; a < 10; ++a) {
            SCOPED_TRACE(testing::Message() << "picture " << strip.normal << " digit " << a);
            // Compares the same digit in both strips, so a cursor cell that looks like its normal
            // one fails.
            EXPECT_NE(cell(normal, a), cell(cursor, a));
            // Starting at a + 1 visits each pair of digits once and never compares a digit with
            // itself.
            for (int b = a + 1; b < 10; ++b) {
                EXPECT_NE(cell(normal, a), cell(normal, b)) << "same as digit " << b;
            }
        }
    }
}

TEST(PictureFileTest, RefusesMissingForeignAndTruncatedFiles) {
    EXPECT_THROW(DecodePicture((SourceRoot() / "res/pictures/none.png").string()),
                 std::runtime_error);
    // A script exists and can be read, but it begins with none of the known picture signatures.
    EXPECT_THROW(DecodePicture((SourceRoot() / kEnglishScript).string()), std::runtime_error);

    // The first bytes of each kind of picture: a header that promises more than follows.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (const char* name : {"digits_back.png", "about_back.jpg", "splits_back.bmp"}) {
        SCOPED_TRACE(name);
        std::ifstream in(SourceRoot() / "res/pictures" / name, std::ios::binary);
        // For the bitmap, 60 bytes cover the header fields that DecodeBmp reads, the last of which
        // ends at byte 34, so it is the pixel read that has to fail.
        std::vector<char> head(60);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        const std::filesystem::path cut = folder / (std::string("cut_") + name);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the decoder opens the file. gcount() is the number of bytes really read.
        std::ofstream(cut, std::ios::binary).write(head.data(), in.gcount());
        EXPECT_THROW(DecodePicture(cut.string()), std::runtime_error);
        // The decoder has closed its stream by now, which Windows needs before it deletes a file.
        std::filesystem::remove(cut);
    }
}

// The four run-state marks must differ in shape, not only in colour, so that a reader who
// cannot tell the colours apart still tells the states apart.
TEST_F(PicturesTest, StateMarksDifferInShape) {
    const DecodedPicture marks = Load(41340);
    const std::uint32_t transparent = 0xFF00FF;
    // Reduces a mark to a mask of covered pixels, so two marks that differ in colour alone give
    // equal masks. Each mark is 9 pixels wide: mark 2 is columns 18 to 26.
    auto shape = [&](int mark) {
        std::vector<bool> covered;
        for (int y = 0; y < marks.height; ++y) {
            for (int x = 0; x < 9; ++x) {
                covered.push_back(marks.Pixel(mark * 9 + x, y) != transparent);
            }
        }
        return covered;
    };
    for (int a = 0; a < 4; ++a) {
        std::vector<bool> covered = shape(a);
        // Rules out a mark that is blank or nearly so, which could still differ from the others. A
        // 9 by 9 mark has 81 pixels, of which at least 13 must be covered.
        EXPECT_GT(std::count(covered.begin(), covered.end(), true), 12) << "mark " << a;
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_NE(covered, shape(b)) << "marks " << a << " and " << b;
        }
    }
}

} // namespace
} // namespace restest
