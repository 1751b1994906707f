/*
 * Checks a Chronometer without an engine: its moves between the four states, the time it reads,
 * its splits, and the state it takes up from StartFrom. Tests press StartPause and StopReset, move
 * the clock with Advance and compare the recorded host calls, so the order of the calls counts as
 * much as their content. Times are in milliseconds and digits are minutes, seconds and hundredths.
 * The timer sends no commands on its own presses; they go out on UpdateCommands. Two tables cover
 * StopReset from each state, forced and not, and StartFrom into each state.
 */
#include "timing/Chronometer.h"

#include "tests/timing/TimingFixture.h"

namespace {

class ChronometerTest : public TimingTest {
protected:
    InterfacePtr<Chronometer> timer_ = Make<Chronometer>();
};

// The first start also collapses the split list, while a resume does not. Two unforced StopReset
// calls are needed to get back to zero: the first freezes 1500 + 1000 = 2500 ms, the second clears
// it.
TEST_F(ChronometerTest, RunsPausesResumesStopsAndResets) {
    timer_->SetActive(true);
    EXPECT_EQ(Log(), (Lines{"Stop"})) << "a cleared timer does not drive the host timer";

    timer_->StartPause();
    EXPECT_EQ(Log(), (Lines{"Start 40", "Collapse", "Digits 00 00 00"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Running);

    Advance(1'500);
    timer_->StartPause();
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 01 50"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Paused);

    Advance(2'000);
    EXPECT_EQ(timer_->GetTime(), Time(1'500)) << "frozen while paused";
    timer_->StartPause();
    EXPECT_EQ(Log(), (Lines{"Start 40", "Digits 00 01 50"})) << "the paused span is cut out";

    Advance(1'000);
    timer_->StopReset(Force::No);
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 02 50"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Stopped);
    Advance(5'000);
    EXPECT_EQ(timer_->GetTime(), Time(2'500)) << "frozen at the stop value";

    timer_->StopReset(Force::No);
    EXPECT_EQ(Log(), (Lines{"Stop", "Digits 00 00 00"}));
    EXPECT_EQ(timer_->GetState(), ChronoState::Cleared);
}

// A start from Stopped is a new run and not a resume, so the earlier 4000 ms are gone and the time
// reads 300.
TEST_F(ChronometerTest, EveryStartCountsFromZero) {
    timer_->StartPause();
    Advance(4'000);
    timer_->StopReset(Force::No);
    Advance(1'000);
    timer_->StartPause();
    Advance(300);
    EXPECT_EQ(timer_->GetTime(), Time(300));
}

// The setup presses bring a new timer into the state to test, then one StopReset with the given
// force must lead to the expected state and digits.
struct StopCase {
    const char* label;
    std::vector<const char*> setup; // "start" (StartPause) or "stop" (StopReset, not forced)
    Force force;
    ChronoState expected;
    const char* digits;
};

// Unforced, a running or paused timer becomes stopped and a stopped one cleared; forced, each
// state goes to cleared at once. In paused_stops the second "start" pauses at 1000 ms and the next
// second does not count, so it shows 00 01 00 just like running_stops.
const StopCase stopCases[] = {
    {"cleared_stays", {}, Force::No, ChronoState::Cleared, "00 00 00"},
    {"running_stops", {"start"}, Force::No, ChronoState::Stopped, "00 01 00"},
    {"paused_stops", {"start", "start"}, Force::No, ChronoState::Stopped, "00 01 00"},
    {"stopped_resets", {"start", "stop"}, Force::No, ChronoState::Cleared, "00 00 00"},
    {"forced_cleared", {}, Force::Yes, ChronoState::Cleared, "00 00 00"},
    {"forced_running", {"start"}, Force::Yes, ChronoState::Cleared, "00 00 00"},
    {"forced_paused", {"start", "start"}, Force::Yes, ChronoState::Cleared, "00 00 00"},
    {"forced_stopped", {"start", "stop"}, Force::Yes, ChronoState::Cleared, "00 00 00"},
};

class ChronometerStop : public TimingTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ChronometerStop, EndsInTheStateOfTheTable) {
    InterfacePtr<Chronometer> timer = Make<Chronometer>();
    for (const char* step : GetParam().setup) {
        if (std::string(step) == "start") {
            timer->StartPause();
        } else {
            timer->StopReset(Force::No);
        }
        // Time passes after each press, so a value that should be kept differs from zero, and a
        // paused timer that wrongly ran on would show 00 02 00.
        Advance(1'000);
    }
    Log();
    timer->StopReset(GetParam().force);
    EXPECT_EQ(timer->GetState(), GetParam().expected);
    EXPECT_EQ(Log(), (Lines{"Stop", std::string("Digits ") + GetParam().digits}))
        << "the host timer is stopped first, in every case";
}

// The labels become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ChronometerStop, testing::ValuesIn(stopCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The last millisecond digit is cut off and not rounded: 59,999 ms shows 00 59 99. The value
// 3,723,450 ms is 1 h 2 min 3.45 s and shows 02 03 45, and a full hour reads as zero.
TEST_F(ChronometerTest, DigitsShowMinutesSecondsAndHundredthsAndDropTheHour) {
    const struct {
        LONGLONG elapsed;
        const char* digits;
    } cases[] = {
        {187'250, "03 07 25"},
        {3'723'450, "02 03 45"},
        {59'999, "00 59 99"},
        {3'600'000, "00 00 00"},
    };
    for (const auto& c : cases) {
        InterfacePtr<Chronometer> timer = Make<Chronometer>();
        timer->StartPause();
        Advance(static_cast<ULONGLONG>(c.elapsed));
        EXPECT_EQ(Shown(*timer), c.digits) << c.elapsed << " ms";
    }
    Log();
}

// The 32-bit tick counter wraps after 49.7 days of uptime; a run across it must not jump.
TEST_F(ChronometerTest, ReadsOnAcrossTheThirtyTwoBitWrap) {
    // The counter stands 1001 ms before 2^32, so the wrap falls early in the run of 61,500 ms.
    clock_.Clock().SetTicks(0xFFFF'FFFFULL - 1'000);
    timer_->StartPause();
    Advance(61'500);
    EXPECT_EQ(timer_->GetTime(), Time(61'500));
    EXPECT_EQ(Shown(*timer_), "01 01 50");
    Log();
}

// The first split keeps 1503 ms. The second is taken at 3007, is cut to 3000 and differs by 3000 -
// 1503 = 1497. The pause comes at 4007, so the two splits taken then both read 4000, with
// differences of 1000 and 0.
TEST_F(ChronometerTest, SplitsOpenASeriesThenListTruncatedTimesAndDeltas) {
    const Lines lists{"Series", "Split", "Collapse"};
    timer_->Split();
    EXPECT_EQ(Log(), Lines{}) << "no split while cleared";

    timer_->StartPause();
    Advance(1'503);
    timer_->Split();
    Advance(1'504);
    timer_->Split();
    Advance(1'000);
    timer_->StartPause();
    timer_->Split();
    Advance(500);
    timer_->Split();
    EXPECT_EQ(Log(lists), (Lines{"Collapse", "Series 1503", "Split 3000 +1497 h",
                                 "Split 4000 +1000 h", "Split 4000 +0 h"}))
        << "the first split keeps its milliseconds; splits while paused repeat the frozen time";

    timer_->StopReset(Force::No);
    timer_->Split();
    EXPECT_EQ(Log(lists), Lines{}) << "no split while stopped";

    timer_->StartPause();
    Advance(2'345);
    timer_->Split();
    Advance(10);
    timer_->Split();
    // The second split is taken at 2355 ms and cut to 2350, while the first kept its 2345; that
    // leaves a difference of 5 although 10 ms went by.
    EXPECT_EQ(Log(lists), (Lines{"Collapse", "Series 2345", "Split 2350 +5 h"}))
        << "a new run opens a new series";
}

// A last split of 0 means "no split yet in this run", so splits taken while the time still
// reads 0 each open a series, and so does the first split after them.
TEST_F(ChronometerTest, SplitsAtElapsedTimeZeroEachOpenANewSeries) {
    const Lines lists{"Series", "Split"};
    timer_->StartPause();
    timer_->Split();
    timer_->Split();
    Advance(500);
    timer_->Split();
    Advance(10);
    timer_->Split();
    // The split at 500 still finds a last split of 0 and opens a series. Only the one at 510 has a
    // value to subtract, which gives 10.
    EXPECT_EQ(Log(lists), (Lines{"Series 0", "Series 0", "Series 500", "Split 510 +10 h"}));
}

TEST_F(ChronometerTest, ThousandsOfSplitsKeepTheirDeltas) {
    timer_->StartPause();
    // One millisecond takes the first split off zero; at zero it would not count as a split, and
    // the next one would open another series.
    Advance(1);
    timer_->Split();
    Log();
    for (int split = 0; split < 5'000; ++split) {
        Advance(1'230);
        timer_->Split();
    }
    Lines log = Log();
    ASSERT_EQ(log.size(), 5'000u);
    // The last split is taken at 1 + 5000 * 1230 ms and cut to 6,150,000. Differences are taken
    // between the cut values, so the odd millisecond does not add up over the run.
    EXPECT_EQ(log.back(), "Split 6150000 +1230 h");
}

// Each SetActive call here stops the host timer first or only; the Start 40 that follows depends
// on the timer being in the Running state.
TEST_F(ChronometerTest, SelectingStartsTheHostTimerOnlyForARunningTimer) {
    timer_->StartPause();
    Log();
    timer_->SetActive(false);
    timer_->SetActive(true);
    EXPECT_EQ(Log(), (Lines{"Stop", "Start 40"}));
    EXPECT_TRUE(timer_->IsActive());
    timer_->StartPause();
    Log();
    timer_->SetActive(true);
    EXPECT_EQ(Log(), (Lines{"Stop"})) << "paused";
}

// One timer never had any interfaces and the other lost them through Dispose. Both must still keep
// time: the state and the elapsed 700 ms do not depend on a host.
TEST_F(ChronometerTest, WorksWithoutAnyInterfaceAndAfterDispose) {
    InterfacePtr<Chronometer> bare =
        MakeObject<Chronometer>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    timer_->Dispose();
    for (ChronoBase* timer : std::initializer_list<ChronoBase*>{bare.Get(), timer_.Get()}) {
        timer->SetActive(true);
        timer->StartPause();
        Advance(700);
        timer->Split();
        // The first split opens a series and this one adds to it, so both ways of splitting run
        // without a list to write to.
        timer->Split();
        timer->StartPause();
        timer->UpdateCommands();
        timer->StopReset(Force::No);
        EXPECT_EQ(timer->GetTime(), Time(700));
        EXPECT_TRUE(timer->GetHostTimer().IsEmpty());
        EXPECT_TRUE(timer->GetAlarmPresenter().IsEmpty());
    }
    EXPECT_EQ(Log(), Lines{});
}

TEST_F(ChronometerTest, InterfacesAreReplaceable) {
    InterfacePtr<RecordingHost> other = MakeObject<RecordingHost>();
    timer_->SetHostTimer(other);
    timer_->SetCounterLabel(nullptr);
    // A host with several interfaces has more than one IObject base, so both sides go through
    // ITimer to arrive at the same address.
    EXPECT_EQ(static_cast<IObject*>(timer_->GetHostTimer().Get()),
              static_cast<IObject*>(static_cast<ITimer*>(other.Get())));
    timer_->StartPause();
    EXPECT_EQ(other->Take(), (Lines{"Start 40"}));
    // Starting normally also shows digits, but the counter label is null, so only the collapse
    // still reaches the first host.
    EXPECT_EQ(Log(), (Lines{"Collapse"}));
    timer_->SetHostTimer(nullptr);
}

} // namespace

// The first three values after the label go into StartFrom, and the rest is what must follow. A
// lastSplit of 0 means that no split was taken yet, so the next one opens a series.
struct StartFromCase {
    const char* label;
    ChronoState state;
    LONGLONG elapsed;
    LONGLONG lastSplit;
    const char* digits;    // shown at once
    LONGLONG shownLater;   // the time 1 s after StartFrom
    const char* nextSplit; // what the next split tells the list; empty: nothing
};

// A running timer goes on from the given time: 61,230 + 1000 = 62,230, and with a last split of
// 40,000 the difference is 22,230. A negative time is raised to zero, so -5000 reads 1000 a second
// later. Stopped keeps its time but takes no split, and Cleared ignores both times.
const StartFromCase startFromCases[] = {
    {"running_counts_on", ChronoState::Running, 61'230, 0, "01 01 23", 62'230, "Series 62230"},
    {"running_continues_its_series", ChronoState::Running, 61'230, 40'000, "01 01 23", 62'230,
     "Split 62230 +22230 h"},
    {"running_never_negative", ChronoState::Running, -5'000, 0, "00 00 00", 1'000, "Series 1000"},
    {"paused_is_frozen", ChronoState::Paused, 9'990, 5'000, "00 09 99", 9'990,
     "Split 9990 +4990 h"},
    {"stopped_is_frozen", ChronoState::Stopped, 12'340, 5'000, "00 12 34", 12'340, ""},
    {"cleared_reads_zero", ChronoState::Cleared, 12'340, 5'000, "00 00 00", 0, ""},
};

class ChronometerStartFrom : public TimingTest,
                             public testing::WithParamInterface<StartFromCase> {};

TEST_P(ChronometerStartFrom, TakesUpTheStateAndTimeItWasGiven) {
    const StartFromCase& c = GetParam();
    InterfacePtr<Chronometer> timer = Make<Chronometer>();
    Advance(3'000); // the clock's own origin plays no part
    timer->StartFrom(c.state, Time(c.elapsed), Time(c.lastSplit));
    EXPECT_EQ(timer->GetState(), c.state);
    EXPECT_EQ(Log(), (Lines{"Stop", std::string("Digits ") + c.digits}))
        << "only the digits are shown: no series, no collapse, no commands";
    // Running and Cleared are left out because a negative time reads as zero and a cleared timer
    // drops the time it was given; shownLater covers both.
    if (c.state == ChronoState::Paused || c.state == ChronoState::Stopped) {
        EXPECT_EQ(timer->GetTime(), Time(c.elapsed));
    }
    Advance(1'000);
    EXPECT_EQ(timer->GetTime(), Time(c.shownLater));
    timer->Split();
    Lines split = Log({"Series", "Split"});
    EXPECT_EQ(split, c.nextSplit[0] != '\0' ? Lines{std::string(c.nextSplit)} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Table, ChronometerStartFrom, testing::ValuesIn(startFromCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The 500 ms spent paused do not count, so the time is 2000 + 1000. After the stop, the restored
// time plays no further part.
TEST_F(ChronometerTest, AStartedFromTimerGoesOnAsAnyOther) {
    timer_->StartFrom(ChronoState::Paused, Time(2'000), Time());
    timer_->SetActive(true);
    Advance(500);
    timer_->StartPause();
    Advance(1'000);
    EXPECT_EQ(timer_->GetTime(), Time(3'000)) << "resumes from the paused time";
    timer_->StopReset(Force::No);
    EXPECT_EQ(timer_->GetTime(), Time(3'000));
    timer_->StartPause();
    Advance(250);
    EXPECT_EQ(timer_->GetTime(), Time(250)) << "a new run counts from zero";
}

// StartFrom sends a Stop in either case but a Start only when the timer is active, unlike
// StartPause, which starts the host timer of an inactive one too. The final log has Start 40 from
// SetActive, then Stop and Start 40 from the second StartFrom.
TEST_F(ChronometerTest, OnlyTheShownTimerStartedFromRunningDrivesTheHostTimer) {
    timer_->StartFrom(ChronoState::Running, Time(1'000), Time());
    EXPECT_EQ(Log({"Start", "Stop"}), (Lines{"Stop"})) << "not shown";
    timer_->SetActive(true);
    timer_->StartFrom(ChronoState::Running, Time(1'000), Time());
    EXPECT_EQ(Log({"Start", "Stop"}), (Lines{"Start 40", "Stop", "Start 40"}));
}
