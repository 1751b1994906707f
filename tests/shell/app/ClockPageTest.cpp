// The clock page: the time of day without a counter, its commands, its daily alarms from the
// setting "Alarms" on the virtual clock, none raised late after the program was away, and
// the dialog that edits them.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "runtime/TypeRegistry.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"
#include "timing/SimpleWatch.h"

namespace {

using platform::shelllib::ShownMessageBox;
using platform::shelllib::TakeShownMessageBoxes;
using Texts = std::vector<std::u16string>;

// Fixture for the clock page. Script steps are queued and run inside Run(), so values that a later
// step needs, such as a beep count, are captured by reference and read in a step of their own.
class ClockPageTest : public ProgramFixture {
protected:
    // Changes only the time and keeps the date. Zero milliseconds make the later advances easy to
    // add up.
    void SetClock(WORD hour, WORD minute, WORD second) {
        SYSTEMTIME time = harness.Clock().LocalTime();
        time.wHour = hour;
        time.wMinute = minute;
        time.wSecond = second;
        time.wMilliseconds = 0;
        harness.Clock().SetLocalTime(time);
    }
    // Stores the text as given, so a test can also put in a malformed list.
    static void StoreAlarms(const char16_t* value) {
        ApplicationSettings::CreateKey()->SetString(u"Alarms", value);
    }
    // The fallback "(none)" tells a missing setting from an empty one.
    static std::u16string StoredAlarms() {
        String value = ApplicationSettings::ReadString(u"Alarms", u"(none)");
        return std::u16string(value.GetBuffer(), static_cast<std::size_t>(value.Length()));
    }
    // Taking the boxes also clears the record, so a call reports only those shown since the call
    // before.
    static Texts AlarmBoxes() {
        Texts shown;
        for (const ShownMessageBox& box : TakeShownMessageBoxes()) {
            shown.push_back(box.caption + u": " + box.text);
        }
        return shown;
    }
    // The rows of the open alarms dialog.
    static Texts DialogRows() {
        HWND list = GetDlgItem(GetTopDialogWindow(), IDC_ALARM_LIST);
        Texts rows;
        for (LRESULT row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row) {
            // LB_GETTEXT is not told the buffer's size, so a row must stay below 32 characters
            // with its terminator; "06:30  off" takes 10.
            WCHAR text[32] = {};
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(text));
            rows.push_back(text);
        }
        return rows;
    }
    // Posts the command, so the dialog handles it from its message loop after this step. The
    // dialog is looked up when the step runs, since it may not be open when the step is queued.
    platform::harness::Script& DialogCommand(UINT command) {
        return script.Call(
            [command] { PostMessageW(GetTopDialogWindow(), WM_COMMAND, command, 0); });
    }
    // Rows count from 0. LB_SETCURSEL sends the dialog no selection notice, so the command that
    // follows has to read the selection itself.
    static void SelectRow(int row) {
        SendDlgItemMessageW(GetTopDialogWindow(), IDC_ALARM_LIST, LB_SETCURSEL,
                            static_cast<WPARAM>(row), 0);
    }
    // Counts the alarms held by the clock's timer, not those in the setting. The page must be a
    // clock page, or the cast gives an empty reference.
    static LONG ClockAlarmCount(int page) {
        InterfacePtr<SimpleWatch> clock = TryClassCast<SimpleWatch>(
            Frame().GetEngine()->Get(Frame().Page(page)->TimerId()).Get());
        return clock->GetAlarms()->Count();
    }
};

TEST_F(ClockPageTest, ShowsTheTimeOfDayWithoutACounter) {
    SetClock(7, 29, 50);
    Command(ID_NEW_CLOCK).Call([] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", u"Clock1"}));
        EXPECT_EQ(DigitsText(1), u"072950");
        CMainView& page = *Frame().Page(1);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page.Window(), IDC_COUNTER)));
        RECT list{};
        RECT client{};
        GetWindowRect(page.SplitsWindow(), &list);
        GetWindowRect(page.Window(), &client);
        EXPECT_EQ(list.bottom, client.bottom) << "the list takes the counter's place";
        HMENU action = Frame().ActionPopup();
        for (UINT command : {ID_START, ID_STOP, ID_MEASURE_UNIT, ID_EDIT_DURATION}) {
            EXPECT_FALSE(MenuEnabled(action, command)) << command;
        }
        EXPECT_TRUE(MenuEnabled(action, ID_SPLIT));
        EXPECT_TRUE(MenuEnabled(action, ID_RESTART_OR_ALARMS));
        // The same command reads "Restart" on a count-down page.
        EXPECT_EQ(MenuCaption(action, ID_RESTART_OR_ALARMS), u"Alarms");
    });
    // 07:29:50 plus 1.2 s is 51.2 s, shown as 51; the next second makes 52.2, and the keys 2 and 1
    // leave the clock unaffected.
    script.Advance(1'200).Call([] { EXPECT_EQ(DigitsText(1), u"072951"); });
    script.Press('2').Press('1').Advance(1'000).Call([] { EXPECT_EQ(DigitsText(1), u"072952"); });
    // Back on the stopwatch, the menus are the stopwatch's again.
    script.Press(VK_LEFT).Call([] {
        EXPECT_TRUE(MenuEnabled(Frame().ActionPopup(), ID_MEASURE_UNIT));
        EXPECT_FALSE(MenuEnabled(Frame().ActionPopup(), ID_RESTART_OR_ALARMS));
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(ClockPageTest, AnAlarmAtHalfPastSevenGoesOffOnce) {
    StoreAlarms(u"07:30,1;07:31,0;18:00,1");
    SetClock(7, 29, 50);
    unsigned beeps = 0;
    Command(ID_NEW_CLOCK).Call([&] { beeps = harness.Beeps(); });
    // 9 s lead to 07:29:59, one second short of the alarm; 2 s more pass it.
    script.Advance(9'000).Call([] { EXPECT_EQ(AlarmBoxes(), Texts{}); });
    script.Advance(2'000).Call([&] {
        EXPECT_EQ(AlarmBoxes(), Texts{u"Clock1: Alarm 07:30\n07:30:00"});
        EXPECT_EQ(harness.Beeps(), beeps + 3);
    });
    // Two more minutes reach 07:32:01, beyond the 07:31 alarm that is stored as off.
    script.Press(VK_RETURN).Advance(120'000).Call([&] {
        EXPECT_EQ(AlarmBoxes(), Texts{}) << "once a day, and never the one switched off";
        EXPECT_EQ(harness.Beeps(), beeps + 3);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(ClockPageTest, AnAlarmPassedWhileTheProgramWasAwayIsNotRaisedLate) {
    StoreAlarms(u"07:30,1");
    SetClock(7, 20, 0);
    Command(ID_NEW_CLOCK).Advance(1'000);
    EXPECT_EQ(Run(), 0);

    // Set between two runs, so 07:30 falls while no program is running. The second run takes the
    // clock page up from the session.
    SetClock(7, 45, 0);
    script.Advance(5'000).Call([] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", u"Clock1"}));
        EXPECT_EQ(DigitsText(1), u"074505");
        EXPECT_EQ(AlarmBoxes(), Texts{});
    });
    EXPECT_EQ(Run(), 0);
}

// A malformed setting gives no alarms and is written anew at the first change; a time that
// is not HH:MM is refused with a beep, the dialog staying open with nothing changed.
TEST_F(ClockPageTest, TheAlarmsDialogTakesGoodTimesAndRefusesBadOnes) {
    StoreAlarms(u"7h30;");
    SetClock(6, 0, 0);
    unsigned beeps = 0;
    Command(ID_NEW_CLOCK).Call([] { EXPECT_EQ(ClockAlarmCount(1), 0); });
    Command(ID_RESTART_OR_ALARMS).Call([&] {
        ASSERT_NE(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(DialogRows(), Texts{});
        beeps = harness.Beeps();
    });
    // In turn: hour too large, one-digit minutes, minutes above 59, no colon, and a stray letter.
    for (const char16_t* bad : {u"25:00", u"7:5", u"07:60", u"0730", u"a7:30"}) {
        // F1 stands for Ok. bad is captured by value because the step runs after the loop has
        // moved on.
        script.Type(bad).Press(VK_F1).Call([&, bad] {
            EXPECT_NE(GetTopDialogWindow(), nullptr) << "refused: " << testing::PrintToString(bad);
            // One beep per refusal; the increment carries the expected count on to the next text.
            EXPECT_EQ(harness.Beeps(), ++beeps);
            EXPECT_EQ(StoredAlarms(), u"7h30;");
        });
    }
    // The refused text is selected, so typing replaces it; Ok keeps a time typed.
    script.Type(u"6:45").Press(VK_F1).Call([] {
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        // A one-digit hour is accepted and stored with two digits, and a new alarm starts switched
        // on.
        EXPECT_EQ(StoredAlarms(), u"06:45,1");
        EXPECT_EQ(ClockAlarmCount(1), 1);
    });
    Command(ID_RESTART_OR_ALARMS).Type(u"18:00");
    DialogCommand(ID_ALARM_ADD).Type(u" 6:30 ");
    DialogCommand(ID_ALARM_ADD).Call([] {
        // Rows are in order of time, not of entry: 18:00 was added before 6:30. The spaces around
        // 6:30 are dropped.
        EXPECT_EQ(DialogRows(), (Texts{u"06:30  on", u"06:45  on", u"18:00  on"}));
        SelectRow(1);
    });
    DialogCommand(ID_ALARM_SWITCH).Call([] {
        EXPECT_EQ(DialogRows(), (Texts{u"06:30  on", u"06:45  off", u"18:00  on"}));
        // Row 0 is 06:30, so removing it leaves 06:45, off, and 18:00, on.
        SelectRow(0);
    });
    DialogCommand(ID_ALARM_REMOVE).Press(VK_F1).Call([] {
        EXPECT_EQ(StoredAlarms(), u"06:45,0;18:00,1");
        EXPECT_EQ(ClockAlarmCount(1), 1) << "an alarm switched off is not the clock's";
    });
    // Cancel keeps the list as it was.
    Command(ID_RESTART_OR_ALARMS);
    // F2 stands for Cancel, so the setting must still hold the two alarms saved before.
    DialogCommand(ID_ALARM_REMOVE).Press(VK_F2).Call([] {
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(StoredAlarms(), u"06:45,0;18:00,1");
    });
    EXPECT_EQ(Run(), 0);
}

} // namespace
