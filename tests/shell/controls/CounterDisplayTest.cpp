// The counter display: the number of each unit, the unit texts from the resources, the
// stored "ShowMode" read at construction and written by the "Measure unit" command, and
// what it paints.
#include "shell/controls/CounterDisplay.h"

#include "system/ApplicationSettings.h"
#include "tests/shell/controls/ControlsFixture.h"

#include <climits>

namespace controlstesting {
namespace {

class CounterDisplayTest : public ControlsTest {
protected:
    // Only tests that look at pixels or repaints need a window; the shown text can be checked on
    // an unattached counter.
    HWND AttachCounter(CCounterDisplay& counter) {
        HWND window = CreateStatic(1024, RECT{0, 0, 176, 18});
        EXPECT_TRUE(counter.Attach(window));
        return window;
    }
    static void StoreShowMode(LONG mode) {
        ApplicationSettings::CreateKey()->SetLong(u"ShowMode", mode);
    }
    // No test stores -100, so a missing value cannot pass for an expected mode.
    static LONG StoredShowMode() { return ApplicationSettings::ReadLong(u"ShowMode", -100); }
};

struct ShownCase {
    LONG value;
    LONG mode;
    const WCHAR* shown;
};

TEST_F(CounterDisplayTest, ShowsTheNumberOfEachUnit) {
    // One Cal is 4.184 J, and fractions are cut towards zero: 14308 * 4.184 = 59864.67 shows as
    // 59864 J and 59 kJ, and -1500 / 1000 shows as -1 kCal. Modes outside 0 to 3 show plain Cal.
    const ShownCase cases[] = {
        {14308, 0, u"14308 Cal"},
        {14308, 1, u"14 kCal"},
        {14308, 2, u"59864 J"},
        {14308, 3, u"59 kJ"},
        {999, 1, u"0 kCal"},
        {-1500, 1, u"-1 kCal"},
        {-1500, 2, u"-6276 J"},
        {0, 3, u"0 kJ"},
        {14308, 7, u"14308 Cal"},
        {14308, -1, u"14308 Cal"},
        {INT_MAX, 2, u"2147483647 J"}, // held at the largest number rather than wrapped
        {INT_MIN, 0, u"-2147483648 Cal"},
    };
    for (const ShownCase& c : cases) {
        // A new counter for each case keeps one case's mode and value out of the next.
        CCounterDisplay counter;
        counter.SetShowMode(c.mode);
        counter.SetValue(c.value);
        EXPECT_EQ(counter.ShownText(), c.shown) << c.value << " in mode " << c.mode;
    }
}

TEST_F(CounterDisplayTest, StartsInTheStoredModeWithTheCalUnitUntilTheModeIsApplied) {
    // The mode must be stored before the counter exists, because the constructor reads it. From
    // then on the number is converted (1000 * 4.184 = 4184), while the unit text stays Cal until
    // SetShowMode loads the right one.
    StoreShowMode(2);
    CCounterDisplay counter;
    EXPECT_EQ(counter.GetShowMode(), 2);
    counter.SetValue(1000);
    EXPECT_EQ(counter.ShownText(), u"4184 Cal") << "the unit text comes with SetShowMode";
    counter.SetShowMode(counter.GetShowMode());
    EXPECT_EQ(counter.ShownText(), u"4184 J");
}

TEST_F(CounterDisplayTest, MissingOrUnreadableShowModeMeansCal) {
    EXPECT_EQ(CCounterDisplay().GetShowMode(), 0) << "no settings at all";
    // The text "2" is not converted to mode 2; a value of the wrong type counts as missing.
    ApplicationSettings::CreateKey()->SetString(u"ShowMode", u"2");
    EXPECT_EQ(CCounterDisplay().GetShowMode(), 0) << "a string";
}

TEST_F(CounterDisplayTest, StoredModeSevenShowsCalAndTheNextUnitIsCal) {
    StoreShowMode(7);
    CCounterDisplay counter;
    counter.SetShowMode(counter.GetShowMode());
    counter.SetValue(5);
    EXPECT_EQ(counter.ShownText(), u"5 Cal");
    // From the out-of-range mode 7 the step goes to 0, not to 8, and the stored value is corrected
    // along with it.
    counter.NextShowMode();
    EXPECT_EQ(counter.GetShowMode(), 0);
    EXPECT_EQ(StoredShowMode(), 0);
}

TEST_F(CounterDisplayTest, FourUnitChangesComeBackAndLeaveTheModeStored) {
    StoreShowMode(1);
    CCounterDisplay counter;
    counter.SetShowMode(counter.GetShowMode());
    counter.SetValue(14308);
    std::vector<String> shown;
    // The modes run 2, 3, 0, 1, so the fourth change is back at the starting mode 1. The value
    // stays 14308 Cal throughout; only its display is converted.
    for (int i = 0; i < 4; ++i) {
        counter.NextShowMode();
        shown.push_back(counter.ShownText());
    }
    EXPECT_EQ(shown, (std::vector<String>{u"59864 J", u"59 kJ", u"14308 Cal", u"14 kCal"}));
    EXPECT_EQ(counter.GetShowMode(), 1);
    EXPECT_EQ(StoredShowMode(), 1);
}

TEST_F(CounterDisplayTest, UnitChangeThatCannotBeStoredStillChangesTheUnit) {
    // A settings file whose folder is a plain file cannot be written.
    platform::testing::WriteText(folder_ / "plain", "");
    // This replaces the fixture's own settings path until the end of the test, so the store inside
    // NextShowMode fails. The mode must still move from 0 to 1, and the counter, never given a
    // value, shows 0.
    ScopedEnvironment unwritable{{"PACELOT_REGISTRY", (folder_ / "plain" / "r.reg").c_str()}};
    CCounterDisplay counter;
    counter.SetShowMode(0);
    counter.NextShowMode();
    EXPECT_EQ(counter.GetShowMode(), 1);
    EXPECT_EQ(counter.ShownText(), u"0 kCal");
}

TEST_F(CounterDisplayTest, UnitTextsComeFromTheLanguageModuleAndAreReloadedWithTheMode) {
    CCounterDisplay counter;
    counter.SetValue(2000);
    EXPECT_EQ(counter.ShownText(), u"2000 Cal");

    UseDutchModule();
    // Setting the mode it already has is not a no-op: it loads the unit text again, now from the
    // Dutch module.
    counter.SetShowMode(counter.GetShowMode());
    EXPECT_EQ(counter.ShownText(), u"2000 kal");
    counter.NextShowMode();
    EXPECT_EQ(counter.ShownText(), u"2 kkal");
    counter.NextShowMode();
    EXPECT_EQ(counter.ShownText(), u"8368 J") << "the executable's text where the module has none";
}

TEST_F(CounterDisplayTest, PaintsTheTextCentredUnderARuleOnItsOwnBackground) {
    CCounterDisplay counter;
    HWND window = AttachCounter(counter);
    EXPECT_EQ(CCounterDisplay::FromWindow(window), &counter);
    counter.SetShowMode(0);
    counter.SetValue(14308);
    counter.Invalidate();
    // The pixels can be checked only after the pump has let the invalidated window paint.
    harness_.PumpUntilIdle();
    SaveShot("counter-display");
    const COLORREF background = RGB(181, 182, 140);
    EXPECT_EQ(PixelOf(window, 0, 0), RGB(0, 0, 0)) << "the rule along the top";
    EXPECT_EQ(PixelOf(window, 175, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(window, 2, 9), background);
    EXPECT_EQ(PixelOf(window, 173, 9), background);
    // Text pixels lie around the middle, none near the ends.
    int left = 176;
    // The bounds start crossed, so if no text pixel is found the ASSERT_LT below fails instead of
    // passing on an empty range.
    int right = -1;
    // Row 0 is skipped because the black rule there spans the full width and would count as text.
    for (int y = 1; y < 18; ++y) {
        for (int x = 0; x < 176; ++x) {
            if (PixelOf(window, x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right);
    // The middle of the 176-pixel control is 88; the few pixels of slack allow for the shapes of
    // the first and last glyphs.
    EXPECT_NEAR((left + right) / 2, 88, 3);
}

TEST_F(CounterDisplayTest, RepaintsOnlyWhenTheShownTextChanges) {
    CCounterDisplay counter;
    HWND window = AttachCounter(counter);
    counter.SetShowMode(1);
    counter.SetValue(100);
    counter.Invalidate();
    harness_.PumpUntilIdle();
    // Discards what the first paint presented, so that the checks below see only later repaints.
    harness_.TakePresented();

    counter.SetValue(100);
    counter.Invalidate();
    harness_.PumpUntilIdle();
    EXPECT_TRUE(harness_.TakePresented().IsEmpty()) << "the same value again";

    // The value differs, but 101 / 1000 is still 0, so the text is the same and nothing may be
    // painted.
    counter.SetValue(101);
    counter.Invalidate();
    harness_.PumpUntilIdle();
    EXPECT_TRUE(harness_.TakePresented().IsEmpty()) << "0 kCal both times";

    counter.SetValue(1000);
    counter.Invalidate();
    harness_.PumpUntilIdle();
    RECT screen{};
    GetWindowRect(window, &screen);
    RECT presented = harness_.TakePresented().Bounds();
    EXPECT_EQ(presented.top, screen.top) << "the changed digit's cell, the counter's full height";
    EXPECT_EQ(presented.bottom, screen.bottom);
    EXPECT_LT(presented.right - presented.left, 20) << "1 kCal after 0 kCal: one digit";
}

// Whatever changed, what the counter shows after repainting only the changed characters is
// what a repaint of all of it shows.
TEST_F(CounterDisplayTest, RepaintingTheChangedCharactersShowsWhatAFullRepaintShows) {
    // Each change starts from what the previous one left on the screen, so the order matters. The
    // steps cover single digits, a changed unit, a minus sign, and texts that grow or shrink and
    // so shift, being centred.
    const ShownCase changes[] = {
        {14309, 0, u"14309 Cal"}, {14400, 0, u"14400 Cal"},         {100000, 0, u"100000 Cal"},
        {999, 1, u"0 kCal"},      {-1500, 1, u"-1 kCal"},           {1500, 3, u"6 kJ"},
        {11111, 0, u"11111 Cal"}, {INT_MIN, 0, u"-2147483648 Cal"}, {7, 0, u"7 Cal"},
    };
    CCounterDisplay counter;
    HWND window = AttachCounter(counter);
    counter.SetShowMode(0);
    counter.SetValue(14308);
    counter.Invalidate();
    harness_.PumpUntilIdle();
    // Copies all 176 x 18 pixels of the control, the rule included, so that leftovers of an older,
    // longer text are noticed as well.
    auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 176; ++x) {
                all.push_back(PixelOf(window, x, y));
            }
        }
        return all;
    };
    for (const ShownCase& change : changes) {
        counter.SetShowMode(change.mode);
        counter.SetValue(change.value);
        counter.Invalidate();
        harness_.PumpUntilIdle();
        ASSERT_EQ(counter.ShownText(), change.shown);
        std::vector<COLORREF> incremental = pixels();
        // A null rectangle invalidates the whole window, and RDW_UPDATENOW paints it before the
        // call returns. The incremental picture must therefore be copied first, as this repaint
        // would wipe out any difference.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(incremental, pixels())
            << "after changing to " << change.value << " in mode " << change.mode;
    }
}

} // namespace
} // namespace controlstesting
