// The text label: the template text taken over, the font setters, the alignment from the
// static styles, and the background of its own or of the parent.
#include "shell/controls/TextLabel.h"

#include "tests/shell/controls/ControlsFixture.h"

#include <string>

namespace controlstesting {
namespace {

using Redraw = CTextLabel::Redraw;

class TextLabelTest : public ControlsTest {
protected:
    // Reads the description back from the font handle, so the tests see the font the label really
    // uses. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    LOGFONTW FontOf(const CTextLabel& label) {
        LOGFONTW description{};
        EXPECT_NE(GetObjectW(label.Font(), sizeof(description), &description), 0);
        return description;
    }
    // The columns of the label that hold a pixel of neither background colour.
    std::pair<int, int> InkColumns(HWND window, COLORREF background) {
        RECT client{};
        GetClientRect(window, &client);
        // The start values cross over on purpose: a label 176 wide without ink returns 176 and -1,
        // which fails the test's check that left is less than right.
        int left = client.right;
        int right = -1;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (PixelOf(window, x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return {left, right};
    }
};

TEST_F(TextLabelTest, TakesOverTheTemplateTextAndEmptiesTheControls) {
    HWND window = CreateStatic(1043, RECT{0, 0, 170, 20}, 0, u"Language");
    CTextLabel label;
    ASSERT_TRUE(label.Attach(window));
    EXPECT_EQ(label.Text(), u"Language");
    // The text now lives in the label object, and the control has none left to draw by itself.
    EXPECT_EQ(GetWindowTextLengthW(window), 0);
    EXPECT_EQ(CTextLabel::FromWindow(window), &label);

    // Longer than the label takes over: of 300 characters the first 255 are kept, and attaching
    // still succeeds.
    std::u16string longText(300, u'x');
    HWND longWindow = CreateStatic(1044, RECT{0, 30, 170, 50}, 0, longText.c_str());
    CTextLabel longLabel;
    ASSERT_TRUE(longLabel.Attach(longWindow));
    EXPECT_EQ(longLabel.Text().Length(), 255);
}

TEST_F(TextLabelTest, FontSettersChangeOneFieldOfTheFont) {
    HWND window = CreateStatic(1043, RECT{0, 0, 170, 20});
    CTextLabel label;
    ASSERT_TRUE(label.Attach(window));
    LOGFONTW stock{};
    GetObjectW(GetStockObject(SYSTEM_FONT), sizeof(stock), &stock);
    EXPECT_EQ(FontOf(label).lfHeight, stock.lfHeight) << "a copy of the system font";

    label.SetFontSize(10, Redraw::No);
    // The value agrees with 10 points at 96 dots per inch, 10 * 96 / 72 = 13.3. The minus sign
    // makes it the height of the characters and not of the cell.
    EXPECT_EQ(FontOf(label).lfHeight, -13);
    label.SetFontSize(0, Redraw::No);
    EXPECT_EQ(FontOf(label).lfHeight, -13) << "sizes below 1 are ignored";
    label.SetBold(true, Redraw::No);
    label.SetItalic(true, Redraw::No);
    label.SetUnderline(true, Redraw::Yes);
    label.SetFontName(u"Nina", Redraw::No);
    LOGFONTW font = FontOf(label);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(String(font.lfFaceName), u"Nina");
    // Checked again after the other setters, since each of them must carry over the fields it does
    // not change.
    EXPECT_EQ(font.lfHeight, -13);
    label.SetBold(false, Redraw::No);
    EXPECT_EQ(FontOf(label).lfWeight, FW_NORMAL);
}

TEST_F(TextLabelTest, AlignsTheTextAsTheStaticStyleSays) {
    const struct {
        const char* what;
        DWORD style;
        // The bounds for the ink in a label 176 pixels wide. The centred text has to stay between
        // 50 and 126, which are equally far from the middle at 88; the left and right cases only
        // keep it to their own half, with 2 pixels of tolerance.
        int minimumLeft;
        int maximumRight;
    } cases[] = {
        {"left, word-wrapped", SS_LEFT, 0, 90},
        {"centred", SS_CENTER, 50, 126},
        {"right", SS_RIGHT, 86, 176},
        {"centred vertically too", SS_CENTER | SS_CENTERIMAGE, 50, 126},
    };
    const COLORREF back = RGB(10, 20, 30);
    int id = 1100;
    for (const auto& c : cases) {
        HWND window = CreateStatic(id++, RECT{0, 0, 176, 30}, c.style, u"Pacelot");
        CTextLabel label;
        ASSERT_TRUE(label.Attach(window));
        // One known background colour lets InkColumns count every other pixel as text.
        label.SetBackColor(back, Redraw::No);
        label.SetTextColor(RGB(255, 255, 255), Redraw::Yes);
        auto [left, right] = InkColumns(window, back);
        EXPECT_GE(left, c.minimumLeft) << c.what;
        EXPECT_LE(right, c.maximumRight) << c.what;
        EXPECT_LT(left, right) << c.what;
        // The next case creates its control at the same place, so this one has to go first.
        DestroyWindow(window);
    }
}

TEST_F(TextLabelTest, TransparentLabelPaintsTheParentsStaticBackground) {
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    parent_.staticBrush = red;
    HWND window = CreateStatic(1043, RECT{0, 0, 176, 20}, SS_CENTER, u"Title");
    CTextLabel label;
    ASSERT_TRUE(label.Attach(window));
    label.SetBackColor(RGB(0, 0, 200), Redraw::Yes);
    harness_.PumpUntilIdle();
    // The title is centred, so the corner pixel shows the background and no text.
    EXPECT_EQ(PixelOf(window, 1, 1), RGB(0, 0, 200));
    label.SetTransparent(true, Redraw::Yes);
    EXPECT_EQ(PixelOf(window, 1, 1), RGB(200, 0, 0));
    SaveShot("text-label");
    // The parent lets go of the brush before it is deleted, so that it cannot paint with a dead
    // handle.
    parent_.staticBrush = nullptr;
    DeleteObject(red);
}

} // namespace
} // namespace controlstesting
