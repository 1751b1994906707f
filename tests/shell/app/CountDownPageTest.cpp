// The count-down page: its duration keyed in through the frame's keys, its commands in the
// Action menu, its alarm (one box, three tones, a flashing tab) in front or behind another
// tab, and the count-down kept and taken up with the session.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "runtime/TypeRegistry.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"
#include "timing/CountDown.h"

namespace {

using platform::shelllib::ShownMessageBox;
using platform::shelllib::TakeShownMessageBoxes;
using Boxes = std::vector<ShownMessageBox>;

class CountDownPageTest : public ProgramFixture {
protected:
    static InterfacePtr<ChronoBase> Timer(int page) {
        return Frame().GetEngine()->Get(Frame().Page(page)->TimerId());
    }
    // A new count-down of 1 min 30 s: two places left of the seconds units is the minutes
    // units.
    platform::harness::Script& NewNinetySeconds() {
        return Command(ID_NEW_COUNTDOWN)
            .Press(VK_LEFT)
            .Press(VK_LEFT)
            .Press('1')
            .Press(VK_RIGHT)
            .Press('3')
            .Press(VK_RETURN);
    }
    // The alarm boxes shown so far, as caption and the first line of their text.
    static std::vector<std::u16string> AlarmBoxes() {
        std::vector<std::u16string> shown;
        for (const ShownMessageBox& box : TakeShownMessageBoxes()) {
            shown.push_back(box.caption + u": " + box.text.substr(0, box.text.find(u'\n')));
        }
        return shown;
    }
    static bool MessageBoxOpen() {
        return platform::harness::FindNode(platform::harness::WindowTree(), u"MessageBox") !=
               nullptr;
    }
};

TEST_F(CountDownPageTest, TheDurationIsKeyedInThroughTheFramesKeys) {
    Command(ID_NEW_COUNTDOWN).Call([] {
        EXPECT_EQ(Tabs(), (std::vector<std::u16string>{u"Name0", u"Count-down1"}));
        EXPECT_EQ(Timer(1)->GetKind(), TimerKind::CountDownEditing);
        EXPECT_EQ(DigitsText(1), u"0000*00") << "the cursor on the seconds units";
        HMENU action = Frame().ActionPopup();
        EXPECT_TRUE(MenuChecked(action, ID_EDIT_DURATION));
        EXPECT_TRUE(MenuEnabled(action, ID_EDIT_DURATION));
        for (UINT command : {ID_START, ID_STOP, ID_SPLIT, ID_RESTART_OR_ALARMS}) {
            EXPECT_FALSE(MenuEnabled(action, command)) << command;
        }
        EXPECT_FALSE(MenuEnabled(Frame().MenuPopup(), ID_NEW_CHRONOMETER));
    });
    // 5, left, 9 refused on the tens of seconds, up raises it to 1, '1' is a digit here.
    script.Press('5').Press(VK_LEFT).Press('9').Call([] { EXPECT_EQ(DigitsText(1), u"000*500"); });
    script.Press(VK_UP).Press(VK_LEFT).Press(VK_LEFT).Press(VK_LEFT).Press('1').Call([] {
        EXPECT_EQ(DigitsText(1), u"1*01500") << "left stops at the tens of minutes";
        EXPECT_EQ(Timer(1)->GetState(), ChronoState::Cleared);
    });
    script.Press(VK_DOWN).Press(VK_RETURN).Call([] {
        EXPECT_EQ(Timer(1)->GetKind(), TimerKind::CountDown);
        EXPECT_EQ(Timer(1)->GetTime(), Time(15'000));
        EXPECT_EQ(DigitsText(1), u"001500");
        HMENU action = Frame().ActionPopup();
        EXPECT_FALSE(MenuChecked(action, ID_EDIT_DURATION));
        EXPECT_TRUE(MenuEnabled(action, ID_START));
        EXPECT_EQ(MenuCaption(action, ID_RESTART_OR_ALARMS), u"Restart");
        EXPECT_TRUE(MenuEnabled(action, ID_RESTART_OR_ALARMS));
    });
    // Edit duration opens the editor again on the duration, and a running count-down stops.
    script.Press('1').Advance(2'000).Call([] { EXPECT_EQ(DigitsText(1), u"001300"); });
    Command(ID_EDIT_DURATION).Call([] {
        EXPECT_EQ(DigitsText(1), u"0015*00");
        EXPECT_EQ(Timer(1)->GetKind(), TimerKind::CountDownEditing);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CountDownPageTest, NinetySecondsRaiseOneAlarmAtZero) {
    unsigned beeps = 0;
    NewNinetySeconds().Call([&] {
        EXPECT_EQ(DigitsText(1), u"013000");
        beeps = harness.Beeps();
    });
    script.Press('1').Press('3').Advance(20'000).Press('3').Call([] {
        std::vector<shell::TreeListRowState> rows = Rows(1);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2].cells, (std::vector<std::u16string>{u"S2", u"01:10:00", u"00:20:00"}))
            << "the remaining time and what went since the split before";
    });
    script.Advance(69'000).Call([] {
        EXPECT_FALSE(MessageBoxOpen());
        EXPECT_EQ(DigitsText(1), u"000100");
    });
    script.Advance(2'000).Call([&] {
        EXPECT_TRUE(MessageBoxOpen());
        EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down1: Time is up"});
        EXPECT_EQ(harness.Beeps(), beeps + 3);
        EXPECT_EQ(DigitsText(1), u"000000");
    });
    script.Advance(10'000).Press(VK_RETURN).Advance(5'000).Call([&] {
        EXPECT_FALSE(MessageBoxOpen());
        EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{}) << "one alarm for the run";
        EXPECT_EQ(harness.Beeps(), beeps + 3);
        EXPECT_EQ(Timer(1)->GetState(), ChronoState::Stopped);
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_STOP), u"Reset");
    });
    // Restart: the full duration again, running.
    Command(ID_RESTART_OR_ALARMS).Advance(1'000).Call([] {
        EXPECT_EQ(Timer(1)->GetState(), ChronoState::Running);
        EXPECT_EQ(DigitsText(1), u"012900");
    });
    EXPECT_EQ(Run(), 0);
}

// Behind another tab the count-down still runs out: its box comes over the tab in front, its
// tab flashes until the box is answered, and the stopwatch in front goes on being shown.
TEST_F(CountDownPageTest, RunningOutInAHiddenTab) {
    Command(ID_NEW_COUNTDOWN).Press('5').Press(VK_RETURN).Press('1');
    script.Press(VK_LEFT).Press('1');
    std::vector<bool> lit;
    auto seeTab = [&] { lit.push_back(Frame().TabLit(1)); };
    script.Advance(5'250).Call([&] {
        EXPECT_EQ(Frame().ActiveIndex(), 0);
        EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down1: Time is up"});
    });
    script.Call(seeTab).Advance(500).Call(seeTab).Advance(500).Call(seeTab);
    std::u16string front;
    script.Press(VK_RETURN).Call([&] {
        EXPECT_EQ(lit, (std::vector<bool>{false, true, false}));
        EXPECT_FALSE(Frame().TabLit(1));
        front = DigitsText(0);
    });
    script.Advance(200).Call([&] {
        EXPECT_EQ(Timer(0)->GetState(), ChronoState::Running);
        EXPECT_NE(DigitsText(0), front) << "the stopwatch in front is still refreshed";
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CountDownPageTest, TwoAlarmsAtOnceComeOneAfterTheOther) {
    for (int i = 0; i < 2; ++i) {
        Command(ID_NEW_COUNTDOWN).Press('2').Press(VK_RETURN).Press('1');
    }
    script.Advance(3'000).Call([] {
        EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down1: Time is up"});
        EXPECT_EQ(Frame().AlarmsWaiting(), 1u);
    });
    script.Press(VK_RETURN).Call(
        [] { EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down2: Time is up"}); });
    script.Press(VK_RETURN).Call([] { EXPECT_FALSE(MessageBoxOpen()); });
    EXPECT_EQ(Run(), 0);
}

// An alarm comes over a dialog as over any tab; answered, it leaves the dialog as it was.
TEST_F(CountDownPageTest, AnAlarmComesOverAnOpenDialog) {
    Command(ID_NEW_COUNTDOWN).Press('2').Press(VK_RETURN).Press('1');
    HWND dialog = nullptr;
    script.Press(VK_F9).Call([&] { dialog = GetTopDialogWindow(); });
    script.Advance(2'500).Call(
        [] { EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down1: Time is up"}); });
    script.Press(VK_RETURN).Call([&] {
        EXPECT_FALSE(MessageBoxOpen());
        EXPECT_EQ(GetTopDialogWindow(), dialog);
    });
    script.Press(VK_F1).Call([] { EXPECT_EQ(Tabs().size(), 3u); });
    EXPECT_EQ(Run(), 0);
}

// The window closed while an alarm's box is open, another waiting: the program ends, and
// nothing of it stays.
TEST_F(CountDownPageTest, ClosingTheWindowWithAnAlarmOpenEndsTheProgram) {
    for (int i = 0; i < 2; ++i) {
        Command(ID_NEW_COUNTDOWN).Press('1').Press(VK_RETURN).Press('1');
    }
    script.Advance(1'500).Call([] {
        EXPECT_TRUE(MessageBoxOpen());
        PostMessageW(Frame().Window(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(MessageBoxOpen());
}

// A count-down that ran out while the program was not running shows zero and raises its
// alarm once, at the first tick; it is not raised again at the start after.
TEST_F(CountDownPageTest, AKeptCountDownThatRanOutMeanwhileRaisesItsAlarmOnce) {
    NewNinetySeconds().Press('1').Advance(10'000);
    Command(ID_NEW_COUNTDOWN);
    EXPECT_EQ(Run(), 0);

    harness.Clock().Advance(120'000);
    TakeShownMessageBoxes();
    script.Call([] {
        EXPECT_EQ(Tabs(), (std::vector<std::u16string>{u"Name0", u"Count-down1", u"Count-down2"}));
        EXPECT_EQ(Timer(2)->GetKind(), TimerKind::CountDownEditing)
            << "one closed in its editor opens in it";
        EXPECT_EQ(Timer(1)->GetKind(), TimerKind::CountDown);
        EXPECT_EQ(Timer(1)->GetTime(), Time());
    });
    script.Advance(1'100).Call(
        [] { EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{u"Count-down1: Time is up"}); });
    script.Press(VK_RETURN).Call([] { EXPECT_EQ(Timer(1)->GetState(), ChronoState::Stopped); });
    EXPECT_EQ(Run(), 0);

    script.Advance(3'000).Call([] {
        EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{});
        EXPECT_EQ(Timer(1)->GetTime(), Time());
        EXPECT_EQ(Timer(1)->GetState(), ChronoState::Stopped);
        EXPECT_EQ(TryClassCast<CountDown>(Timer(1).Get())->GetDuration(), Time(90'000));
    });
    EXPECT_EQ(Run(), 0);
}

struct LanguageCase {
    const char16_t* language; // stored "LangID"
    const char16_t* newCountDown;
    const char16_t* newClock;
    const char16_t* restart;
    const char16_t* box; // caption and first line of the alarm box
};

class CountDownLanguageTest : public CountDownPageTest,
                              public testing::WithParamInterface<LanguageCase> {};

TEST_P(CountDownLanguageTest, MenusTitlesAndTheAlarmSpeakTheLanguage) {
    ApplicationSettings::CreateKey()->SetString(u"LangID", GetParam().language);
    Command(ID_NEW_COUNTDOWN).Press('1').Press(VK_RETURN).Call([] {
        EXPECT_EQ(MenuCaption(Frame().MenuPopup(), ID_NEW_COUNTDOWN), GetParam().newCountDown);
        EXPECT_EQ(MenuCaption(Frame().MenuPopup(), ID_NEW_CLOCK), GetParam().newClock);
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_RESTART_OR_ALARMS), GetParam().restart);
    });
    script.Press('1').Advance(1'500).Call(
        [] { EXPECT_EQ(AlarmBoxes(), std::vector<std::u16string>{GetParam().box}); });
    script.Press(VK_RETURN);
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CountDownLanguageTest,
    testing::Values(LanguageCase{u"0409", u"New count-down", u"New clock", u"Restart",
                                 u"Count-down1: Time is up"},
                    LanguageCase{u"040C", u"Nouveau minuteur", u"Nouvelle horloge", u"Relancer",
                                 u"Minuteur1: Le temps est écoulé"},
                    LanguageCase{u"0407", u"Neuer Countdown", u"Neue Uhr", u"Neu starten",
                                 u"Countdown1: Die Zeit ist abgelaufen"}),
    [](const auto& info) { return platform::kernel::ToUtf8(info.param.language); });

} // namespace
