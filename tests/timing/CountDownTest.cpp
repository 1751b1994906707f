/*
 * Checks a CountDown: the editor that sets its duration key by key, the run down to zero, and the
 * alarm at the end. EnterEdit resets the timer and opens the editor, where keys change a digit or
 * move the cursor until Confirm or SetDuration closes it. The time shown stops at zero, but the
 * state changes only when CheckExpiry is called, which stops the timer and raises the alarm. Tests
 * therefore advance the clock first and call CheckExpiry afterwards.
 */
#include "timing/CountDown.h"

#include "tests/timing/TimingFixture.h"

namespace {

class CountDownTest : public TimingTest {
protected:
    // Keys in a duration through the editor, one digit per position from the tens of minutes.
    void KeyIn(const char* mmsscc) {
        // Needs six digits: "013000" is 1 min 30 s. Positions count from the right, with 0 for the
        // units of the hundredths. The cursor stays put after a digit, so each digit needs its
        // position set first.
        timer_->EnterEdit();
        const LONG positions[] = {5, 4, 3, 2, 1, 0};
        for (int i = 0; i < 6; ++i) {
            timer_->Key(EditKey::FirstPosition + positions[i]);
            timer_->Key(mmsscc[i] - '0');
        }
        timer_->Key(EditKey::Confirm);
        Log();
    }

    InterfacePtr<CountDown> timer_ = Make<CountDown>();
};

TEST_F(CountDownTest, EditorFollowsTheKeysAndItsLimits) {
    timer_->EnterEdit();
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 00 00", "Digits 00 0[0] 00"}))
        << "a forced stop and reset, then the editor with the cursor on the seconds units";
    EXPECT_EQ(timer_->GetKind(), TimerKind::CountDownEditing);
    EXPECT_EQ(timer_->GetState(), ChronoState::Cleared);

    // Each row starts from the display the row above has left, so the rows cannot be reordered. A
    // refused key changes nothing but still sends the digits once.
    const struct {
        LONG code;
        const char* digits;
    } keys[] = {
        {5, "00 0[5] 00"},
        {EditKey::CursorLeft, "00 [0]5 00"},
        {9, "00 [0]5 00"}, // tens of seconds go up to 5
        {EditKey::Increment, "00 [1]5 00"},
        {EditKey::FirstPosition + 5, "[0]0 15 00"},
        {7, "[0]0 15 00"},
        {5, "[5]0 15 00"},
        {EditKey::Increment, "[5]0 15 00"},  // no wrap at 5
        {EditKey::CursorLeft, "[5]0 15 00"}, // already leftmost
        {EditKey::FirstPosition, "50 15 0[0]"},
        {EditKey::Decrement, "50 15 0[0]"},   // no wrap at 0
        {EditKey::CursorRight, "50 15 0[0]"}, // already rightmost
        {9, "50 15 0[9]"},
        {EditKey::Increment, "50 15 0[9]"},
        {EditKey::CursorRight + 100, "50 15 0[9]"}, // unknown codes still refresh the display
        {EditKey::FirstPosition + 6, "50 15 0[9]"},
        {EditKey::CursorLeft, "50 15 [0]9"},
        {6, "50 15 [6]9"},
        {EditKey::Decrement, "50 15 [5]9"},
    };
    for (const auto& key : keys) {
        timer_->Key(key.code);
        EXPECT_EQ(Log(), (Lines{std::string("Digits ") + key.digits})) << "key " << key.code;
    }

    timer_->Key(EditKey::Confirm);
    // Confirm shows the digits again without a cursor and then sends the complete set of commands,
    // since leaving the editor changes the kind.
    EXPECT_EQ(Log(),
              (Lines{"Digits 50 15 59", "Command 02010101 E -", "Command 02010201 E M",
                     "Command 02010401 E -", "Command 02020801 E -", "Command 02021001 E -",
                     "Command 02020101 E -", "Command 02020201 E -", "Command 02020401 E -"}));
    // 50 min, 15 s and 59 hundredths, which are 590 ms.
    EXPECT_EQ(timer_->GetTime(), Time(50 * 60'000 + 15'590));
    EXPECT_EQ(timer_->GetKind(), TimerKind::CountDown);
}

TEST_F(CountDownTest, FifteenSecondsKeyedInAsInTheManual) {
    timer_->EnterEdit();
    // The 9 is refused in the tens of seconds, so Increment raises the 0 there to 1, and with the
    // 5 already keyed in this gives 15 s.
    for (LONG code : {5, EditKey::CursorLeft, 9, EditKey::Increment, EditKey::Confirm}) {
        timer_->Key(code);
    }
    EXPECT_EQ(timer_->GetTime(), Time(15'000));
    Log();
}

// The reset on entering the editor clears the run and not the duration, so confirming without a
// change gives back the same 59 min 12.34 s.
TEST_F(CountDownTest, EditorOpensOnTheCurrentDuration) {
    KeyIn("591234");
    timer_->EnterEdit();
    EXPECT_EQ(Log({"Digits"}), (Lines{"Digits 59 12 34", "Digits 59 1[2] 34"}));
    timer_->Key(EditKey::Confirm);
    EXPECT_EQ(timer_->GetTime(), Time(59 * 60'000 + 12'340));
    Log();
}

// The way a kept count-down comes back: the editor closes on the stored duration, and a run
// that went on past zero meanwhile stops with one alarm at the next check.
TEST_F(CountDownTest, SetDurationClosesTheEditorAndAStartedRunExpiresOnce) {
    timer_->EnterEdit();
    timer_->SetDuration(Time(90'000));
    EXPECT_EQ(timer_->GetKind(), TimerKind::CountDown);
    EXPECT_EQ(timer_->GetDuration(), Time(90'000));
    EXPECT_EQ(Shown(*timer_), "01 30 00");
    timer_->SetDuration(Time(3'600'000 + 15'000));
    EXPECT_EQ(timer_->GetDuration(), Time(15'000)) << "hours are dropped, as in the editor";

    // The run is taken up 5 s past its 15 s duration. The digits stay at zero, and only the first
    // of the two checks raises, because it leaves the timer stopped.
    timer_->StartFrom(ChronoState::Running, Time(20'000));
    EXPECT_EQ(Shown(*timer_), "00 00 00");
    Log();
    timer_->CheckExpiry();
    timer_->CheckExpiry();
    EXPECT_EQ(Log({"Raise"}), (Lines{"Raise 0 none"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Stopped);
}

TEST_F(CountDownTest, KeysOutsideEditingAndCommandsWhileEditingAreIgnored) {
    KeyIn("000500");
    timer_->Key(3);
    timer_->Key(EditKey::Confirm);
    EXPECT_EQ(Log(), Lines{});

    timer_->EnterEdit();
    Log();
    timer_->StartPause();
    // Even a forced reset is ignored here, so the editor cannot be closed by accident through the
    // buttons.
    timer_->StopReset(Force::Yes);
    EXPECT_EQ(Log(), Lines{});
    EXPECT_EQ(timer_->GetState(), ChronoState::Cleared);
    timer_->LeaveEdit();
    Log();
}

// Of 90,000 ms, 20,500 are used before the pause, which leaves 01 09 50; the 10 s spent paused do
// not count. Another 69,000 leave 500 ms, so the first check does nothing. The last 500 bring it
// to exactly zero, which is enough for the alarm.
TEST_F(CountDownTest, RunsDownPausesAndRaisesOneAlarmAtExpiry) {
    KeyIn("013000");
    timer_->SetAlarmCode(7);
    timer_->SetAlarmText(u"wake");
    EXPECT_EQ(Shown(*timer_), "01 30 00") << "a cleared count-down shows its full duration";

    timer_->StartPause();
    Advance(20'500);
    timer_->StartPause();
    EXPECT_EQ(Shown(*timer_), "01 09 50");
    Advance(10'000);
    timer_->StartPause();
    Advance(69'000);
    timer_->CheckExpiry();
    EXPECT_EQ(Shown(*timer_), "00 00 50");
    Advance(500);
    Log();
    timer_->CheckExpiry();
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 00 00", "Raise 7 wake"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Stopped);

    Advance(5'000);
    timer_->CheckExpiry();
    EXPECT_EQ(Log(), Lines{}) << "one alarm per run";

    // Clears the stopped timer, so the next run has the full 90 s and can raise its alarm again.
    timer_->StopReset(Force::No);
    timer_->StartPause();
    Advance(90'000);
    Log();
    timer_->CheckExpiry();
    EXPECT_EQ(Log({"Raise"}), (Lines{"Raise 7 wake"})) << "a new run raises again";
}

// A duration of zero does not prevent the start; the run ends at the first check.
TEST_F(CountDownTest, ZeroDurationStopsAtTheNextCheck) {
    timer_->StartPause();
    EXPECT_EQ(Shown(*timer_), "00 00 00");
    Log();
    timer_->CheckExpiry();
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 00 00", "Raise 0 none"}));
}

TEST_F(CountDownTest, ShownExpiredCountDownOffersStartAndResetBeforeTheCheck) {
    KeyIn("000100");
    timer_->SetActive(true);
    timer_->StartPause();
    Advance(1'000);
    Log();
    EXPECT_EQ(Shown(*timer_), "00 00 00");
    // Reading the digits of an active, expired count-down sends the commands too. The first five
    // lines are the kind group and the last three the buttons, where 02020202 is the second
    // button's code for a stopped timer.
    Lines buttons = Log();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(Lines(buttons.begin() + 5, buttons.end()),
              (Lines{"Command 02020101 E -", "Command 02020202 E -", "Command 02020401 E -"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Running) << "the real stop waits for the check";

    timer_->SetActive(false);
    Log();
    EXPECT_EQ(Shown(*timer_), "00 00 00");
    EXPECT_EQ(Log(), Lines{}) << "a hidden count-down sends no commands";
}

// Splits hold the time left: 60,000 - 1000 = 59,000, then 56,495 cut to 56,490. The difference is
// the earlier value minus the later one, so it is positive: 2510.
TEST_F(CountDownTest, SplitDeltasCountDownwards) {
    KeyIn("010000");
    timer_->StartPause();
    Advance(1'000);
    timer_->Split();
    Advance(2'505);
    timer_->Split();
    EXPECT_EQ(Log({"Series", "Split"}), (Lines{"Series 59000", "Split 56490 +2510 h"}));
}

} // namespace
