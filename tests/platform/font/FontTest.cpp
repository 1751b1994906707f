/*
 * Checks font objects through the calls that a program makes: create a font from a description,
 * select it, and read its metrics or measure text with it. Faces are told apart by the width of
 * the same text, so two requests that measure alike are taken to have got the same face. Other
 * cases follow a font's handle through reading back its description, deletion and use afterwards.
 * None of them looks at pixels, so very small canvases are enough.
 */
#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/font/TextCanvas.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace platform::font {
namespace {

using pacelot::test::ScopedFont;
using pacelot::test::TextCanvas;

TEXTMETRICW MetricsOf(HDC dc) {
    TEXTMETRICW metrics{};
    EXPECT_TRUE(GetTextMetricsW(dc, &metrics));
    return metrics;
}

SIZE ExtentOf(HDC dc, std::u16string_view text) {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size));
    return size;
}

// Makes a canvas and a font for this one measurement and drops both on return. Measuring is not
// bounded by the canvas, so 4 by 4 pixels do for a text of any length.
SIZE ExtentIn(int height, const char16_t* face, int weight, std::u16string_view text) {
    TextCanvas canvas(4, 4);
    ScopedFont font(canvas.Dc(), height, face, weight);
    return ExtentOf(canvas.Dc(), text);
}

TEST(FontHeight, NegativeIsTheEmAndPositiveIsTheCell) {
    TextCanvas canvas(4, 4);
    for (int pixels : {6, 9, 12, 13, 16, 24, 41}) {
        SCOPED_TRACE(pixels);
        TEXTMETRICW em{};
        TEXTMETRICW cell{};
        {
            // Each font has a block of its own, so the first is gone before the second is
            // selected, and the metrics are kept outside for the comparison.
            ScopedFont font(canvas.Dc(), -pixels, u"Nina");
            em = MetricsOf(canvas.Dc());
        }
        {
            ScopedFont font(canvas.Dc(), pixels, u"Nina");
            cell = MetricsOf(canvas.Dc());
        }
        EXPECT_EQ(em.tmAscent + em.tmDescent, em.tmHeight);
        // A negative height sets the em, which is the cell without its internal leading. For -12,
        // a cell of 14 rows would have to report a leading of 2. A positive 12 makes the whole
        // cell 12 rows, which leaves an em smaller than that.
        EXPECT_EQ(em.tmHeight - em.tmInternalLeading, pixels);
        EXPECT_GT(em.tmInternalLeading, 0);
        EXPECT_EQ(cell.tmHeight, pixels);
        EXPECT_EQ(cell.tmAscent + cell.tmDescent, pixels);
        EXPECT_LT(cell.tmHeight - cell.tmInternalLeading, pixels);
    }
}

TEST(FontHeight, ACellHeightGivesSmallerCharactersThanTheSameEm) {
    EXPECT_LT(ExtentIn(16, u"Nina", 700, u"14308 Cal").cx,
              ExtentIn(-16, u"Nina", 700, u"14308 Cal").cx);
}

TEST(FontHeight, ExtremeHeightsAreClampedNotFatal) {
    TextCanvas canvas(4, 4);
    // INT_MIN has no positive counterpart in an int, so turning a negative height into its size
    // needs care there. 0 asks for a default height, and 1 and -1 must still give a cell of at
    // least one row.
    for (int height : {INT_MIN, INT_MAX, 0, -1, 1}) {
        ScopedFont font(canvas.Dc(), height, u"Nina");
        ASSERT_NE(font.Handle(), nullptr) << height;
        const TEXTMETRICW metrics = MetricsOf(canvas.Dc());
        EXPECT_GT(metrics.tmHeight, 0) << height;
        EXPECT_LE(metrics.tmHeight, 1024) << height;
    }
}

TEST(FontFace, NinaIsNarrowerThanTheDefaultSansWhichTakesEveryUnknownFace) {
    const std::u16string text = u"Save as default parameters";
    const LONG nina = ExtentIn(-12, u"Nina", 400, text).cx;
    const LONG fallback = ExtentIn(-12, u"No Such Face", 400, text).cx;
    EXPECT_LT(nina, fallback);
    EXPECT_EQ(ExtentIn(-12, u"", 400, text).cx, fallback);
    // A name that merely resembles a narrow face gets the default too.
    EXPECT_EQ(ExtentIn(-12, u"Arial Narrow Pro", 400, text).cx, fallback);
}

TEST(FontFace, BoldFromWeight600) {
    const std::u16string text = u"Parameters";
    const LONG regular = ExtentIn(-12, u"Nina", FW_NORMAL, text).cx;
    const LONG bold = ExtentIn(-12, u"Nina", FW_BOLD, text).cx;
    EXPECT_GT(bold, regular);
    // The change lies between 599 and 600, which is FW_SEMIBOLD. There are only two widths here:
    // 1000 measures the same as 700.
    EXPECT_EQ(ExtentIn(-12, u"Nina", 599, text).cx, regular);
    EXPECT_EQ(ExtentIn(-12, u"Nina", FW_SEMIBOLD, text).cx, bold);
    EXPECT_EQ(ExtentIn(-12, u"Nina", 1000, text).cx, bold);
}

TEST(FontObject, DescribesItsLogfontAndSharesItsFace) {
    LOGFONTW description{};
    description.lfHeight = -13;
    description.lfWeight = FW_BOLD;
    description.lfItalic = 1;
    description.lfPitchAndFamily = FF_SWISS;
    // copy writes the four characters without a terminator. The description was zeroed at the
    // start, and that is what ends the name.
    std::u16string_view(u"Nina").copy(description.lfFaceName, LF_FACESIZE);
    HFONT first = CreateFontIndirectW(&description);
    HFONT second = CreateFontIndirectW(&description);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Two fonts have two handles, yet the same address for the face, so equal descriptions do not
    // load it twice.
    EXPECT_EQ(&gdi::FromHandle<Font>(first)->Face(), &gdi::FromHandle<Font>(second)->Face());

    // With no buffer the call reports the size that one would need.
    EXPECT_EQ(GetObjectW(first, 0, nullptr), static_cast<int>(sizeof(LOGFONTW)));
    LOGFONTW back{};
    ASSERT_EQ(GetObjectW(first, sizeof(back), &back), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(std::u16string(back.lfFaceName), u"Nina");
    // A buffer one byte too short gets nothing, not a part of the description.
    EXPECT_EQ(GetObjectW(first, sizeof(back) - 1, &back), 0);
    EXPECT_EQ(GetObjectType(gdi::ToObjectHandle(first)), static_cast<DWORD>(OBJ_FONT));
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(second));
    // The handle of a deleted font is recognised as such, and the call gives 0.
    EXPECT_EQ(GetObjectW(first, sizeof(back), &back), 0);
}

TEST(FontObject, FaceNameOfAFullBufferIsCutAtItsEnd) {
    // The name field holds LF_FACESIZE characters, terminator included, which is 32. Of these 40
    // characters 31 are kept, so that the name read back is still terminated.
    const std::u16string longName(40, u'x');
    HFONT font = CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str());
    ASSERT_NE(font, nullptr);
    LOGFONTW back{};
    GetObjectW(font, sizeof(back), &back);
    EXPECT_EQ(std::u16string(back.lfFaceName), longName.substr(0, LF_FACESIZE - 1));
    DeleteObject(font);
}

TEST(StockFont, SystemFontIsSelectedInANewDcAndSurvivesDeletion) {
    HGDIOBJ system = GetStockObject(SYSTEM_FONT);
    ASSERT_NE(system, nullptr);
    LOGFONTW description{};
    ASSERT_EQ(GetObjectW(system, sizeof(description), &description),
              static_cast<int>(sizeof(description)));
    EXPECT_EQ(description.lfHeight, -12);
    EXPECT_EQ(description.lfWeight, FW_NORMAL);
    // Deleting a stock object must have no effect, since every new device context starts with this
    // font selected. The checks that follow use the same handle.
    DeleteObject(system);
    EXPECT_EQ(GetObjectType(system), static_cast<DWORD>(OBJ_FONT));

    TextCanvas canvas(4, 4);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), system);
    EXPECT_EQ(MetricsOf(canvas.Dc()).tmHeight - MetricsOf(canvas.Dc()).tmInternalLeading, 12);
    // A bold copy, as dialogs make from it, is a font of its own.
    description.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirectW(&description);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(gdi::ToObjectHandle(bold), system);
    DeleteObject(bold);
}

TEST(FontFailures, BadArgumentsAreRefused) {
    TextCanvas canvas(4, 4);
    TEXTMETRICW metrics{};
    SIZE size{};
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    EXPECT_FALSE(GetTextMetricsW(nullptr, &metrics));
    EXPECT_FALSE(GetTextMetricsW(canvas.Dc(), nullptr));
    EXPECT_FALSE(GetTextExtentPoint32W(nullptr, u"a", 1, &size));
    EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), u"a", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), u"a", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), nullptr, 1, &size));
    // Null text is fine when no characters are asked for: the width is 0, but the height is still
    // that of a line.
    EXPECT_TRUE(GetTextExtentPoint32W(canvas.Dc(), nullptr, 0, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_GT(size.cy, 0);
}

} // namespace
} // namespace platform::font
