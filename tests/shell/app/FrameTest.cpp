/*
 * Runs the whole program through scripted keys and commands and checks the frame's tabs, pages,
 * dialogs and way of quitting. Each test first queues its steps, which are carried out in order
 * once Run is called, so a check sees the state left by the steps before it. The recurring rule is
 * that the tab titles, the strip's height, the visible page and the engine's current timer must
 * change together whenever the active tab does.
 */
#include "ProgramFixture.h"

#include "res/resource.h"
#include "shell/ShellMessages.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"

namespace {

using Texts = std::vector<std::u16string>;

class FrameTest : public ProgramFixture {};

struct StartCase {
    const char16_t* storedName; // null: none stored
    const char16_t* title;
};

class StartUpTest : public ProgramFixture, public testing::WithParamInterface<StartCase> {};

TEST_P(StartUpTest, OneTabWithoutStripOrDialog) {
    if (GetParam().storedName != nullptr) {
        // Stored before Run, so that the start finds it. The title is the name followed by the
        // tab's number: "Ann" gives "Ann0", and with nothing stored the title is "Name0".
        ApplicationSettings::CreateKey()->SetString(u"OptionName", GetParam().storedName);
    }
    script.Call([] {
        EXPECT_EQ(Tabs(), Texts{GetParam().title});
        // A single tab shows no strip, so the page takes the full height from 0 to 180; from two
        // tabs on the strip takes the top 20.
        EXPECT_EQ(TabStripHeight(), 0);
        RECT page = ActivePageRect();
        EXPECT_EQ(page.top, 0);
        EXPECT_EQ(page.bottom, 180);
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(GetForegroundWindow(), Frame().Window());
    });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(StoredName, StartUpTest,
                         testing::Values(StartCase{nullptr, u"Name0"}, StartCase{u"Ann", u"Ann0"}));

TEST_F(FrameTest, CancelledNewChronometerAddsNothingAndKeepsTheCounter) {
    script.Press(VK_F9).Call([] { EXPECT_NE(GetTopDialogWindow(), nullptr); });
    // F2 cancels the parameters and F1 accepts them. The cancelled page must not use up a number,
    // so the next accepted one is Name1 and not Name2.
    script.Press(VK_F2).Call([] {
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(Tabs(), Texts{u"Name0"});
        EXPECT_EQ(TabStripHeight(), 0);
    });
    // Command 0 from anywhere adds a page as F9 does.
    Command(ID_NEW_CHRONOMETER).Press(VK_F1).Call([] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", u"Name1"}));
        EXPECT_EQ(TabStripHeight(), 20);
        EXPECT_EQ(Frame().ActiveIndex(), 1);
        EXPECT_EQ(ActivePageRect().top, 20);
        EXPECT_FALSE(IsWindowVisible(Frame().Page(0)->Window()));
        // The engine's current timer has to follow the active page, or it would still be that of
        // the hidden one.
        EXPECT_EQ(Frame().GetEngine()->CurrentId(), Frame().Page(1)->TimerId());
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(FrameTest, ClosingTabs) {
    // The only tab cannot be closed; the command leaves it as it is.
    Command(ID_CLOSE_TAB).Call([] { EXPECT_EQ(Tabs(), Texts{u"Name0"}); });
    // Three more pages make Name0 to Name3, with Name3 active at index 3.
    AddAcceptedPage();
    AddAcceptedPage();
    AddAcceptedPage();
    // The last tab closes onto the one before it.
    Command(ID_CLOSE_TAB).Call([] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", u"Name1", u"Name2"}));
        EXPECT_EQ(Frame().ActiveIndex(), 2);
    });
    // Any other closes onto the one after it.
    script.Press(VK_LEFT);
    // Left has moved from Name2 to Name1 at index 1. Closing that lets Name2 slide into index 1,
    // so the index stays while the page and its timer change.
    Command(ID_CLOSE_TAB).Call([] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", u"Name2"}));
        EXPECT_EQ(Frame().ActiveIndex(), 1);
        EXPECT_TRUE(IsWindowVisible(Frame().Page(1)->Window()));
        EXPECT_EQ(Frame().GetEngine()->CurrentId(), Frame().Page(1)->TimerId());
    });
    // Down to one tab the strip goes and the page takes its place.
    Command(ID_CLOSE_TAB).Call([] {
        EXPECT_EQ(Tabs(), Texts{u"Name0"});
        EXPECT_EQ(TabStripHeight(), 0);
        EXPECT_EQ(ActivePageRect().top, 0);
        EXPECT_TRUE(IsWindowVisible(Frame().Page(0)->Window()));
    });
    Command(ID_CLOSE_TAB).Call([] { EXPECT_EQ(Tabs(), Texts{u"Name0"}); });
    EXPECT_EQ(Run(), 0);
}

TEST_F(FrameTest, ArrowsStopAtTheEnds) {
    AddAcceptedPage();
    script.Press(VK_RIGHT).Call([] { EXPECT_EQ(Frame().ActiveIndex(), 1); });
    script.Press(VK_LEFT).Call([] { EXPECT_EQ(Frame().ActiveIndex(), 0); });
    // A second Left at index 0 must neither wrap round to the last tab nor let the frame, the tab
    // control and the engine disagree about which one is active.
    script.Press(VK_LEFT).Call([] {
        EXPECT_EQ(Frame().ActiveIndex(), 0);
        EXPECT_EQ(CSPVTabCtrl::FromWindow(Frame().TabStripWindow())->SelectedIndex(), 0);
        EXPECT_EQ(Frame().GetEngine()->CurrentId(), Frame().Page(0)->TimerId());
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(FrameTest, HiddenPagesKeepRunningAndShowTheirTimeWhenActivated) {
    // Key 1 starts the first page's timer before the new page hides it.
    script.Press('1');
    AddAcceptedPage();
    // The two seconds pass while the first page is hidden; only then does Left bring it back, so a
    // counter still at "0 Cal" would mean the time had not been shown on activation.
    script.Advance(2000).Press(VK_LEFT).Call([] {
        EXPECT_EQ(Frame().GetEngine()->Get(Frame().Page(0)->TimerId())->GetState(),
                  ChronoState::Running);
        EXPECT_NE(CounterText(0), u"0 Cal");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(FrameTest, QuitAsksFirst) {
    bool afterQuit = false;
    // F2 turns the question down, and the frame window must still be there.
    Command(ID_QUIT).Press(VK_F2).Call(
        [] { EXPECT_NE(FindWindowW(shell::kInstanceName, nullptr), nullptr); });
    // F1 confirms, which ends the program before the queued step is reached, so the flag stays
    // false.
    Command(ID_QUIT).Press(VK_F1).Call([&] { afterQuit = true; });
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(afterQuit);
}

TEST_F(FrameTest, AboutClosesOnBack) {
    Command(ID_ABOUT).Call([] { EXPECT_NE(GetTopDialogWindow(), nullptr); });
    script.Press(VK_ESCAPE).Call([] {
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(GetForegroundWindow(), Frame().Window());
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(FrameTest, ActivatingTheInstanceBringsTheOpenDialogForward) {
    Command(ID_ABOUT).Call([] {
        // Takes the focus away from the dialog first; otherwise the checks below could hold even
        // if the message did nothing.
        SetFocus(Frame().Window());
        // Sent rather than posted, so its effect can be checked right after it returns.
        SendMessageW(Frame().Window(), WM_ACTIVATEINSTANCE, 0, 0);
        HWND about = GetTopDialogWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(GetForegroundWindow(), about);
        EXPECT_EQ(GetActiveWindow(), about);
    });
    script.Press(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
}

} // namespace
