// The tab strip: tabs in and out with their notifications, the scrolling layout with its
// arrows, repeat scrolling while an arrow is held, taps on tabs and the close button, and
// what it paints.
#include "shell/controls/SPVTabCtrl.h"
#include "tests/shell/controls/ControlsFixture.h"

#include <string>

namespace controlstesting {
namespace {

using MoveSelection = CSPVTabCtrl::MoveSelection;
using AskParent = CSPVTabCtrl::AskParent;
using Select = CSPVTabCtrl::Select;

// Create falls back on this style, and the tests of arrows and scrolling depend on it: the
// fit-layout test passes only WS_CHILD and WS_VISIBLE and gets no arrows.
constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | 0x1005;
constexpr UINT kCodeClick = NM_CLICK;

// std::to_string gives narrow digits, so each one is widened to UTF-16 before it is appended: 12
// becomes "Name12".
String TabName(int index) {
    std::u16string name = u"Name";
    for (char c : std::to_string(index)) {
        name += static_cast<char16_t>(c);
    }
    return String(name.c_str());
}

// The tests share one strip, which has no window until a test calls Create. Positions passed to
// the pen helpers are in the strip's client coordinates and are converted to the screen there,
// because the harness works on screen points.
class TabStripTest : public ControlsTest {
protected:
    // Returns what the strip returns, so a test can also check a refusal. The 176 by 20 default is
    // what the expected button and tab area rectangles are worked out from.
    bool Create(DWORD style = kFrameStyle, int width = 176) {
        return strip_.Create(parent_.Handle(), RECT{0, 0, width, 20}, style, 7);
    }
    // Names continue from the current count, so AddTabs(2) followed by AddTabs(10) gives Name0 to
    // Name11. Nothing is selected on request, yet the first tab of an empty strip becomes the
    // selected one by itself. A failed assertion leaves only this helper, not the test that called
    // it.
    void AddTabs(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_GE(strip_.InsertTab(-1, new CSPVTabItem(TabName(strip_.GetItemCount()), -1, {}),
                                       Select::No),
                      0);
        }
    }
    // Relies on GetItem giving null for the index -1 that stands for no selection.
    String SelectedText() const {
        CSPVTabItem* item = strip_.GetItem(strip_.GetSelection());
        return item != nullptr ? item->GetText() : String(u"(none)");
    }
    // Where the last tab ends on the screen of the strip, scrolling included.
    int LastTabEnd() const {
        // Tab rectangles do not move with scrolling, and the offset is zero or negative, so the
        // sum is the visible position: a right edge of 600 at offset -120 shows at 480. The strip
        // must hold at least one tab.
        return strip_.GetItem(strip_.GetItemCount() - 1)->GetRect().right + strip_.ScrollOffset();
    }
    // Presses the middle of the part and leaves the pen down, so that time can pass before
    // PenUpOn. For the rectangle 157, 2, 172, 17 the point is 164, 9. The scroll offset is not
    // added, so a tab's rectangle is hit correctly only while the strip is not scrolled.
    void PenDownOn(const RECT& part) {
        POINT point = OnScreen(strip_.GetSafeHwnd(), (part.left + part.right) / 2,
                               (part.top + part.bottom) / 2);
        harness_.PenDown(point.x, point.y);
    }
    // Takes its own part, so a test can release somewhere other than where it pressed.
    void PenUpOn(const RECT& part) {
        POINT point = OnScreen(strip_.GetSafeHwnd(), (part.left + part.right) / 2,
                               (part.top + part.bottom) / 2);
        harness_.PenUp(point.x, point.y);
    }
    void TapAt(int x, int y) {
        POINT point = OnScreen(strip_.GetSafeHwnd(), x, y);
        harness_.Tap(point.x, point.y);
    }

    // Being a member of the derived fixture, the strip is destroyed before the parent it was
    // created in, which belongs to the base class.
    CSPVTabCtrl strip_;
};

TEST_F(TabStripTest, CreatesAChildOfItsOwnClassFoundFromItsWindow) {
    ASSERT_TRUE(Create());
    HWND window = strip_.GetSafeHwnd();
    WCHAR name[32] = {};
    GetClassNameW(window, name, 32);
    EXPECT_EQ(String(name), u"CSPVTabCtrl");
    EXPECT_EQ(GetParent(window), parent_.Handle());
    EXPECT_EQ(CSPVTabCtrl::FromWindow(window), &strip_);
    // A window that is not a strip must give null rather than a pointer to something else.
    EXPECT_EQ(CSPVTabCtrl::FromWindow(parent_.Handle()), nullptr);
    EXPECT_FALSE(Create()) << "one window per strip";
}

TEST_F(TabStripTest, FirstTabIsSelectedWithNotificationsAndLaterOnesOnlyWhenAsked) {
    ASSERT_TRUE(Create());
    // Select::No is overruled here: a strip with tabs does not start without a selection.
    EXPECT_EQ(strip_.InsertTab(0, new CSPVTabItem(u"A", -1, {}), Select::No), 0);
    // The insertion is reported first, then the question and the report of the selection change.
    // Both of the latter carry the old and the new index, here -1 for none and 0. Take also
    // empties the record, so the next one holds only what came after.
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{SPVTN_INSERTED, {0, -1, -1}},
                                                         {SPVTN_SELCHANGING, {-1, 0, -1, -1}},
                                                         {SPVTN_SELCHANGE, {-1, 0, -1, -1}}}));
    EXPECT_EQ(strip_.InsertTab(5, new CSPVTabItem(u"B", -1, {}), Select::No), 1)
        << "clamped to the end";
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{SPVTN_INSERTED, {1, -1, -1}}}));
    EXPECT_EQ(strip_.GetSelection(), 0);

    // A negative index appends as well: with two tabs present, -3 gives index 2.
    EXPECT_EQ(strip_.InsertTab(-3, new CSPVTabItem(u"C", -1, {}), Select::Yes), 2);
    EXPECT_EQ(SelectedText(), u"C");
    // A null item is refused with -1 even though selection was asked for, and the list below shows
    // that no tab was added.
    EXPECT_EQ(strip_.InsertTab(0, nullptr, Select::Yes), -1);
    EXPECT_EQ(strip_.TabTexts(), (std::vector<String>{u"A", u"B", u"C"}));
}

// The selection is kept as an index, so it has to move from 1 to 2 when a tab goes in at 0, or it
// would point at Name0.
TEST_F(TabStripTest, TabInsertedBeforeTheSelectionLeavesTheSameTabSelected) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    strip_.SelectTab(1, AskParent::No);
    strip_.InsertTab(0, new CSPVTabItem(u"First", -1, {}), Select::No);
    EXPECT_EQ(strip_.GetSelection(), 2);
    EXPECT_EQ(SelectedText(), u"Name1");
}

TEST_F(TabStripTest, StripWithoutWindowTakesNoTab) {
    // The item lives on the stack, so this works only as long as a refused insertion neither keeps
    // nor deletes it.
    CSPVTabItem item(u"A", -1, {});
    EXPECT_EQ(strip_.InsertTab(0, &item, Select::Yes), -1);
    EXPECT_EQ(strip_.GetItemCount(), 0);
    // Layout and deletion have to cope with a strip that has neither window nor tabs; DeleteTab
    // answers 0 for nothing deleted.
    strip_.UpdateLayout();
    EXPECT_EQ(strip_.DeleteTab(0, MoveSelection::Yes, AskParent::Yes), 0);
}

TEST_F(TabStripTest, SelectingReportsThePreviousSelectionUnlessTheParentCancels) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    parent_.Take();
    // SelectTab returns the index selected before the call. That is 0 here, since AddTabs left the
    // first tab selected.
    EXPECT_EQ(strip_.SelectTab(2, AskParent::Yes), 0);
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{SPVTN_SELCHANGING, {0, 2, -1, -1}},
                                                         {SPVTN_SELCHANGE, {0, 2, -1, -1}}}));
    EXPECT_EQ(strip_.SelectTab(3, AskParent::No), 2) << "beyond the last tab keeps the selection";
    EXPECT_EQ(strip_.GetSelection(), 2);

    // A nonzero answer to the question cancels the change. SelectTab then returns -1 instead of
    // the previous index, and the selection stays at 2.
    parent_.answers[SPVTN_SELCHANGING] = 1;
    EXPECT_EQ(strip_.SelectTab(0, AskParent::Yes), -1);
    EXPECT_EQ(strip_.GetSelection(), 2);
    EXPECT_EQ(strip_.SelectTab(0, AskParent::No), 2) << "without notifications nobody can cancel";
    EXPECT_EQ(strip_.GetSelection(), 0);
}

// One deletion from a strip with the tabs Name0, Name1 and Name2. Both indices count before the
// deletion, selectedAfter is the text of the tab selected afterwards or "(none)", and the
// notifications must match exactly, order included.
struct DeleteCase {
    const char* what;
    int selected;
    int deleted;
    MoveSelection moveSelection;
    const WCHAR* selectedAfter;
    std::vector<Notification> notifications;
};

TEST_F(TabStripTest, DeletingMovesTheSelectionAsAsked) {
    // When the selected tab 1 goes, Name2 slides into index 1, so the change is reported from 1 to
    // 1 although the tab differs. When tab 0 goes while 2 is selected, the index drops to 1
    // without a selection notification, because Name2 stays selected. With MoveSelection::No the
    // index is left as it is: 0 then means Name1, while 2 lies past the two remaining tabs and
    // becomes none.
    const DeleteCase cases[] = {
        {"selected, not last: the follower takes its place",
         1,
         1,
         MoveSelection::Yes,
         u"Name2",
         {{SPVTN_DELETING, {1, -1, -1}},
          {SPVTN_SELCHANGING, {1, 1, -1, -1}},
          {SPVTN_SELCHANGE, {1, 1, -1, -1}}}},
        {"selected and last: the one before it",
         2,
         2,
         MoveSelection::Yes,
         u"Name1",
         {{SPVTN_DELETING, {2, -1, -1}},
          {SPVTN_SELCHANGING, {2, 1, -1, -1}},
          {SPVTN_SELCHANGE, {2, 1, -1, -1}}}},
        {"before the selection: the selection follows its tab",
         2,
         0,
         MoveSelection::Yes,
         u"Name2",
         {{SPVTN_DELETING, {0, -1, -1}}}},
        {"after the selection",
         0,
         2,
         MoveSelection::Yes,
         u"Name0",
         {{SPVTN_DELETING, {2, -1, -1}}}},
        {"selected and last, not moved: none",
         2,
         2,
         MoveSelection::No,
         u"(none)",
         {{SPVTN_DELETING, {2, -1, -1}}}},
        {"selected, not last, not moved: the same index",
         0,
         0,
         MoveSelection::No,
         u"Name1",
         {{SPVTN_DELETING, {0, -1, -1}}}},
        {"before the last selected, not moved: none rather than past the end",
         2,
         0,
         MoveSelection::No,
         u"(none)",
         {{SPVTN_DELETING, {0, -1, -1}}}},
    };
    for (const DeleteCase& c : cases) {
        // A new strip for each case keeps the selection and the tabs of one case out of the next.
        CSPVTabCtrl strip;
        ASSERT_TRUE(strip.Create(parent_.Handle(), RECT{0, 0, 176, 20}, kFrameStyle, 7));
        for (int i = 0; i < 3; ++i) {
            strip.InsertTab(i, new CSPVTabItem(TabName(i), -1, {}),
                            i == c.selected ? Select::Yes : Select::No);
        }
        // Drops the notifications of the set-up, so that the comparison sees only those of the
        // deletion.
        parent_.Take();
        EXPECT_EQ(strip.DeleteTab(c.deleted, c.moveSelection, AskParent::Yes), 1) << c.what;
        EXPECT_EQ(parent_.Take(), c.notifications) << c.what;
        CSPVTabItem* selected = strip.GetItem(strip.GetSelection());
        EXPECT_EQ(selected != nullptr ? selected->GetText() : String(u"(none)"), c.selectedAfter)
            << c.what;
        EXPECT_EQ(strip.GetItemCount(), 2) << c.what;
    }
}

TEST_F(TabStripTest, DeletionIsRefusedOutOfRangeOrWhenTheParentCancels) {
    ASSERT_TRUE(Create());
    AddTabs(2);
    parent_.Take();
    // With two tabs the valid indices are 0 and 1. An index outside them is refused before the
    // parent is asked, so no notification may appear.
    EXPECT_EQ(strip_.DeleteTab(2, MoveSelection::Yes, AskParent::Yes), 0);
    EXPECT_EQ(strip_.DeleteTab(-1, MoveSelection::Yes, AskParent::Yes), 0);
    EXPECT_TRUE(parent_.Take().empty());

    // A nonzero answer to the deleting notification keeps the tab.
    parent_.answers[SPVTN_DELETING] = 1;
    EXPECT_EQ(strip_.DeleteTab(0, MoveSelection::Yes, AskParent::Yes), 0);
    EXPECT_EQ(strip_.GetItemCount(), 2);
    EXPECT_EQ(strip_.DeleteTab(0, MoveSelection::Yes, AskParent::No), 1)
        << "unasked, the parent cannot refuse";

    // One tab is left now. Deleting it leaves no neighbour to move to, so even MoveSelection::Yes
    // ends at -1.
    parent_.answers.clear();
    EXPECT_EQ(strip_.DeleteTab(0, MoveSelection::Yes, AskParent::Yes), 1);
    EXPECT_EQ(strip_.GetItemCount(), 0);
    EXPECT_EQ(strip_.GetSelection(), -1);
}

TEST_F(TabStripTest, TabsThatDoNotFitBringTheArrowsAtTheRightEnd) {
    ASSERT_TRUE(Create());
    AddTabs(2);
    EXPECT_FALSE(strip_.CanScrollLater());
    EXPECT_EQ(strip_.ScrollOffset(), 0);
    // Twelve tabs in all no longer fit into 176 pixels.
    AddTabs(10);
    // Two pixels in from the inset area's end, centred between 1 and 18.
    EXPECT_EQ(strip_.NextButton(), (RECT{157, 2, 172, 17}));
    // The arrows are 15 pixels wide and touch each other: 172 - 15 = 157 and 157 - 15 = 142. The
    // tab area ends where the previous arrow begins.
    EXPECT_EQ(strip_.PreviousButton(), (RECT{142, 2, 157, 17}));
    EXPECT_EQ(strip_.TabArea(), (RECT{2, 0, 142, 20}));
    EXPECT_TRUE(strip_.CanScrollLater());
    EXPECT_FALSE(strip_.CanScrollEarlier());
    // The tabs follow each other without gaps or overlaps.
    int x = strip_.TabArea().left + 5;
    // The first tab starts one margin of 5 into the tab area, at 2 + 5 = 7. From then on x is the
    // right edge of the tab before, so each comparison ties a tab to its neighbour.
    for (int i = 0; i < strip_.GetItemCount(); ++i) {
        const RECT& rect = strip_.GetItem(i)->GetRect();
        EXPECT_EQ(rect.left, x) << i;
        EXPECT_GT(rect.right, rect.left) << i;
        x = rect.right;
    }
}

TEST_F(TabStripTest, HoldingNextScrollsBy40EveryRepeatUntilTheLastTabReachesTheEnd) {
    ASSERT_TRUE(Create());
    AddTabs(12);
    // The first step comes with the press itself, before any time has passed on the harness clock.
    PenDownOn(strip_.NextButton());
    EXPECT_EQ(strip_.ScrollOffset(), -40) << "one step at once";
    // Stops one millisecond short of the repeat, so that the next single millisecond pins the
    // interval to exactly 25.
    harness_.Advance(24);
    EXPECT_EQ(strip_.ScrollOffset(), -40);
    harness_.Advance(1);
    EXPECT_EQ(strip_.ScrollOffset(), -80) << "repeats after 25 ms";
    harness_.Advance(25);
    EXPECT_EQ(strip_.ScrollOffset(), -120);
    // Time for 200 repeats, far more than twelve tabs need, so the scrolling has to stop at its
    // limit and not when the time runs out. The last step may be shorter than 40.
    harness_.Advance(5000);
    // No empty space after the last tab: it ends one margin before the tab area's end.
    EXPECT_EQ(LastTabEnd(), strip_.TabArea().right - 5);
    EXPECT_FALSE(strip_.CanScrollLater());
    EXPECT_TRUE(strip_.CanScrollEarlier());
    PenUpOn(strip_.NextButton());

    // The end position need not be a multiple of 40, so the step back is measured from the offset
    // actually reached.
    int end = strip_.ScrollOffset();
    PenDownOn(strip_.PreviousButton());
    EXPECT_EQ(strip_.ScrollOffset(), end + 40);
    PenUpOn(strip_.PreviousButton());
    // A repeat still running would scroll 40 more times in this second.
    harness_.Advance(1000);
    EXPECT_EQ(strip_.ScrollOffset(), end + 40) << "releasing the pen stops the repeat";
    EXPECT_TRUE(parent_.Take().size() >= 1) << "the inserts were notified";
}

TEST_F(TabStripTest, ArrowWithNothingToReachDoesNotScroll) {
    ASSERT_TRUE(Create());
    AddTabs(2);
    PenDownOn(strip_.NextButton());
    // Eight repeat periods of 25 ms, so a repeat that ignored the limits would show as well as the
    // first step.
    harness_.Advance(200);
    PenUpOn(strip_.NextButton());
    PenDownOn(strip_.PreviousButton());
    harness_.Advance(200);
    PenUpOn(strip_.PreviousButton());
    EXPECT_EQ(strip_.ScrollOffset(), 0);
}

TEST_F(TabStripTest, SelectingAPartlyHiddenTabScrollsItIntoViewWith20PixelsToSpare) {
    ASSERT_TRUE(Create());
    AddTabs(12);
    int hidden = 0;
    // Finds the first tab that runs past the end of the tab area. The strip is not scrolled yet,
    // so the rectangles can be compared with the area directly.
    while (strip_.GetItem(hidden)->GetRect().right <= strip_.TabArea().right) {
        ++hidden;
    }
    // If the tab began beyond the area it would be hidden completely, and the test would not cover
    // the partly shown case.
    ASSERT_LT(strip_.GetItem(hidden)->GetRect().left, strip_.TabArea().right) << "partly shown";
    strip_.SelectTab(hidden, AskParent::No);
    // Read again after the selection, because the selected tab is measured in the bold font and
    // its edges may have moved. With the area ending at 142, the tab has to end at 122 on the
    // screen.
    const RECT& rect = strip_.GetItem(hidden)->GetRect();
    EXPECT_EQ(rect.right + strip_.ScrollOffset(), strip_.TabArea().right - 20);

    strip_.SelectTab(0, AskParent::No);
    EXPECT_EQ(strip_.ScrollOffset(), 0) << "back at the start, no empty space before the first";
}

TEST_F(TabStripTest, TapOnATabClicksThenSelectsIt) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    parent_.Take();
    const RECT& second = strip_.GetItem(1)->GetRect();
    // Computed before the tap, since selecting the tab lays the strip out anew and the reference
    // would then show the new edges.
    int x = (second.left + second.right) / 2;
    TapAt(x, 10);
    // The click comes before the selection change and carries the tab's index and the point in
    // client coordinates.
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{kCodeClick, {1, x, 10}},
                                                         {SPVTN_SELCHANGING, {0, 1, -1, -1}},
                                                         {SPVTN_SELCHANGE, {0, 1, -1, -1}}}));
    EXPECT_EQ(GetFocus(), strip_.GetSafeHwnd());

    // A nonzero answer to the click stops the strip from going on to the selection, so neither
    // selection notification follows.
    parent_.answers[kCodeClick] = 1;
    const RECT& third = strip_.GetItem(2)->GetRect();
    TapAt(third.left + 1, 10);
    EXPECT_EQ(parent_.Take().size(), 1u) << "a parent that handles the click keeps the selection";
    EXPECT_EQ(strip_.GetSelection(), 1);
}

TEST_F(TabStripTest, TapOnEmptySpaceClicksNoTabAndChangesNothing) {
    ASSERT_TRUE(Create());
    AddTabs(2);
    parent_.Take();
    // The click is still reported to the parent, with -1 in place of a tab index.
    int x = strip_.GetItem(1)->GetRect().right + 10;
    TapAt(x, 10);
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{kCodeClick, {-1, x, 10}}}));
    EXPECT_EQ(strip_.GetSelection(), 0);
}

TEST_F(TabStripTest, TapsHitTheTabsWhereTheyAreScrolledTo) {
    ASSERT_TRUE(Create());
    AddTabs(12);
    // A short press scrolls by one step of 40 and leaves the strip there.
    PenDownOn(strip_.NextButton());
    PenUpOn(strip_.NextButton());
    parent_.Take();
    int x = 60;
    // Works out independently of the strip which tab lies under x at a given offset. The right
    // edge is excluded, so a point on a shared edge belongs to the later tab; -1 means no tab.
    auto tabAt = [&](int offset) {
        for (int i = 0; i < strip_.GetItemCount(); ++i) {
            const RECT& rect = strip_.GetItem(i)->GetRect();
            if (x >= rect.left + offset && x < rect.right + offset) {
                return i;
            }
        }
        return -1;
    };
    int expected = tabAt(strip_.ScrollOffset());
    // The scrolled and the unscrolled position must give different tabs, or the tap could not tell
    // whether the offset was taken into account.
    ASSERT_NE(expected, tabAt(0));
    TapAt(x, 10);
    std::vector<Notification> received = parent_.Take();
    ASSERT_FALSE(received.empty());
    // Only the first notification matters here; those of the selection change may follow it.
    EXPECT_EQ(received.front(), (Notification{kCodeClick, {expected, x, 10}}));
}

TEST_F(TabStripTest, CloseButtonReportsOnlyAReleaseOnIt) {
    // With this style the close button takes the place at the right end. Both arrows move 15
    // pixels to the left, and the tab area ends at 142 - 15 = 127 instead of 142.
    ASSERT_TRUE(Create(WS_CHILD | WS_VISIBLE | 0x1009));
    AddTabs(2);
    strip_.SelectTab(1, AskParent::No);
    EXPECT_EQ(strip_.CloseButton(), (RECT{157, 2, 172, 17}));
    EXPECT_EQ(strip_.NextButton(), (RECT{142, 2, 157, 17})) << "the arrows go left of it";
    EXPECT_EQ(strip_.TabArea(), (RECT{2, 0, 127, 20}));
    parent_.Take();

    PenDownOn(strip_.CloseButton());
    // The strip captures the pen on the press, so it also hears of a release outside the button
    // and can give the capture back.
    EXPECT_EQ(GetCapture(), strip_.GetSafeHwnd());
    // Still on the button but not at its middle, where the press was (164, 9). The report of 160,
    // 9 therefore shows that the point of the release is passed on, together with 1, the index of
    // the selected tab.
    POINT point = OnScreen(strip_.GetSafeHwnd(), 160, 9);
    harness_.PenUp(point.x, point.y);
    EXPECT_EQ(parent_.Take(), (std::vector<Notification>{{SPVTN_CLOSE, {1, 160, 9}}}));
    EXPECT_EQ(GetCapture(), nullptr);

    PenDownOn(strip_.CloseButton());
    PenUpOn(strip_.GetItem(0)->GetRect());
    EXPECT_TRUE(parent_.Take().empty()) << "released elsewhere";
}

TEST_F(TabStripTest, RenamedTabIsMeasuredAgain) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    int before = strip_.GetItem(1)->GetRect().right - strip_.GetItem(1)->GetRect().left;
    strip_.GetItem(1)->SetText(u"A much longer athlete name");
    // The new text takes effect on the widths with this layout. Tab 1 is not selected, so the bold
    // font plays no part in the growth.
    strip_.UpdateLayout();
    int after = strip_.GetItem(1)->GetRect().right - strip_.GetItem(1)->GetRect().left;
    EXPECT_GT(after, before + 40);
    EXPECT_EQ(strip_.GetItem(2)->GetRect().left, strip_.GetItem(1)->GetRect().right);
}

TEST_F(TabStripTest, SelectedTabIsMeasuredInTheBoldFont) {
    ASSERT_TRUE(Create());
    // Equal texts leave the font as the only cause of a difference in width. The first tab is
    // selected by its insertion, so it is the wide one until the selection moves.
    strip_.InsertTab(0, new CSPVTabItem(u"WWWWWWWW", -1, {}), Select::No);
    strip_.InsertTab(1, new CSPVTabItem(u"WWWWWWWW", -1, {}), Select::No);
    auto width = [&](int i) {
        return strip_.GetItem(i)->GetRect().right - strip_.GetItem(i)->GetRect().left;
    };
    EXPECT_GT(width(0), width(1));
    strip_.SelectTab(1, AskParent::No);
    EXPECT_GT(width(1), width(0));
}

TEST_F(TabStripTest, FitLayoutNarrowsTheOtherTabsToFit) {
    ASSERT_TRUE(Create(WS_CHILD | WS_VISIBLE));
    AddTabs(8);
    strip_.SelectTab(3, AskParent::No);
    const RECT area = strip_.TabArea();
    EXPECT_EQ(area, (RECT{2, 0, 174, 20})) << "no arrows";
    int selectedWidth = strip_.GetItem(3)->GetRect().right - strip_.GetItem(3)->GetRect().left;
    // A strip of 2000 pixels has room for the same eight tabs without narrowing, which makes it
    // the measure of the natural width. The same tab is selected in it, so both widths are taken
    // in the bold font.
    CSPVTabCtrl natural;
    ASSERT_TRUE(natural.Create(parent_.Handle(), RECT{0, 30, 2000, 50}, WS_CHILD | WS_VISIBLE, 8));
    for (int i = 0; i < 8; ++i) {
        natural.InsertTab(i, new CSPVTabItem(TabName(i), -1, {}),
                          i == 3 ? Select::Yes : Select::No);
    }
    EXPECT_EQ(natural.GetItem(3)->GetRect().right - natural.GetItem(3)->GetRect().left,
              selectedWidth)
        << "the selected tab keeps its natural width";
    const RECT& last = strip_.GetItem(7)->GetRect();
    // The tabs should end one margin before the area's end, at 174 - 5 = 169; up to 4 pixels more
    // are allowed, still short of 174.
    EXPECT_LE(last.right, area.right - 5 + 4) << "all tabs fit, give or take the rounding";
    EXPECT_EQ(strip_.ScrollOffset(), 0);
}

TEST_F(TabStripTest, DozensOfTabsLayOutAndSelectInOrder) {
    ASSERT_TRUE(Create());
    AddTabs(60);
    // Visits the tabs 0, 7, 14 and so on up to 56. Each must be in view at both ends right after
    // its selection, however far the strip had to scroll.
    for (int i = 0; i < strip_.GetItemCount(); i += 7) {
        strip_.SelectTab(i, AskParent::Yes);
        const RECT& rect = strip_.GetItem(i)->GetRect();
        EXPECT_GE(rect.left + strip_.ScrollOffset(), strip_.TabArea().left) << i;
        EXPECT_LE(rect.right + strip_.ScrollOffset(), strip_.TabArea().right) << i;
    }
    // Starts with 56 selected. The followers move up into that index until it is the last, after
    // which the selection steps back one tab at a time to 0. With one tab left everything fits, so
    // the offset has to return to 0.
    while (strip_.GetItemCount() > 1) {
        EXPECT_EQ(strip_.DeleteTab(strip_.GetSelection(), MoveSelection::Yes, AskParent::Yes), 1);
    }
    EXPECT_EQ(strip_.GetSelection(), 0);
    EXPECT_EQ(strip_.ScrollOffset(), 0);
}

TEST_F(TabStripTest, PaintsTheSelectedTabRaisedAndTheArrowsByWhatTheyCanReach) {
    ASSERT_TRUE(Create());
    AddTabs(12);
    strip_.SelectTab(1, AskParent::No);
    // The pixels can be read only after the pending paint has run.
    harness_.PumpUntilIdle();
    SaveShot("tab-strip");
    HWND window = strip_.GetSafeHwnd();
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT& selected = strip_.GetItem(1)->GetRect();
    const RECT& other = strip_.GetItem(2)->GetRect();
    // The tab rectangles are used without the offset, which holds only while the strip is not
    // scrolled. Row 18 is near the bottom of the 20 pixel strip.
    EXPECT_EQ(PixelOf(window, selected.left + 2, 18), face) << "the selected tab's face";
    COLORREF background = PixelOf(window, other.left + 1, 18);
    EXPECT_NE(background, face) << "the strip's lightened background";
    // The next arrow is filled (later tabs exist), the previous one only outlined.
    const RECT& next = strip_.NextButton();
    const RECT& previous = strip_.PreviousButton();
    // Samples inside each arrow at mid-height: 164, 9 is part of the filled shape, while 150, 9
    // lies within the outline and shows the background.
    EXPECT_NE(PixelOf(window, next.left + 7, (next.top + next.bottom) / 2), background);
    EXPECT_EQ(PixelOf(window, previous.left + 8, (previous.top + previous.bottom) / 2), background);
}

TEST_F(TabStripTest, CustomDrawAsksForEachVisibleTabWithTheSelectedOneLast) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    strip_.SelectTab(1, AskParent::No);
    harness_.PumpUntilIdle();
    parent_.Take();
    // Custom draw is recorded only from here on, after the first paint has gone by and its
    // notifications have been taken.
    parent_.recordCustomDraw = true;
    // This answer to the prepaint stage is what makes the strip ask again for each tab.
    parent_.answers[NM_CUSTOMDRAW] = CDRF_NOTIFYITEMDRAW;
    InvalidateRect(strip_.GetSafeHwnd(), nullptr, FALSE);
    harness_.PumpUntilIdle();
    // The values are the drawing stage, the tab index and 1 for the selected tab. Tab 1 comes
    // after tab 2, so whatever it paints lies on top of its neighbours.
    EXPECT_EQ(parent_.Take(),
              (std::vector<Notification>{{NM_CUSTOMDRAW, {CDDS_PREPAINT, 0, 0}},
                                         {NM_CUSTOMDRAW, {CDDS_ITEMPREPAINT, 0, 0}},
                                         {NM_CUSTOMDRAW, {CDDS_ITEMPREPAINT, 2, 0}},
                                         {NM_CUSTOMDRAW, {CDDS_ITEMPREPAINT, 1, 1}}}));
}

TEST_F(TabStripTest, PartialUpdateRepaintsTheWholeStrip) {
    ASSERT_TRUE(Create());
    AddTabs(3);
    harness_.PumpUntilIdle();
    // Discards what earlier paints presented, so the bounds below belong to the one update that
    // follows.
    harness_.TakePresented();
    RECT part{60, 5, 80, 15};
    InvalidateRect(strip_.GetSafeHwnd(), &part, FALSE);
    harness_.PumpUntilIdle();
    RECT presented = harness_.TakePresented().Bounds();
    // The bounds are in screen coordinates: the strip starts at 0, 20 there, so its full 176 by 20
    // area ends at 176, 40, although only 20 by 10 pixels were invalidated.
    EXPECT_EQ(presented, (RECT{0, 20, 176, 40}));
}

} // namespace
} // namespace controlstesting
