/*
 * Checks text drawing by comparing three things: the size that measuring reports, the rectangle
 * that DrawTextW calculates, and the pixels that really change on a canvas in memory. Most cases
 * select a font, draw, and then ask the canvas for the bounds of its ink or for single pixels.
 * Expected positions are computed from measured extents, so no glyph widths are written down here.
 * A canvas used for several cases has to be cleared between them, or ink from the last one would
 * count for the next.
 */
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/font/TextCanvas.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using pacelot::test::Contains;
using pacelot::test::kWhite;
using pacelot::test::ScopedFont;
using pacelot::test::TextCanvas;

// The length is passed along, so the text needs no terminator.
SIZE ExtentOf(HDC dc, std::u16string_view text) {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size));
    return size;
}

RECT CalcRect(HDC dc, const std::u16string& text, UINT format, RECT rect = {0, 0, 0, 0}) {
    // With DT_CALCRECT the call writes the needed size into the rectangle and draws nothing. The
    // rectangle is a copy, so the caller's own stays as it was.
    DrawTextW(dc, text.c_str(), -1, &rect, format | DT_CALCRECT);
    return rect;
}

class DrawText : public testing::Test {
protected:
    // The order of these two members matters: the font is selected into the canvas's device
    // context, so the canvas has to be built before it and destroyed after it.
    TextCanvas canvas_{176, 60};
    ScopedFont font_{canvas_.Dc(), -12, u"Nina"};
    HDC dc() { return canvas_.Dc(); }
    int LineHeight() { return ExtentOf(dc(), u"x").cy; }
};

TEST_F(DrawText, CalcRectMatchesTheExtentAndInkStaysInsideIt) {
    struct Case {
        std::u16string text;
        UINT format;
        std::u16string measured; // what GetTextExtentPoint32W must agree with
    };
    // A single "&" marks the next character and takes no room, "&&" stands for one "&", and
    // DT_NOPREFIX turns both rules off. The third column is therefore the text as it appears.
    const Case cases[] = {
        {u"Start", DT_SINGLELINE, u"Start"},
        {u"25:30:42", DT_SINGLELINE, u"25:30:42"},
        {u"R\u00e9sum\u00e9 \u00c4", DT_SINGLELINE, u"R\u00e9sum\u00e9 \u00c4"},
        {u"&Quit", DT_SINGLELINE, u"Quit"},
        {u"a&&b", DT_SINGLELINE, u"a&b"},
        {u"&Quit", DT_SINGLELINE | DT_NOPREFIX, u"&Quit"},
        {u"14308 Cal", 0, u"14308 Cal"},
    };
    SetBkMode(dc(), TRANSPARENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.measured.begin(), c.measured.end()));
        const SIZE extent = ExtentOf(dc(), c.measured);
        // The rectangle starts empty and away from the origin, so the result must keep the corner
        // (7, 5) and grow from there to the right and downwards.
        const RECT calculated = CalcRect(dc(), c.text, c.format, RECT{7, 5, 7, 5});
        EXPECT_EQ(calculated.left, 7);
        EXPECT_EQ(calculated.top, 5);
        EXPECT_EQ(calculated.right - calculated.left, extent.cx);
        EXPECT_EQ(calculated.bottom - calculated.top, extent.cy);

        canvas_.Clear();
        RECT drawn = calculated;
        EXPECT_EQ(DrawTextW(dc(), c.text.c_str(), -1, &drawn, c.format), extent.cy);
        const RECT ink = canvas_.InkBounds();
        // Makes sure that something was drawn at all, since the check that ink lies inside the
        // rectangle says little about a blank canvas.
        EXPECT_LT(ink.left, ink.right);
        EXPECT_TRUE(Contains(calculated, ink));
    }
}

TEST_F(DrawText, TextOutInkLiesInsideTheExtent) {
    SetBkMode(dc(), TRANSPARENT);
    for (const std::u16string text : {u"Pause", u"Stopwatch 12:34", u"kCal"}) {
        canvas_.Clear();
        const SIZE extent = ExtentOf(dc(), text);
        ASSERT_TRUE(TextOutW(dc(), 5, 3, text.c_str(), static_cast<int>(text.size())));
        const RECT ink = canvas_.InkBounds();
        EXPECT_LT(ink.left, ink.right);
        EXPECT_TRUE(Contains(RECT{5, 3, 5 + extent.cx, 3 + extent.cy}, ink));
    }
}

TEST_F(DrawText, PlacementOfASingleLineMatchesTextOutAtTheAlignedCell) {
    const std::u16string text = u"Stop";
    const SIZE extent = ExtentOf(dc(), text);
    const RECT box{10, 4, 150, 54};
    struct Case {
        UINT format;
        int left;
        int top;
    };
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // The box is 140 wide and 50 high. A text of 30 by 15 would be centred at left 10 + (140 - 30)
    // / 2 = 65 and top 4 + (50 - 15) / 2 = 21, with the half pixel dropped. The pixel comparison
    // below needs the same rounding in DrawTextW.
    const Case cases[] = {
        {DT_LEFT | DT_TOP, box.left, box.top},
        {DT_CENTER | DT_TOP, box.left + (width - extent.cx) / 2, box.top},
        {DT_RIGHT | DT_TOP, box.right - extent.cx, box.top},
        {DT_LEFT | DT_VCENTER, box.left, box.top + (height - extent.cy) / 2},
        {DT_CENTER | DT_VCENTER, box.left + (width - extent.cx) / 2,
         box.top + (height - extent.cy) / 2},
        {DT_RIGHT | DT_BOTTOM, box.right - extent.cx, box.bottom - extent.cy},
    };
    SetBkMode(dc(), TRANSPARENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        canvas_.Clear();
        RECT rect = box;
        DrawTextW(dc(), text.c_str(), -1, &rect, c.format | DT_SINGLELINE);
        // The reference is drawn with TextOutW on a second canvas of the same size, with the same
        // font and background mode, so that a difference in pixels can only come from placement or
        // clipping.
        TextCanvas expected(176, 60);
        ScopedFont font(expected.Dc(), -12, u"Nina");
        SetBkMode(expected.Dc(), TRANSPARENT);
        TextOutW(expected.Dc(), c.left, c.top, text.c_str(), static_cast<int>(text.size()));
        EXPECT_TRUE(canvas_.SamePixels(expected));
    }
}

TEST_F(DrawText, VerticalPlacementNeedsASingleLine) {
    RECT rect{0, 0, 176, 60};
    // Without DT_SINGLELINE the centring flag has no effect: the ink begins within the first
    // line's height instead of near the middle of the 60 rows.
    EXPECT_EQ(DrawTextW(dc(), u"Stop", -1, &rect, DT_VCENTER), LineHeight());
    EXPECT_LT(canvas_.InkBounds().top, LineHeight());
    // Single-line: the result runs from the rectangle's top to the text's bottom.
    rect = RECT{0, 0, 176, 60};
    // The text ends at the rectangle's bottom edge, so the result is the full 60 and not the
    // height of the line.
    EXPECT_EQ(DrawTextW(dc(), u"Stop", -1, &rect, DT_SINGLELINE | DT_BOTTOM), 60);
}

TEST_F(DrawText, WordBreakWrapsANarrowRectangle) {
    const std::u16string text = u"Save as default parameters";
    // Wide enough for its longest word, too narrow for any two words.
    const int width = ExtentOf(dc(), u"parameters").cx + 1;
    const RECT calculated = CalcRect(dc(), text, DT_WORDBREAK, RECT{0, 0, width, 0});
    EXPECT_LE(calculated.right, width);
    EXPECT_EQ(calculated.bottom, 3 * LineHeight()); // "Save as" "default" "parameters"
    // "parameters" is wider than the rectangle, so it is broken inside.
    const int narrow = ExtentOf(dc(), u"param").cx;
    const RECT broken = CalcRect(dc(), u"parameters", DT_WORDBREAK, RECT{0, 0, narrow, 0});
    EXPECT_LE(broken.right, narrow);
    // Only a lower bound is given, because how many characters fit on each piece depends on their
    // widths.
    EXPECT_GE(broken.bottom, 2 * LineHeight());

    SetBkMode(dc(), TRANSPARENT);
    RECT rect{3, 2, 3 + width, 59};
    EXPECT_EQ(DrawTextW(dc(), text.c_str(), -1, &rect, DT_WORDBREAK), 3 * LineHeight());
    const RECT ink = canvas_.InkBounds();
    EXPECT_TRUE(Contains(rect, ink));
    // Ink taller than two lines shows that the third line was really drawn and not just counted in
    // the result.
    EXPECT_GT(ink.bottom - ink.top, 2 * LineHeight());
}

TEST_F(DrawText, LinesBreakAtCarriageReturnsAndLineFeeds) {
    // A carriage return with its line feed is one break, so this makes three lines and not four.
    EXPECT_EQ(CalcRect(dc(), u"one\r\ntwo\nthree", 0).bottom, 3 * LineHeight());
    EXPECT_EQ(CalcRect(dc(), u"one\r\ntwo", DT_SINGLELINE).bottom, LineHeight());
    // In single-line mode the two break characters start no line and add no width either.
    EXPECT_EQ(CalcRect(dc(), u"one\r\ntwo", DT_SINGLELINE).right, ExtentOf(dc(), u"onetwo").cx);
}

TEST_F(DrawText, ClippedToTheRectangleUnlessNoClip) {
    const std::u16string text = u"A long caption that does not fit";
    SetBkMode(dc(), TRANSPARENT);
    const RECT box{20, 10, 60, 30};
    RECT rect = box;
    DrawTextW(dc(), text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_TRUE(Contains(box, canvas_.InkBounds()));

    canvas_.Clear();
    DrawTextW(dc(), text.c_str(), -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    // Left-aligned, the text starts at 20 and is much longer than the 40 pixels of the box, so
    // unclipped ink has to pass the right edge at 60.
    EXPECT_GT(canvas_.InkBounds().right, box.right);
}

TEST_F(DrawText, ViewportOriginMovesTextAndItsClipTogether) {
    SetBkMode(dc(), TRANSPARENT);
    // The rectangle given to DrawTextW is in logical coordinates, while the ink is read in canvas
    // pixels. With the origin at (20, 10), the rectangle 0, 0, 40, 20 covers the pixels from (20,
    // 10) to (60, 30). A clip left unmoved would cut the text at 40 by 20.
    SetViewportOrgEx(dc(), 20, 10, nullptr);
    RECT rect{0, 0, 40, 20};
    DrawTextW(dc(), u"A long caption that does not fit", -1, &rect, DT_SINGLELINE);
    const RECT ink = canvas_.InkBounds();
    EXPECT_LT(ink.left, ink.right);
    EXPECT_TRUE(Contains(RECT{20, 10, 60, 30}, ink));
}

TEST_F(DrawText, TheDcClipLimitsTextToo) {
    SetBkMode(dc(), TRANSPARENT);
    // The rectangle below spans the whole canvas, so only this clip can stop the ink at 30.
    IntersectClipRect(dc(), 0, 0, 30, 60);
    RECT rect{0, 0, 176, 60};
    DrawTextW(dc(), u"Stopwatch", -1, &rect, DT_SINGLELINE);
    EXPECT_LE(canvas_.InkBounds().right, 30);
}

TEST_F(DrawText, OpaqueModeFillsTheCellAndTransparentModeDoesNot) {
    const COLORREF red = RGB(255, 0, 0);
    // A COLORREF holds red in its lowest byte, but the canvas reports pixels with red in the
    // highest of three, so RGB(255, 0, 0) reads back as 0xFF0000.
    const std::uint32_t redPixel = 0xFF0000;
    SetBkColor(dc(), red);
    // Dashes leave the corners of the cell free of ink, so the pixels tested there show the
    // background alone.
    const SIZE extent = ExtentOf(dc(), u"- -");
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        canvas_.Clear();
        SetBkMode(dc(), mode);
        RECT rect{10, 10, 170, 50};
        DrawTextW(dc(), u"- -", -1, &rect, 0);
        const std::uint32_t inCell = mode == OPAQUE ? redPixel : kWhite;
        EXPECT_EQ(canvas_.Pixel(10, 10), inCell);
        EXPECT_EQ(canvas_.Pixel(10 + extent.cx - 1, 10 + extent.cy - 1), inCell);
        // The cell's right and bottom edges are exclusive: the last filled column is 10 + cx - 1,
        // and the one after it must still be white.
        EXPECT_EQ(canvas_.Pixel(10 + extent.cx, 10), kWhite);
        EXPECT_EQ(canvas_.Pixel(10, 10 + extent.cy), kWhite);
    }
}

// The first row under the baseline region that text colour fills from left to right.
bool HasFullRow(const TextCanvas& canvas, int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        // A row counts as full until a pixel in it is not black, so with left equal to right any
        // row would pass. Callers therefore give a measured text width. The right and bottom
        // bounds are exclusive.
        bool full = true;
        for (int x = left; x < right && full; ++x) {
            full = canvas.Pixel(x, y) == 0;
        }
        if (full) {
            return true;
        }
    }
    return false;
}

TEST(TextLines, UnderlineBelowAndStrikeOutAboveTheBaseline) {
    struct Case {
        bool underline;
        bool strikeOut;
    };
    // The case with neither line is the control: it shows that the letters of "Wave" alone never
    // fill a whole row.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        TextCanvas canvas(120, 30);
        ScopedFont font(canvas.Dc(), -16, u"Nina", 400, false, c.underline, c.strikeOut);
        SetBkMode(canvas.Dc(), TRANSPARENT);
        TEXTMETRICW metrics{};
        GetTextMetricsW(canvas.Dc(), &metrics);
        const SIZE extent = ExtentOf(canvas.Dc(), u"Wave");
        TextOutW(canvas.Dc(), 4, 2, u"Wave", 4);
        // The text's cell starts at y = 2, so the baseline is tmAscent below that. An underline is
        // looked for from there to the bottom of the cell, and a strike-out only above, stopping
        // short of the last row over the baseline, where the letters stand.
        const int baseline = 2 + metrics.tmAscent;
        EXPECT_EQ(HasFullRow(canvas, 4, 4 + extent.cx, baseline, 2 + metrics.tmHeight),
                  c.underline);
        EXPECT_EQ(HasFullRow(canvas, 4, 4 + extent.cx, 2, baseline - 1), c.strikeOut);
    }
}

TEST(TextLines, PrefixUnderlinesOnlyItsCharacter) {
    TextCanvas plain(80, 30);
    TextCanvas prefixed(80, 30);
    ScopedFont plainFont(plain.Dc(), -16, u"Nina");
    ScopedFont prefixedFont(prefixed.Dc(), -16, u"Nina");
    for (HDC dc : {plain.Dc(), prefixed.Dc()}) {
        SetBkMode(dc, TRANSPARENT);
    }
    RECT rect{0, 0, 80, 30};
    DrawTextW(plain.Dc(), u"Menu", -1, &rect, DT_SINGLELINE);
    DrawTextW(prefixed.Dc(), u"&Menu", -1, &rect, DT_SINGLELINE);
    TEXTMETRICW metrics{};
    GetTextMetricsW(plain.Dc(), &metrics);
    const int mWidth = ExtentOf(plain.Dc(), u"M").cx;
    EXPECT_FALSE(HasFullRow(plain, 0, mWidth, metrics.tmAscent, metrics.tmHeight));
    EXPECT_TRUE(HasFullRow(prefixed, 0, mWidth, metrics.tmAscent, metrics.tmHeight));
    // Past the M the two drawings are the same.
    for (int y = 0; y < 30; ++y) {
        // The "&" takes no width, so "enu" has to land on the same pixels in both drawings. The
        // assertion stops at the first difference instead of reporting thousands.
        for (int x = mWidth; x < 80; ++x) {
            ASSERT_EQ(plain.Pixel(x, y), prefixed.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(ExtTextOut, OpaqueFillsTheRectangleAndClippedKeepsInside) {
    TextCanvas canvas(100, 30);
    ScopedFont font(canvas.Dc(), -12, u"Nina");
    // The background mode is transparent, so the blue that is found below can only come from
    // ETO_OPAQUE.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    const RECT box{10, 5, 40, 25};
    EXPECT_TRUE(ExtTextOutW(canvas.Dc(), 12, 6, ETO_OPAQUE | ETO_CLIPPED, &box, u"Clipped text", 12,
                            nullptr));
    EXPECT_EQ(canvas.Pixel(10, 5), 0x0000FFu);
    // The box ends before column 40 and row 25, which makes (39, 24) its last pixel.
    EXPECT_EQ(canvas.Pixel(39, 24), 0x0000FFu);
    EXPECT_TRUE(Contains(box, canvas.InkBounds()));

    // No text at all: the usual way of filling a rectangle fast.
    canvas.Clear();
    EXPECT_TRUE(ExtTextOutW(canvas.Dc(), 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr));
    EXPECT_EQ(canvas.Pixel(10, 5), 0x0000FFu);
    // Null text is accepted with a length of 0, as above, but not with a length of 3.
    EXPECT_FALSE(ExtTextOutW(canvas.Dc(), 0, 0, 0, nullptr, nullptr, 3, nullptr));
}

TEST(ExtTextOut, SpacingPlacesEachCharacter) {
    TextCanvas canvas(100, 30);
    ScopedFont font(canvas.Dc(), -12, u"Nina");
    SetBkMode(canvas.Dc(), TRANSPARENT);
    // Each number is the distance from one character's start to the next one's. The second "l"
    // therefore starts at x = 40, and the ink spans more than 40 pixels, far beyond the letter's
    // own width.
    const int spacing[] = {40, 40};
    ExtTextOutW(canvas.Dc(), 0, 0, 0, nullptr, u"ll", 2, spacing);
    const RECT ink = canvas.InkBounds();
    EXPECT_GT(ink.right - ink.left, 40);
}

TEST(DrawTextFailures, BadArgumentsDrawNothing) {
    TextCanvas canvas(20, 20);
    RECT rect{0, 0, 20, 20};
    EXPECT_EQ(DrawTextW(nullptr, u"a", -1, &rect, 0), 0);
    EXPECT_EQ(DrawTextW(canvas.Dc(), nullptr, -1, &rect, 0), 0);
    EXPECT_EQ(DrawTextW(canvas.Dc(), u"a", -1, nullptr, 0), 0);
    // DrawTextW takes -1 to mean text up to its terminator, but TextOutW has no such meaning and
    // refuses it.
    EXPECT_FALSE(TextOutW(canvas.Dc(), 0, 0, u"a", -1));
    EXPECT_FALSE(TextOutW(nullptr, 0, 0, u"a", 1));
    const RECT ink = canvas.InkBounds();
    // A left edge not below the right one is how the canvas reports that it holds no ink.
    EXPECT_GE(ink.left, ink.right);
}

} // namespace
