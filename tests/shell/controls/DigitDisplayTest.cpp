// The digit display: six digits from the pictures in their cells, the highlighted pictures
// for the editing cursor, the control sized to its background, the digit under the pen and
// the drag notifications, the digits frozen while the pen is down, and repaints limited to
// the digits that changed.
#include "shell/controls/DigitDisplay.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "tests/shell/controls/ControlsFixture.h"

namespace controlstesting {
namespace {

using Digits = CDigitDisplay::Digits;

// A picture of the resources, selected into a DC of its own to read its pixels.
class Picture {
public:
    explicit Picture(UINT id)
        : bitmap_(ResourceManager::LoadCompressedBitmap(id, u"PNG_BITMAP")),
          dc_(CreateCompatibleDC(nullptr)) {
        previous_ = SelectObject(dc_, bitmap_);
        GetObjectW(bitmap_, sizeof(size_), &size_);
    }
    ~Picture() {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    // The picture's pixel, or nothing outside it.
    std::optional<COLORREF> At(int x, int y) const {
        // GetPixel has no valid colour outside the bitmap; returning nothing lets WrongPixels fall
        // back to the background instead.
        if (x < 0 || y < 0 || x >= size_.bmWidth || y >= size_.bmHeight) {
            return std::nullopt;
        }
        return GetPixel(dc_, x, y);
    }

private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
    BITMAP size_{};
};

// 12 minutes 34.56 seconds, least significant digit first.
constexpr Digits kReading = {6, 5, 4, 3, 2, 1};

// The cell's place and size in the control's client area; the large flag chooses between the two
// sizes of digit picture.
struct CellPlace {
    int x;
    int y;
    int width;
    int height;
    bool large;
};

constexpr int kHeight = 52;

// Indexed like the digits, least significant first, so the cells run from right to left: index 0
// lies at x = 155 and index 5 at x = 7. The small cells would end at 24 + 31 = 55, past the height
// of 52, so their last three rows are never visible.
constexpr CellPlace kPlaces[6] = {{155, 24, 13, 31, false}, {139, 24, 13, 31, false},
                                  {107, 5, 25, 40, true},   {76, 5, 25, 40, true},
                                  {38, 5, 25, 40, true},    {7, 5, 25, 40, true}};

class DigitDisplayTest : public ControlsTest {
protected:
    void SetUp() override {
        // The window starts at 100 x 20, unlike the background picture, so a test can tell that
        // Attach resized it.
        window_ = CreateStatic(1005, RECT{0, 0, 100, 20}, 0, u"25:30:42");
        ASSERT_TRUE(display_.Attach(window_));
    }
    void Show(const Digits& digits) {
        display_.SetDigits(digits.data());
        display_.Invalidate();
        harness_.PumpUntilIdle();
    }
    // Counts the pixels of digit `index`'s cell that differ from what its picture (and the
    // background below a short picture) should show. The small cells run past the control's
    // bottom edge, which cuts them off.
    int WrongPixels(int index, BYTE digit) {
        const CellPlace& place = kPlaces[index];
        // The top bit marks a highlighted digit and the lower seven bits hold its value: 0x83 is a
        // highlighted 3.
        bool highlighted = (digit & 0x80) != 0;
        UINT id = place.large ? (highlighted ? IDP_DIGITS_LARGE_CURSOR : IDP_DIGITS_LARGE)
                              : (highlighted ? IDP_DIGITS_SMALL_CURSOR : IDP_DIGITS_SMALL);
        Picture digits(id);
        int wrong = 0;
        for (int y = 0; y < place.height && place.y + y < kHeight; ++y) {
            for (int x = 0; x < place.width; ++x) {
                // The digits stand side by side in one picture, each as wide as its cell: a large
                // 5 starts at 5 * 25 = 125, a small 3 at 3 * 13 = 39.
                std::optional<COLORREF> expected = digits.At((digit & 0x7F) * place.width + x, y);
                if (!expected) {
                    expected = background_.At(place.x + x, place.y + y);
                }
                if (PixelOf(window_, place.x + x, place.y + y) != *expected) {
                    ++wrong;
                }
            }
        }
        return wrong;
    }
    RECT CellOnScreen(int index) const {
        const CellPlace& place = kPlaces[index];
        POINT origin = OnScreen(window_, place.x, place.y);
        // A small cell is 31 high but only 52 - 24 = 28 rows of it are on the control, and only
        // those can be presented.
        return RECT{origin.x, origin.y, origin.x + place.width,
                    origin.y + std::min(place.height, kHeight - place.y)};
    }
    // Takes the harness method as a pointer, so one helper serves pen down, move and up; the point
    // is given in the control's client area and converted to the screen.
    void Pen(void (platform::harness::Harness::*action)(int, int), int x, int y) {
        POINT point = OnScreen(window_, x, y);
        (harness_.*action)(point.x, point.y);
    }

    HWND window_ = nullptr;
    CDigitDisplay display_;
    // Loaded when the fixture is built, before a test body can choose a language module.
    Picture background_{IDP_DIGITS_BACK};
};

TEST_F(DigitDisplayTest, TakesTheSizeOfItsBackgroundPicture) {
    RECT client{};
    GetClientRect(window_, &client);
    EXPECT_EQ(client, (RECT{0, 0, 176, kHeight}));
    EXPECT_EQ(CDigitDisplay::FromWindow(window_), &display_);
    EXPECT_TRUE(display_.HasPictures());
}

TEST_F(DigitDisplayTest, ShowsEachDigitFromItsPictureInItsCell) {
    Show(kReading);
    SaveShot("digit-display");
    EXPECT_EQ(display_.DigitsText(), u"123456");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(WrongPixels(i, kReading[i]), 0) << "digit " << i;
    }
    // A point outside all the cells must still show the background picture.
    EXPECT_EQ(PixelOf(window_, 2, 2), *background_.At(2, 2));
}

TEST_F(DigitDisplayTest, HighlightedDigitsComeFromTheCursorPictures) {
    const Digits edited = {0x83, 7, 0x80 | 9, 0, 0x85, 1};
    Show(edited);
    SaveShot("digit-display-cursor");
    // The text runs from the most significant digit, the reverse of the array, with a star after
    // each highlighted digit: 1, 5*, 0, 9*, 7, 3*.
    EXPECT_EQ(display_.DigitsText(), u"15*0"
                                     u"9*"
                                     u"73*");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(WrongPixels(i, edited[i]), 0) << "digit " << i;
    }
}

// The highlighted pictures are decoded when first drawn; where they do not decode, the
// plain digits show.
TEST_F(DigitDisplayTest, HighlightedDigitsThatDoNotDecodeShowPlain) {
    UseFlemishModule();
    // The new window takes the same place, so the old one is hidden to keep it off the pixels
    // being read. Reassigning window_ points WrongPixels at the new control.
    ShowWindow(window_, SW_HIDE);
    window_ = CreateStatic(1005, RECT{0, 0, 100, 20});
    CDigitDisplay display;
    ASSERT_TRUE(display.Attach(window_));
    EXPECT_TRUE(display.HasPictures());
    const Digits edited = {0x83, 7, 0x80 | 9, 0, 0x85, 1};
    // The second round gives the same digits again after the failed decode; the plain ones must
    // still be there.
    for (int round = 0; round < 2; ++round) {
        display.SetDigits(edited.data());
        display.Invalidate();
        harness_.PumpUntilIdle();
        for (int i = 0; i < 6; ++i) {
            // Masking off the top bit makes WrongPixels compare with the plain pictures.
            EXPECT_EQ(WrongPixels(i, edited[i] & 0x7F), 0) << "digit " << i << " round " << round;
        }
    }
}

TEST_F(DigitDisplayTest, RefreshRepaintsOnlyTheDigitsThatChanged) {
    Show(kReading);
    // Empties the presented region, so that each check below covers just the Show before it.
    harness_.TakePresented();
    Show(kReading);
    EXPECT_TRUE(harness_.TakePresented().IsEmpty()) << "nothing changed";

    Digits next = kReading;
    next[0] = 7;
    Show(next);
    EXPECT_EQ(harness_.TakePresented().Bounds(), CellOnScreen(0));
    EXPECT_EQ(WrongPixels(0, 7), 0);

    // Digit 2 goes from 4 to a highlighted 5 and digit 3 from 3 to 9. Their cells are neighbours
    // with digit 3 on the left, so the bounds run from its left edge to the right edge of digit 2;
    // the gap between them is included whether or not it was painted.
    next[2] = 0x85;
    next[3] = 9;
    Show(next);
    platform::gdi::Region presented = harness_.TakePresented();
    RECT both = CellOnScreen(3);
    both.right = CellOnScreen(2).right;
    EXPECT_EQ(presented.Bounds(), both);
}

TEST_F(DigitDisplayTest, ReportsTheDigitUnderThePen) {
    // Each switch comes one pixel after a cell's left edge: cell 4 starts at 38, yet 38 still
    // gives digit 5 and 39 is the first x of digit 4. At x = 3, left of the leftmost cell, the
    // answer is 0, as at the right end.
    const struct {
        int x;
        int digit;
    } cases[] = {{3, 0},   {7, 5},   {38, 5},  {39, 4},  {76, 4},  {77, 3},  {107, 3},
                 {108, 2}, {139, 2}, {140, 1}, {155, 1}, {156, 0}, {160, 0}, {175, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CDigitDisplay::DigitAt(c.x), c.digit) << "x = " << c.x;
    }
    parent_.Take();
    Pen(&platform::harness::Harness::PenDown, 39, 20);
    Pen(&platform::harness::Harness::PenUp, 39, 20);
    // The record holds the digit, then the pen's client x and y. Lifting the pen adds no
    // notification.
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{DDN_PENDOWN, {4, 39, 20}}}));
}

TEST_F(DigitDisplayTest, VerticalDragsAreReportedFromTheLastReportedPoint) {
    using platform::harness::Harness;
    Pen(&Harness::PenDown, 50, 20);
    parent_.Take();
    Pen(&Harness::PenMove, 50, 34);
    EXPECT_TRUE(parent_.Take().empty()) << "14 pixels down is not enough";
    // 35 - 20 reaches the 15 pixels a drag needs, and y = 35 becomes the reference for the next
    // one. Going back up, 21 is therefore only 14 away, and 20 is the first to report.
    Pen(&Harness::PenMove, 50, 35);
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{DDN_DRAGDOWN, {}}}));
    Pen(&Harness::PenMove, 50, 21);
    EXPECT_TRUE(parent_.Take().empty()) << "14 pixels up from the new reference";
    Pen(&Harness::PenMove, 50, 20);
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{DDN_DRAGUP, {}}}));
    Pen(&Harness::PenUp, 50, 20);
    // A 30-pixel move would be reported with the pen down; after the pen-up it must not be.
    Pen(&Harness::PenMove, 50, 50);
    EXPECT_TRUE(parent_.Take().empty()) << "the pen is up";
}

TEST_F(DigitDisplayTest, DigitsStayFrozenWhileThePenIsDown) {
    using platform::harness::Harness;
    Show(kReading);
    Pen(&Harness::PenDown, 50, 20);
    Digits running = kReading;
    running[0] = 9;
    // The new digits are handed over but held back: both the text and the pixels keep the old
    // reading until the pen is lifted.
    Show(running);
    EXPECT_EQ(display_.DigitsText(), u"123456");
    EXPECT_EQ(WrongPixels(0, 6), 0);
    Pen(&Harness::PenUp, 50, 20);
    // The held digits appear through the pen-up alone, with no further SetDigits or PumpUntilIdle.
    EXPECT_EQ(display_.DigitsText(), u"123459");
    EXPECT_EQ(WrongPixels(0, 9), 0);
}

TEST_F(DigitDisplayTest, DraggingOverAnEditedReadingFollowsItsCursor) {
    using platform::harness::Harness;
    Show(Digits{0x80, 0, 0, 0, 0, 0});
    Pen(&Harness::PenDown, 50, 20);
    Digits moved{0, 0x80, 0, 0, 0, 0};
    display_.SetDigits(moved.data());
    // A reading with a highlighted digit is not frozen by the pen: the cursor moves from digit 0
    // to digit 1 during the drag. Two pixels are too few for a drag notification, and Invalidate
    // is not called, yet the move is enough to show the change.
    Pen(&Harness::PenMove, 50, 22);
    EXPECT_EQ(display_.DigitsText(), u"00000*0");
    EXPECT_EQ(WrongPixels(1, 0x80), 0);
    Pen(&Harness::PenUp, 50, 22);
}

// Without every picture the control shows none of them, keeps its size and still paints.
TEST_F(ControlsTest, DigitDisplayWithABrokenPictureShowsOnlyAPlainBackground) {
    // The module must be current before Attach, which is when the control finds out whether it has
    // its pictures. The plain ControlsTest fixture is used so that no other display is attached
    // first.
    UseDutchModule();
    HWND window = CreateStatic(1005, RECT{0, 0, 100, 20});
    CDigitDisplay display;
    ASSERT_TRUE(display.Attach(window));
    EXPECT_FALSE(display.HasPictures());
    RECT client{};
    GetClientRect(window, &client);
    // With no background picture to take a size from, the window keeps the one it was created
    // with.
    EXPECT_EQ(client, (RECT{0, 0, 100, 20}));
    display.SetDigits(kReading.data());
    display.Invalidate();
    harness_.PumpUntilIdle();
    EXPECT_EQ(PixelOf(window, 50, 10), GetSysColor(COLOR_BTNFACE));
    // The digits are still kept and reported as text, although none of them is drawn.
    EXPECT_EQ(display.DigitsText(), u"123456");
}

} // namespace
} // namespace controlstesting
