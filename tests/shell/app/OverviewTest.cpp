// The overview of all athletes, Start all and the run-state marks of the tabs, in the whole
// program.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellFont.h"
#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "shell/controls/Rects.h"
#include "shell/controls/SPVTabCtrl.h"
#include "shell/controls/StateMarks.h"
#include "shell/dialogs/overview/OverviewDialog.h"
#include "system/ApplicationSettings.h"
#include "tests/support/clock/CreepingClock.h"

#include <memory>

namespace {

using Names = std::vector<std::string>;
using shell::controls::Width;

// Shared edges count as inside. An empty inner rectangle is refused, so a check cannot pass on a
// rectangle that covers nothing.
bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && inner.left < inner.right && inner.top < inner.bottom;
}

class OverviewTest : public ProgramFixture {
protected:
    // Null while the overview is closed, which the tests use to tell that a key or a tap closed
    // it. List() goes through the pointer unchecked, so it may be called only while the dialog is
    // open.
    static COverviewDialog* Overview() { return COverviewDialog::Open(); }
    static const CAthleteList& List() { return Overview()->List(); }
    // The page gives the id and the engine the state, so this reads the stopwatch itself and not
    // what a tab or a row shows of it. TimeOf() takes the same path.
    static ChronoState StateOf(int page) {
        return Frame().GetEngine()->Get(Frame().Page(page)->TimerId())->GetState();
    }
    static Time TimeOf(int page) {
        return Frame().GetEngine()->Get(Frame().Page(page)->TimerId())->GetTime();
    }
    // The marks the tabs show, by name.
    static Names Marks() {
        // One name for each tab, in tab order, so a test can compare the whole strip with one
        // list.
        Names names;
        for (int image : CSPVTabCtrl::FromWindow(Frame().TabStripWindow())->TabImages()) {
            names.emplace_back(StateMarks::NameOfImage(image));
        }
        return names;
    }
    // A cell of the overview's list on the screen.
    static RECT OnScreen(const RECT& cell) {
        // Cell rectangles are relative to the list. Adding the window's corner gives the
        // coordinates in which the harness reports presented regions, reads pixels and takes taps.
        RECT list{};
        GetWindowRect(List().Window(), &list);
        return shell::controls::Offset(cell, list.left, list.top);
    }
    static bool StartAllEnabled() {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE;
        GetMenuItemInfoW(Frame().ActionPopup(), ID_START_ALL, FALSE, &info);
        return (info.fState & MFS_GRAYED) == 0;
    }
    // Three athletes, the last one's tab shown.
    void AddTwoPages() {
        AddAcceptedPage();
        AddAcceptedPage();
    }
};

// The key presses and checks are only queued here, and Run() at the end plays them in order. That
// is why every check on the program sits in a Call step: outside one, no frame exists yet.
TEST_F(OverviewTest, KeysAndTapsActOnTheChosenAthleteAsItsPageWould) {
    AddTwoPages();
    // The third page is shown after the two additions, so VK_LEFT brings up index 1, and the
    // overview opened by '0' starts with that row chosen.
    script.Press(VK_LEFT).Press('0').Call([] {
        ASSERT_NE(Overview(), nullptr);
        EXPECT_EQ(GetForegroundWindow(), Overview()->Window());
        EXPECT_EQ(List().Rows().size(), 3u);
        EXPECT_EQ(List().Selected(), 1) << "the shown tab's athlete comes first";
        EXPECT_EQ(List().Rows()[0].name, String(u"Name0"));
        EXPECT_EQ(List().Rows()[0].time.View(), u"0:00.00");
    });
    script.Call(
        [] { EXPECT_TRUE(platform::shelllib::VisibleSoftKeys()[0].enabled) << "Start all"; });
    // From row 1 up to row 0: the first athlete starts, and the split one second later is the
    // 0:01.00 expected below.
    script.Press(VK_UP).Press('1').Advance(1'000).Press('3');
    // Three steps down from row 0 pass row 1 and end on row 2, the last step having nowhere to go.
    // The second '1' pauses that athlete after 500 ms, hence 0:00.50.
    script.Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN).Press('1').Advance(500).Press('1');
    script.Call([] {
        EXPECT_EQ(List().Selected(), 2) << "the selection stops at the last row";
        EXPECT_EQ(StateOf(0), ChronoState::Running);
        // The selection passed over this row without a command, so its stopwatch was never
        // touched.
        EXPECT_EQ(StateOf(1), ChronoState::Cleared);
        EXPECT_EQ(StateOf(2), ChronoState::Paused);
        // The heading of the run and the one split under it.
        EXPECT_EQ(Rows(0).size(), 2u) << "the split went to the first athlete's list";
        EXPECT_EQ(List().Rows()[0].split.View(), u"0:01.00");
        EXPECT_EQ(List().Rows()[2].time.View(), u"0:00.50");
        EXPECT_EQ(Frame().ActiveIndex(), 1) << "the commands leave the shown tab alone";
        EXPECT_EQ(Frame().GetEngine()->CurrentId(), Frame().Page(1)->TimerId());
    });
    // Before this key row 0 runs, row 1 is cleared and row 2 is paused, so Start all meets all
    // three cases at once.
    script.Press(VK_STAR).Call([] {
        EXPECT_EQ(StateOf(1), ChronoState::Running);
        EXPECT_EQ(StateOf(2), ChronoState::Running) << "* resumes the paused one";
        EXPECT_FALSE(platform::shelllib::VisibleSoftKeys()[0].enabled)
            << "Start all is gray with nothing left to start";
    });
    // '2' goes to row 2, still the chosen one, and Enter then switches from tab 1 to tab 2 and
    // makes its timer the engine's current one.
    script.Press('2').Press(VK_RETURN).Call([] {
        EXPECT_EQ(StateOf(2), ChronoState::Stopped);
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_EQ(Frame().ActiveIndex(), 2) << "Enter opens the chosen athlete's tab";
        EXPECT_EQ(Frame().GetEngine()->CurrentId(), Frame().Page(2)->TimerId());
    });
    // A fixed point of the screen. The next step first proves that it lies in the first row's name
    // cell, so a changed layout fails there and not as a puzzling result of the tap.
    constexpr POINT kFirstName{36, 65};
    Command(ID_ALL_ATHLETES).Call([=] {
        ASSERT_NE(Overview(), nullptr);
        EXPECT_EQ(List().Selected(), 2);
        RECT name = OnScreen(List().CellRect(0, CAthleteList::Name));
        EXPECT_TRUE(shell::controls::Contains(name, kFirstName.x, kFirstName.y));
    });
    // Row 2 is the chosen one here, so arriving at tab 0 shows that the tap's place decides and
    // not the selection.
    script.Tap(kFirstName.x, kFirstName.y).Call([] {
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_EQ(Frame().ActiveIndex(), 0) << "a tap opens that athlete's tab";
    });
    // Back and the Close soft key close it and leave the tab as it was.
    script.Press('0').Press(VK_DOWN).Press(VK_ESCAPE).Call([] {
        // The choice had moved down to row 1, so index 0 shows that closing this way does not open
        // the chosen athlete's tab.
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_EQ(Frame().ActiveIndex(), 0);
    });
    script.Press('0').Press(VK_F2).Call([] {
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_EQ(GetForegroundWindow(), Frame().Window());
    });
    EXPECT_EQ(Run(), 0);
}

// Eleven pages join the first one, which makes twelve rows with the last chosen. The expected
// first row is worked out from RowsThatFit(), so the test does not depend on the height of a row.
TEST_F(OverviewTest, RowsScrollToKeepTheChoiceInView) {
    script.Call([] {
        for (int i = 0; i < 11; ++i) {
            Frame().AddPage(Silent::Yes);
        }
    });
    script.Press('0').Call([] {
        EXPECT_EQ(List().Rows().size(), 12u);
        EXPECT_EQ(List().Selected(), 11);
        EXPECT_EQ(List().FirstShown(), 12 - List().RowsThatFit());
    });
    // Eleven steps up lead from row 11 to row 0, and the list has to scroll back with them.
    for (int i = 0; i < 11; ++i) {
        script.Press(VK_UP);
    }
    script.Call([] {
        EXPECT_EQ(List().Selected(), 0);
        EXPECT_EQ(List().FirstShown(), 0);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(OverviewTest, RefreshRepaintsOnlyTheCellsThatChanged) {
    AddTwoPages();
    // This gives one row of each kind: the third athlete is paused at 700 ms, the first one runs
    // and the second is idle. The overview opens over the first page, so row 0 is chosen for the
    // keys further down.
    script.Press('1').Advance(700).Press('1');
    script.Press(VK_LEFT).Press(VK_LEFT).Press('1').Press('0').Advance(40);
    script.Call([this] {
        // Taking the presented region empties it. What is taken after the next 40 ms is then the
        // work of that one refresh.
        harness.TakePresented();
        harness.Clock().Advance(40);
        harness.PumpUntilIdle();
        RECT time = OnScreen(List().CellRect(0, CAthleteList::Time));
        platform::gdi::Region presented = harness.TakePresented();
        ASSERT_EQ(presented.Rects().size(), 1u);
        RECT shown = presented.Rects()[0];
        EXPECT_TRUE(Within(shown, time))
            << "only the running athlete's time, not the paused or the idle one";
        // The running time goes from 40 to 80 ms, so the leading digits stay the same and need no
        // drawing.
        EXPECT_LT(Width(shown), Width(time) / 2) << "only its last digits changed";
        // The digits drawn alone look as the whole time drawn again does.
        std::vector<std::uint32_t> partly;
        // Reads the whole time cell, so that digits left over or cut off beside the redrawn part
        // would show up as a difference.
        auto pixels = [&] {
            std::vector<std::uint32_t> seen;
            for (int y = time.top; y < time.bottom; ++y) {
                for (int x = time.left; x < time.right; ++x) {
                    seen.push_back(harness.Pixel(x, y));
                }
            }
            return seen;
        };
        partly = pixels();
        // Invalidating the entire list forces a full drawing at the same clock time. The pixels
        // must equal those left by the partial one.
        InvalidateRect(List().Window(), nullptr, FALSE);
        harness.PumpUntilIdle();
        EXPECT_EQ(pixels(), partly);
        // Drops the full repaint just forced, which would otherwise count as part of the split's
        // repaint in the next step.
        harness.TakePresented();
    });
    // A split repaints its cell, and no other of the rows above the hidden page's list (which
    // the window manager presents again where it lies under the overview).
    script.Press('3').Call([this] {
        platform::gdi::Region presented = harness.TakePresented();
        // The clock stands still between the key and this check, so even the running time's cell
        // must stay untouched. The third row is left out because of the hidden page's list.
        for (int row = 0; row < 2; ++row) {
            for (int cell = CAthleteList::Mark; cell < CAthleteList::CellCount; ++cell) {
                // Intersect() changes the region it is called on, so each cell works on its own
                // copy.
                platform::gdi::Region part = presented;
                part.Intersect(platform::gdi::Region(
                    OnScreen(List().CellRect(row, static_cast<CAthleteList::Cell>(cell)))));
                bool split = row == 0 && cell == CAthleteList::Split;
                EXPECT_EQ(part.IsEmpty(), !split) << "row " << row << " cell " << cell;
            }
        }
    });
    // Nothing runs: nothing is refreshed.
    script.Press('2').Advance(40).Call([this] {
        // The stop itself repaints, so its region is thrown away before the 400 ms in which
        // nothing may be presented.
        harness.TakePresented();
        harness.Clock().Advance(400);
        harness.PumpUntilIdle();
        EXPECT_TRUE(harness.TakePresented().IsEmpty());
    });
    EXPECT_EQ(Run(), 0);
}

// The twenty athletes fall into four kinds by i % 4: 0 is never started, 1 is paused, 2 is left
// running and 3 is stopped. After Start all, kinds 0 and 1 must have gained exactly the same time.
TEST_F(OverviewTest, StartAllGivesTwentyAthletesTheSameTimeToTheMillisecond) {
    auto paused = std::make_shared<std::vector<Time>>(20);
    auto creeping = std::make_shared<std::unique_ptr<testsupport::CreepingClock>>();
    script.Call([this, paused] {
        for (int i = 1; i < 20; ++i) {
            Frame().AddPage(Silent::Yes);
        }
        InterfacePtr<ChronoEngine> engine = Frame().GetEngine();
        for (int i = 0; i < 20; ++i) {
            LONG id = Frame().Page(i)->TimerId();
            if (i % 4 != 0) {
                engine->StartPauseTimer(id);
            }
            // The steps differ in length, so the paused times differ too: athlete 1 is paused at
            // 13 ms and athlete 5 at 53 ms.
            harness.Clock().Advance(static_cast<ULONGLONG>(10 * i + 3));
            if (i % 4 == 1) {
                engine->StartPauseTimer(id);
                (*paused)[static_cast<std::size_t>(i)] = TimeOf(i);
            } else if (i % 4 == 3) {
                engine->StopResetTimer(id);
            }
        }
        // Lets the program handle what the timer changes left in its queue before the menu is
        // read.
        harness.PumpUntilIdle();
        EXPECT_TRUE(StartAllEnabled());
    });
    script.Advance(2'000).Call([this, creeping] {
        *creeping = std::make_unique<testsupport::CreepingClock>(harness.Clock());
    });
    // The creeping clock exists just while Start all is handled: it is made in the step before the
    // key and destroyed in the one after, before the next second passes.
    script.Press(VK_STAR).Call([creeping] { creeping->reset(); });
    script.Advance(1'000).Call([paused] {
        // Athlete 0 had no time of its own, so its time is exactly what has passed since Start all
        // and serves as the measure for the others.
        Time started = TimeOf(0);
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            switch (i % 4) {
            case 0:
                EXPECT_EQ(TimeOf(i), started);
                break;
            case 1:
                // Athlete 1, paused at 13 ms, must now show 13 ms more than athlete 0.
                EXPECT_EQ(TimeOf(i) - (*paused)[static_cast<std::size_t>(i)], started);
                break;
            case 2:
                // It was started more than two seconds before Start all, so a start that had been
                // reset would show as equal to athlete 0's.
                EXPECT_GT(TimeOf(i), started) << "a running one kept its start";
                break;
            case 3:
                EXPECT_EQ(StateOf(i), ChronoState::Stopped) << "a stopped one keeps its time";
                break;
            }
        }
        EXPECT_FALSE(StartAllEnabled()) << "nothing is left to start";
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(OverviewTest, TabMarksFollowEveryStateChange) {
    struct Step {
        const char* what;
        std::function<void()> act;
        Names marks;
    };
    // Each step builds on the state left by the one before, so their order matters. In the
    // overview's step the second tab is shown, VK_UP moves to the first athlete and '2' stops that
    // one. Closing the shown tab then removes the running athlete and leaves the stopped one.
    const Step steps[] = {
        {"start", [this] { script.Press('1'); }, {"running"}},
        {"pause", [this] { script.Press('1'); }, {"paused"}},
        {"resume", [this] { Command(ID_START); }, {"running"}},
        {"stop", [this] { script.Press('2'); }, {"stopped"}},
        {"reset", [this] { Command(ID_STOP); }, {"idle"}},
        {"a new athlete", [this] { AddAcceptedPage(); }, {"idle", "idle"}},
        {"start all", [this] { Command(ID_START_ALL); }, {"running", "running"}},
        {"the overview's stop",
         [this] { script.Press('0').Press(VK_UP).Press('2').Press(VK_F2); },
         {"stopped", "running"}},
        {"closing a tab", [this] { Command(ID_CLOSE_TAB); }, {"stopped"}},
    };
    for (const Step& step : steps) {
        step.act();
        // The check runs later, inside Run(), and holds a reference to the step. The array must
        // therefore live until Run() has returned.
        script.Call([&step] { EXPECT_EQ(Marks(), step.marks) << step.what; });
    }
    EXPECT_EQ(Run(), 0);
}

TEST_F(OverviewTest, TheMarkIsDrawnBeforeTheName) {
    constexpr std::uint32_t kRunningFill = 0x2EB64C; // the running mark's inside
    AddAcceptedPage();
    // Counts the pixels of exactly the fill colour over the strip's full height, but just between
    // the left and right edges of one tab, so that a mark on another tab does not count.
    auto seen = [this] {
        RECT strip{};
        GetWindowRect(Frame().TabStripWindow(), &strip);
        CSPVTabItem* item = CSPVTabCtrl::FromWindow(Frame().TabStripWindow())->GetItem(1);
        int found = 0;
        for (int y = strip.top; y < strip.bottom; ++y) {
            for (int x = strip.left + item->GetRect().left; x < strip.left + item->GetRect().right;
                 ++x) {
                found += harness.Pixel(x, y) == kRunningFill ? 1 : 0;
            }
        }
        return found;
    };
    script.Call([seen] { EXPECT_EQ(seen(), 0); }).Press('1').Call([seen] { EXPECT_GT(seen(), 8); });
    EXPECT_EQ(Run(), 0);
}

// What the overview and Start all do is kept as the pages' own commands are: after an
// interruption the stopwatches, their marks and the overview's rows come back.
TEST_F(OverviewTest, StartAllAndTheOverviewsCommandsComeBackAfterAnInterruption) {
    // F1 is the Start all soft key. Athlete 0 is already running and the other two start at the
    // same clock time. After 300 ms the third is paused and then given a split, which therefore
    // also reads 0:00.30.
    AddTwoPages();
    script.Press('0').Press(VK_UP).Press(VK_UP).Press('1').Press(VK_F1).Advance(300);
    script.Press(VK_DOWN).Press(VK_DOWN).Press('1').Press('3').Press(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);

    // The clock moves on between two runs that share one data file. The running athletes reach 300
    // + 10'000 ms, or 0:10.30, while the paused one stays at 300 ms.
    harness.Clock().Advance(10'000);
    script.Call([] {
        EXPECT_EQ(Marks(), (Names{"running", "running", "paused"}));
        EXPECT_EQ(TimeOf(2), Time(300));
    });
    script.Press('0').Call([] {
        ASSERT_NE(Overview(), nullptr);
        EXPECT_EQ(List().Rows()[0].time.View(), u"0:10.30") << "the time away is counted";
        EXPECT_EQ(List().Rows()[2].time.View(), u"0:00.30");
        EXPECT_EQ(List().Rows()[2].split.View(), u"0:00.30");
    });
    EXPECT_EQ(Run(), 0);
}

// The overview's fixed texts and its longest times fit their places in every language.
class OverviewLanguageTest : public OverviewTest,
                             public testing::WithParamInterface<const char16_t*> {};

// Measures on the screen's device context, and puts the earlier font back before releasing it, so
// the font does not stay selected there.
int WidthIn(HFONT font, const String& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.GetBuffer(), text.Length(), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

TEST_P(OverviewLanguageTest, NoTextIsClipped) {
    // Stored before Run(), because the program picks its language as it starts.
    ApplicationSettings::CreateKey()->SetString(u"LangID", GetParam());
    // 3'723'400 ms are 1 h, 2 min and 3.4 s. From an hour on the overview shows tenths instead of
    // hundredths, hence 1:02:03.4.
    script.Press('1').Call(
        [this] { harness.Clock().SetTicks(harness.Clock().Ticks() + 3'723'400); });
    script.Press('3').Press('0').Call([] {
        ASSERT_NE(Overview(), nullptr);
        const CAthleteList& list = List();
        EXPECT_EQ(list.Rows()[0].time.View(), u"1:02:03.4");
        EXPECT_EQ(list.Rows()[0].split.View(), u"1:02:03.4");
        const CAthleteList::Cell cells[] = {CAthleteList::Name, CAthleteList::Time,
                                            CAthleteList::Split};
        const UINT headers[] = {IDS_OVERVIEW_ATHLETE, IDS_OVERVIEW_TIME, IDS_OVERVIEW_SPLIT};
        for (int i = 0; i < 3; ++i) {
            String header = ResourceManager::GetString(headers[i]);
            EXPECT_LE(list.TextWidth(std::u16string_view(header.GetBuffer(),
                                                         static_cast<std::size_t>(header.Length())),
                                     true),
                      Width(list.TextRect(list.HeaderCellRect(cells[i]))))
                << "header " << i;
        }
        EXPECT_LE(list.TextWidth(list.Rows()[0].time.View(), false),
                  Width(list.TextRect(list.CellRect(0, CAthleteList::Time))));
        EXPECT_LE(list.TextWidth(list.Rows()[0].split.View(), false),
                  Width(list.TextRect(list.CellRect(0, CAthleteList::Split))));
        HFONT bold = platform::shelllib::ShellFont(platform::shelllib::FontWeight::Bold);
        for (const auto& key : platform::shelllib::VisibleSoftKeys()) {
            String text(key.text.c_str());
            // Half of 176 less 4 leaves 84 pixels for each text.
            EXPECT_LE(WidthIn(bold, text), 176 / 2 - 4) << "soft key";
        }
    });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OverviewLanguageTest,
                         testing::Values(u"0409", u"040C", u"0407"), [](const auto& info) {
                             // The fourth character tells the three ids apart: 9 in 0409, C in
                             // 040C. Whatever else comes is named German, so a further language
                             // needs its own branch, as test names must be unique.
                             return info.param[3] == u'9'   ? "English"
                                    : info.param[3] == u'C' ? "French"
                                                            : "German";
                         });

} // namespace
