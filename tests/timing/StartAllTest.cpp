// Commands to a timer that is not the current one, and Start all.
#include "tests/support/clock/CreepingClock.h"
#include "tests/timing/TimingFixture.h"
#include "timing/ChronoEngine.h"

#include <algorithm>
#include <map>

namespace {

using testsupport::CreepingClock;

// All timers of a test report to the same host, so the log mixes their calls and the tests tell
// them apart by state, time and order.
class StartAllTest : public TimingTest {
protected:
    // Each new timer is selected, so the last one added is the current one, which the commands
    // without an identifier act on.
    LONG AddPage(TimerKind kind) {
        LONG id =
            engine_->CreateTimer(static_cast<LONG>(kind), host_, host_, host_, host_, host_, host_);
        engine_->Select(id);
        engine_->InitDisplay(id);
        return id;
    }
    ChronoState State(LONG id) { return engine_->Get(id)->GetState(); }
    Time TimeOf(LONG id) { return engine_->Get(id)->GetTime(); }

    InterfacePtr<ChronoEngine> engine_ = MakeObject<ChronoEngine>();
};

TEST_F(StartAllTest, CommandsReachTheNamedTimerAndLeaveTheMenuAndDisplayToTheCurrent) {
    LONG background = AddPage(TimerKind::Chronometer);
    LONG current = AddPage(TimerKind::Chronometer);
    engine_->StartPause();
    Log();
    engine_->StartPauseTimer(background);
    // The missing Command line is the point here: a background timer's change does not touch the
    // menu captions.
    EXPECT_EQ(Log({"Start", "Stop", "Command"}), (Lines{"Start 40", "Start 40"}))
        << "the current one runs, so the display timer goes on serving it";
    // With the current timer stopped, pausing the background one below leaves nothing to serve,
    // and the host gets Stop instead of Start.
    engine_->StopReset();
    Log();
    Advance(1'200);
    engine_->StartPauseTimer(background);
    EXPECT_EQ(Log({"Start", "Stop", "Command"}), (Lines{"Stop", "Stop"}));
    EXPECT_EQ(State(background), ChronoState::Paused);
    EXPECT_EQ(TimeOf(background), Time(1'200));
    engine_->SplitTimer(background);
    EXPECT_EQ(Log({"Series"}), (Lines{"Series 1200"})) << "a paused timer takes splits";
    // The first call takes the timer from Paused to Stopped, the second from Stopped to Cleared.
    engine_->StopResetTimer(background);
    engine_->StopResetTimer(background);
    EXPECT_EQ(State(background), ChronoState::Cleared);
    EXPECT_EQ(Log({"Command"}), Lines{});
    EXPECT_EQ(State(current), ChronoState::Stopped);

    // The same command by identifier does send captions when it names the current timer.
    engine_->StartPauseTimer(current);
    Lines log = Log({"Command"});
    ASSERT_FALSE(log.empty()) << "the current one's captions follow its command";
    EXPECT_EQ(log.back(), "Command 02020401 E -");
    engine_->StartPauseTimer(99);
    engine_->SplitTimer(99);
    EXPECT_EQ(Log(), Lines{}) << "an unknown identifier does nothing";
}

TEST_F(StartAllTest, StartsTheClearedAndResumesThePausedFromOneReading) {
    std::map<LONG, Time> kept;
    std::vector<LONG> cleared;
    std::vector<LONG> paused;
    // Twenty timers, five in each of four states. Timers started earlier keep running while later
    // pages are added and the clock is advanced.
    for (int i = 0; i < 20; ++i) {
        LONG id = AddPage(TimerKind::Chronometer);
        switch (i % 4) {
        case 0:
            cleared.push_back(id);
            break;
        case 1: // paused after 100 ms times its place
            paused.push_back(id);
            engine_->StartPause();
            // The places 1, 5, 9, 13 and 17 give 100 to 1,700 ms, all different, so a time resumed
            // on the wrong timer would be noticed.
            Advance(static_cast<ULONGLONG>(100 * i));
            engine_->StartPause();
            break;
        case 2: // running, left alone
            engine_->StartPause();
            break;
        case 3: // stopped with a time on show, left alone
            engine_->StartPause();
            Advance(7);
            engine_->StopReset();
            break;
        }
    }
    // The loop relies on the engine numbering these twenty timers 2 to 21.
    for (LONG id = 2; id < 22; ++id) {
        if (State(id) == ChronoState::Running || State(id) == ChronoState::Stopped) {
            kept[id] = TimeOf(id);
        }
    }
    std::map<LONG, Time> pausedAt;
    for (LONG id : paused) {
        pausedAt[id] = TimeOf(id);
    }
    // This gap puts the timers already running at least 5 s ahead of those StartAll will start,
    // which the last comparison depends on.
    Advance(5'000);
    {
        // The creeping clock is in force only while StartAll runs. The equal times expected below
        // need one common starting moment; readings taken timer by timer that differed would show
        // up as unequal times.
        CreepingClock creeping(clock_.Clock());
        engine_->StartAll();
    }
    Advance(2'000);
    for (LONG id : cleared) {
        EXPECT_EQ(State(id), ChronoState::Running);
        EXPECT_EQ(TimeOf(id), TimeOf(cleared.front())) << "timer " << id;
    }
    // Cleared timers start from zero, so their time is the time since StartAll.
    Time startedFor = TimeOf(cleared.front());
    for (LONG id : paused) {
        EXPECT_EQ(State(id), ChronoState::Running);
        // A resumed timer keeps what it had: if startedFor is 2,000, one paused at 500 must now
        // show 2,500.
        EXPECT_EQ(TimeOf(id) - pausedAt[id], startedFor) << "timer " << id;
    }
    for (auto& [id, time] : kept) {
        if (State(id) == ChronoState::Stopped) {
            EXPECT_EQ(TimeOf(id), time) << "timer " << id;
        } else {
            EXPECT_EQ(State(id), ChronoState::Running);
            // A running timer that StartAll had restarted would show just startedFor, so being
            // greater proves it was left alone.
            EXPECT_GT(TimeOf(id), startedFor) << "timer " << id << " kept its start";
        }
    }
}

TEST_F(StartAllTest, FollowsTheCommandsOfTheCurrentTimerAndSaysWhenItCanStart) {
    LONG first = AddPage(TimerKind::Chronometer);
    AddPage(TimerKind::Clock);
    LONG current = AddPage(TimerKind::Chronometer);
    Log();
    engine_->UpdateStartAll();
    EXPECT_EQ(Log({"Command"}), (Lines{"Command 02040101 E -"}));
    engine_->StartAll();
    EXPECT_EQ(State(first), ChronoState::Running);
    EXPECT_EQ(State(current), ChronoState::Running);
    // The three kinds are taken in one call, since a second Log would find the log already
    // emptied.
    Lines log = Log({"Command", "Start", "Stop"});
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), "Command 02040101 - -") << "a clock never takes part";
    EXPECT_NE(std::find(log.begin(), log.end(), "Command 02020102 E -"), log.end())
        << "the current one now offers Pause";
    // Searching from the end finds the last Start or Stop, which decides whether the display timer
    // is left running.
    auto lastHostCall = std::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
        return line.starts_with("Start") || line.starts_with("Stop");
    });
    ASSERT_NE(lastHostCall, log.rend());
    EXPECT_EQ(*lastHostCall, "Start 40") << "the display timer serves the current one";
    EXPECT_FALSE(engine_->CanStartAll());
    Log();
    engine_->StartAll();
    EXPECT_EQ(Log(), Lines{}) << "nothing to start: nothing is sent";
    // This pauses the first timer, and one paused timer is enough for Start all to be possible
    // again.
    engine_->StartPauseTimer(first);
    EXPECT_TRUE(engine_->CanStartAll());
}

TEST_F(StartAllTest, NothingHappensWithoutTimers) {
    engine_->StartAll();
    engine_->UpdateStartAll();
    EXPECT_FALSE(engine_->CanStartAll());
    // Hosts are handed over with each timer, so without timers not even the Start all caption is
    // sent.
    EXPECT_EQ(Log(), Lines{});
}

} // namespace
