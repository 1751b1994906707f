// The dump reader, on small dumps made here: the pixel layouts an X server writes and the
// damage it must refuse rather than read past.

#include "tests/desktop/XwdFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace desktoptest {
namespace {

struct Layout {
    std::uint32_t bitsPerPixel;
    std::uint32_t byteOrder; // 0 least significant byte first, 1 most
    std::uint32_t red, green, blue;
};

// A dump two pixels wide and one high, with one colour-map entry to skip and padded rows.
struct Dump {
    // The words stand in the order of the file, so a test can spoil one by its index after
    // construction.
    std::vector<std::uint32_t> header;
    std::string name = "w";
    std::vector<std::uint32_t> pixels;
    Layout layout;

    // Makes the stated row length differ from the length of the pixels: at 32 bits a row is 2 * 4
    // + 4 = 12 bytes.
    static constexpr std::uint32_t kRowPadding = 4;

    explicit Dump(Layout l, std::vector<std::uint32_t> values) : pixels(values), layout(l) {
        std::uint32_t bytesPerLine = 2 * l.bitsPerPixel / 8 + kRowPadding;
        header = {0,
                  7,
                  2,
                  24,
                  2,
                  1,
                  0,
                  l.byteOrder,
                  32,
                  0,
                  32,
                  l.bitsPerPixel,
                  bytesPerLine,
                  4,
                  l.red,
                  l.green,
                  l.blue,
                  8,
                  1,
                  1,
                  2,
                  1,
                  0,
                  0,
                  0};
        // Filled in last because it counts the header itself: 25 words, the one-letter name and
        // its closing zero make 102. It is not worked out again if the name changes later.
        header[0] = static_cast<std::uint32_t>(header.size() * 4 + name.size() + 1);
    }

    // Lays out header, name, colour map, pixels and padding. Pixel sizes and byte order come from
    // the layout, not from the header words, so a changed word makes the header disagree with
    // bytes that stay as they were.
    std::string Bytes() const {
        std::string bytes;
        auto bigEndian = [&](std::uint32_t value) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                bytes.push_back(static_cast<char>(value >> shift));
            }
        };
        for (std::uint32_t field : header) {
            bigEndian(field);
        }
        bytes += name;
        bytes.push_back('\0');
        // The filler is not zero, so a reader that failed to skip the entry would return wrong
        // colours instead of black.
        bytes.append(12, '\x55'); // the colour-map entry
        std::uint32_t size = layout.bitsPerPixel / 8;
        for (std::uint32_t pixel : pixels) {
            for (std::uint32_t i = 0; i < size; ++i) {
                // For 0x123456 in three bytes, the shifts 16, 8, 0 write 12 34 56, and 0, 8, 16
                // write 56 34 12.
                std::uint32_t shift = layout.byteOrder == 1 ? 8 * (size - 1 - i) : 8 * i;
                bytes.push_back(static_cast<char>(pixel >> shift));
            }
        }
        bytes.append(kRowPadding, '\0');
        return bytes;
    }
};

// The layouts of 24 and 32 bits must all give the same two colours. In the swapped case the stored
// values are reversed along with the masks: 0x563412 with red in the low byte is again 0x123456.
// The 16-bit case has its own expectations, as five or six bits cannot hold those colours: 0xF81F
// has red and blue full and must widen to 0xFF00FF.
TEST(XwdFile, ReadsTheTrueColourLayoutsOfAnXServer) {
    struct Case {
        const char* what;
        Layout layout;
        std::vector<std::uint32_t> pixels;
    };
    const Case cases[] = {
        {"32 bits, least significant first", {32, 0, 0xFF0000, 0xFF00, 0xFF}, {0x123456, 0xFEDCBA}},
        {"32 bits, most significant first", {32, 1, 0xFF0000, 0xFF00, 0xFF}, {0x123456, 0xFEDCBA}},
        {"24 bits", {24, 0, 0xFF0000, 0xFF00, 0xFF}, {0x123456, 0xFEDCBA}},
        {"blue and red swapped", {32, 0, 0xFF, 0xFF00, 0xFF0000}, {0x563412, 0xBADCFE}},
        // 5-6-5: full channels stay full, the rest widens.
        {"16 bits", {16, 0, 0xF800, 0x07E0, 0x001F}, {0xF800 | 0x001F, 0x07E0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture = ReadXwd(Dump(c.layout, c.pixels).Bytes());
        ASSERT_EQ(picture.Width(), 2);
        ASSERT_EQ(picture.Height(), 1);
        if (c.layout.bitsPerPixel == 16) {
            EXPECT_EQ(picture.At(0, 0), 0xFF00FFu);
            EXPECT_EQ(picture.At(1, 0), 0x00FF00u);
        } else {
            EXPECT_EQ(picture.At(0, 0), 0x123456u);
            EXPECT_EQ(picture.At(1, 0), 0xFEDCBAu);
        }
    }
}

// Each case changes one header word of a dump that is otherwise readable, so the refusal comes
// from that word. The dump is 126 bytes long: a header size of 100000 lies past it, and 1000
// colour entries would put the image at 102 + 12000. A row length of 4 is less than the 8 bytes of
// two pixels, and a header size of 12 is less than the 100 bytes of the fields.
TEST(XwdFile, RefusesDamagedAndUnreadDumps) {
    const Layout layout{32, 0, 0xFF0000, 0xFF00, 0xFF};
    struct Case {
        const char* what;
        std::size_t field; // the header field to change
        std::uint32_t value;
    };
    const Case cases[] = {
        {"another version", 1, 6},
        {"header size past the file", 0, 100000},
        {"header size inside the fields", 0, 12},
        {"an XY pixmap", 2, 1},
        {"a palette visual", 13, 3},
        {"8-bit pixels", 11, 8},
        {"no width", 4, 0},
        {"an enormous height", 5, 0x7FFFFFFF},
        {"rows shorter than their pixels", 12, 4},
        {"a colour map running past the file", 19, 1000},
        {"a broken colour mask", 14, 0xFF00FF},
        {"no colour mask", 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dump dump(layout, {1, 2});
        dump.header[c.field] = c.value;
        EXPECT_THROW(ReadXwd(dump.Bytes()), std::runtime_error);
    }
    const std::string whole = Dump(layout, {1, 2}).Bytes();
    // The cuts leave nothing, half of the fields, and all but the last byte. That last byte is row
    // padding, yet its loss must be refused too, because the check counts whole rows.
    for (std::size_t cut : {std::size_t{0}, std::size_t{50}, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(ReadXwd(whole.substr(0, cut)), std::runtime_error);
    }
}

} // namespace
} // namespace desktoptest
