/*
 * Tests a clock that shows the time of day and raises alarms from a check that the tests call
 * themselves. A test sets the virtual time of day, installs alarms, then moves the time and
 * compares the Raise lines in the host's log. The order matters: an alarm whose time has passed
 * when it is installed counts as fired for that day. A check at an earlier time than the last one
 * counts as a new day, which raises what is still pending and arms the alarms again. The last test
 * covers copying of the Alarm class by itself.
 */
#include "timing/SimpleWatch.h"

#include "collections/ArrayListImpl.h"
#include "tests/timing/TimingFixture.h"
#include "text/Box.h"
#include "timing/Alarm.h"

namespace {

class SimpleWatchTest : public TimingTest {
protected:
    static InterfacePtr<Alarm> MakeAlarm(Time time, BYTE code) {
        InterfacePtr<Alarm> alarm = MakeObject<Alarm>();
        alarm->SetTime(time);
        alarm->SetCode(code);
        // The text is derived from the code, so code 7 is logged as "Raise 7 alarm 7" and a mix-up
        // of two alarms shows in either part.
        alarm->SetText(u"alarm " + Int32::ToString(code, u"G", nullptr));
        return alarm;
    }
    // Installs alarms with the given codes at the given times of day on a clock.
    static void Install(SimpleWatch& clock, std::initializer_list<std::pair<Time, BYTE>> alarms) {
        // Callers set the time of day before this, because SetAlarms compares it with the alarm
        // times.
        InterfacePtr<ArrayList> list = ArrayListImpl::Create();
        for (const auto& [time, code] : alarms) {
            list->Add(MakeAlarm(time, code));
        }
        clock.SetAlarms(list);
    }
    // Sets the time of day and runs the daily check; returns the alarms raised.
    Lines CheckAt(SimpleWatch& clock, WORD hour, WORD minute, WORD second, WORD ms = 0) {
        SetTimeOfDay(hour, minute, second, ms);
        clock.CheckAlarms();
        // Reading the log also empties it, so a result holds only what this one check raised.
        return Log({"Raise"});
    }

    InterfacePtr<SimpleWatch> clock_ = Make<SimpleWatch>();
};

TEST_F(SimpleWatchTest, ShowsTheTimeOfDayAndNeverStops) {
    SetTimeOfDay(23, 59, 58, 700);
    EXPECT_EQ(Shown(*clock_), "23 59 58");
    clock_->StartPause();
    EXPECT_EQ(Log(), (Lines{"Start 200"}));
    clock_->StopReset(Force::Yes);
    // Logging was emptied after the first start, so the next expectation covers StopReset and this
    // call together: no Stop was sent, and a second StartPause starts again instead of pausing.
    clock_->StartPause();
    EXPECT_EQ(Log(), (Lines{"Start 200"})) << "stop and reset do nothing";
    EXPECT_EQ(clock_->GetState(), ChronoState::Running);
}

TEST_F(SimpleWatchTest, SplitsListTheTimeOfDayWithoutHundredths) {
    clock_->StartPause();
    SetTimeOfDay(23, 59, 58, 700);
    clock_->Split();
    SetTimeOfDay(23, 59, 59, 987);
    clock_->Split();
    // 23:59:58.700 is 86,398,700 ms. The second split, 86,399,987, is cut to whole hundredths,
    // 86,399,980, and the difference of 1,280 is taken from the cut value.
    EXPECT_EQ(Log({"Series", "Split"}), (Lines{"Series 86398700", "Split 86399980 +1280 -"}));
    EXPECT_EQ(Time(86'399'980).ToShortString(false), u"23:59:59");
}

TEST_F(SimpleWatchTest, AlarmGoesOffOnceAtItsTime) {
    SetTimeOfDay(6, 59, 58);
    Install(*clock_, {{Time(7, 0, 0, 0), 1}});
    // One millisecond early raises nothing, while the next check comes 400 ms late and still
    // raises the alarm. After that the fired mark keeps it quiet for the rest of the day.
    EXPECT_EQ(CheckAt(*clock_, 6, 59, 59, 999), Lines{});
    EXPECT_EQ(CheckAt(*clock_, 7, 0, 0, 400), (Lines{"Raise 1 alarm 1"}));
    EXPECT_EQ(CheckAt(*clock_, 7, 0, 1), Lines{});
    EXPECT_EQ(CheckAt(*clock_, 18, 0, 0), Lines{});
}

TEST_F(SimpleWatchTest, AlarmAlreadyPastGoesOffFirstTomorrow) {
    SetTimeOfDay(8, 0, 0);
    // At 08:00 the 07:00 alarm is already past, so it starts out as fired and the two later checks
    // of this day stay silent.
    Install(*clock_, {{Time(7, 0, 0, 0), 1}});
    EXPECT_EQ(CheckAt(*clock_, 8, 0, 1), Lines{});
    EXPECT_EQ(CheckAt(*clock_, 23, 59, 59), Lines{});
    EXPECT_EQ(CheckAt(*clock_, 0, 0, 0, 200), Lines{}) << "it had fired, so the turn re-arms it";
    EXPECT_EQ(CheckAt(*clock_, 7, 0, 0), (Lines{"Raise 1 alarm 1"}));
}

TEST_F(SimpleWatchTest, PendingAlarmGoesOffAtTheTurnOfTheDayAndAgainOnTime) {
    SetTimeOfDay(12, 0, 0);
    Install(*clock_, {{Time(23, 59, 59, 500), 2}, {Time(6, 0, 0, 0), 3}});
    EXPECT_EQ(CheckAt(*clock_, 23, 59, 59, 200), Lines{});
    // No check fell between 23:59:59.500 and midnight, so alarm 2 is still pending when the day
    // turns and is raised late. It is then armed again and is due once more in the evening. Alarm
    // 3 was past at noon, so the turn only arms it for 06:00.
    EXPECT_EQ(CheckAt(*clock_, 0, 0, 0, 200), (Lines{"Raise 2 alarm 2"}));
    EXPECT_EQ(CheckAt(*clock_, 6, 0, 0), (Lines{"Raise 3 alarm 3"}));
    EXPECT_EQ(CheckAt(*clock_, 23, 59, 59, 500), (Lines{"Raise 2 alarm 2"}));
}

TEST_F(SimpleWatchTest, SettingTheClockBackRearmsTheAlarms) {
    SetTimeOfDay(6, 0, 0);
    Install(*clock_, {{Time(9, 0, 0, 0), 4}, {Time(9, 30, 0, 0), 5}, {Time(11, 0, 0, 0), 6}});
    EXPECT_EQ(CheckAt(*clock_, 10, 0, 0), (Lines{"Raise 4 alarm 4", "Raise 5 alarm 5"}));
    // Alarm 6 (11:00) is pending at 10:00, so the step back raises it and then arms all three. At
    // 09:15 alarm 4 (09:00) is due at once, while alarm 5 (09:30) waits for the check at 09:45.
    EXPECT_EQ(CheckAt(*clock_, 9, 15, 0), (Lines{"Raise 6 alarm 6", "Raise 4 alarm 4"}))
        << "going back counts as a turn of the day: the pending alarm goes off first";
    EXPECT_EQ(CheckAt(*clock_, 9, 45, 0), (Lines{"Raise 5 alarm 5"}));
    EXPECT_EQ(CheckAt(*clock_, 11, 0, 0), (Lines{"Raise 6 alarm 6"}));
}

// Each clock keeps its own last check time, so every clock sees the day turn.
TEST_F(SimpleWatchTest, EveryClockRearmsItsAlarmsWhenTheDayTurns) {
    InterfacePtr<SimpleWatch> second = Make<SimpleWatch>();
    SetTimeOfDay(6, 0, 0);
    Install(*clock_, {{Time(7, 0, 0, 0), 1}});
    Install(*second, {{Time(7, 0, 0, 0), 2}});
    // Both clocks report to the same host, so the lines follow the order of the CheckAlarms calls.
    // The step from 23 to 1 is the turn of the day. With a shared last check time the first clock
    // would use up that turn, and alarm 2 would be missing at the second 7:00.
    for (auto [hour, raised] : {std::pair<WORD, Lines>{7, {"Raise 1 alarm 1", "Raise 2 alarm 2"}},
                                {23, {}},
                                {1, {}},
                                {7, {"Raise 1 alarm 1", "Raise 2 alarm 2"}}}) {
        SetTimeOfDay(hour, 0, 0);
        clock_->CheckAlarms();
        second->CheckAlarms();
        EXPECT_EQ(Log({"Raise"}), raised) << "at " << hour << ":00";
    }
}

TEST_F(SimpleWatchTest, GetAlarmsGivesArmedCopiesInOrder) {
    SetTimeOfDay(12, 0, 0);
    Install(*clock_, {{Time(7, 0, 0, 0), 1}, {Time(13, 0, 0, 0), 2}});
    // At noon the clock's alarm 1 counts as fired, yet both copies come back armed.
    InterfacePtr<ArrayList> copies = clock_->GetAlarms();
    ASSERT_EQ(copies->Count(), 2);
    for (LONG index = 0; index < 2; ++index) {
        InterfacePtr<Alarm> copy = ClassCast<Alarm>(copies->Item(index));
        EXPECT_FALSE(copy->IsFired());
        EXPECT_EQ(copy->GetCode(), index + 1);
        EXPECT_EQ(copy->GetText(), u"alarm " + Int32::ToString(index + 1, u"G", nullptr));
    }
    EXPECT_EQ(CheckAt(*clock_, 12, 0, 1), Lines{}) << "the clock's own alarm 1 stays fired";
    // A clock that was never given alarms returns an empty list, not null.
    EXPECT_EQ(Make<SimpleWatch>()->GetAlarms()->Count(), 0);
}

TEST_F(SimpleWatchTest, ListsWithoutAlarmsAreHarmless) {
    clock_->SetAlarms(nullptr);
    EXPECT_EQ(CheckAt(*clock_, 9, 0, 0), Lines{});
    EXPECT_EQ(clock_->GetAlarms()->Count(), 0);

    // Elements that are not alarms, here a boxed number and a null, are passed over: they neither
    // stop the check nor appear in GetAlarms.
    InterfacePtr<ArrayList> mixed = ArrayListImpl::Create();
    mixed->Add(Box(LONG{5}));
    mixed->Add(nullptr);
    mixed->Add(MakeAlarm(Time(10, 0, 0, 0), 9));
    clock_->SetAlarms(mixed);
    EXPECT_EQ(CheckAt(*clock_, 10, 0, 0), (Lines{"Raise 9 alarm 9"}));
    EXPECT_EQ(clock_->GetAlarms()->Count(), 1);
}

TEST_F(SimpleWatchTest, AlarmsFireWithoutAPresenter) {
    InterfacePtr<SimpleWatch> silent =
        MakeObject<SimpleWatch>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    InterfacePtr<Alarm> alarm = MakeAlarm(Time(9, 0, 0, 0), 1);
    list->Add(alarm);
    SetTimeOfDay(8, 0, 0);
    silent->SetAlarms(list);
    SetTimeOfDay(9, 0, 0);
    silent->CheckAlarms();
    // The mark is read through the test's own pointer, so the clock works on the installed Alarm
    // object itself and marks it even with no interface to raise it on.
    EXPECT_TRUE(alarm->IsFired());
}

TEST(Alarm, CopiesAllFiveFields) {
    InterfacePtr<Alarm> alarm = MakeObject<Alarm>();
    EXPECT_EQ(alarm->GetName(), u"");
    EXPECT_EQ(alarm->GetTime(), Time());
    EXPECT_FALSE(alarm->IsFired());
    alarm->SetName(u"morning");
    alarm->SetTime(Time(7, 15, 0, 0));
    alarm->SetText(u"run");
    // 255 is the largest value a BYTE holds.
    alarm->SetCode(255);
    alarm->SetFired();
    InterfacePtr<Alarm> copy = MakeObject<Alarm>(*alarm);
    EXPECT_EQ(copy->GetName(), u"morning");
    EXPECT_EQ(copy->GetTime(), Time(7, 15, 0, 0));
    EXPECT_EQ(copy->GetText(), u"run");
    EXPECT_EQ(copy->GetCode(), 255);
    // The fired mark is copied like the other fields, so a copy that is to be armed needs
    // ClearFired.
    EXPECT_TRUE(copy->IsFired());
    copy->ClearFired();
    EXPECT_TRUE(alarm->IsFired()) << "the copy is its own";
}

} // namespace
