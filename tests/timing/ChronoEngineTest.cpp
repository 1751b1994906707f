/*
 * Exercises the table of timers that ChronoEngine keeps: creating, selecting and removing them,
 * sending commands to the current one, and the tick. The fixture's host serves as all six
 * interfaces of each timer, so calls from different timers land in one log in the order they were
 * made. Log() takes the lines recorded so far, and a test often calls it just to drop the lines of
 * its setup. Create alone leaves a timer in the table without making it current; Select makes it
 * current, and InitDisplay then shows it. Advance moves the clock by an exact number of
 * milliseconds, so digits and times can be compared exactly.
 */
#include "timing/ChronoEngine.h"

#include "collections/ArrayListImpl.h"
#include "tests/timing/TimingFixture.h"
#include "timing/Alarm.h"
#include "timing/CountDown.h"
#include "timing/SimpleWatch.h"

namespace {

// The lines a cleared chronometer sends on each command update, in sending order. Whole logs are
// compared with them, so a change in the order fails these tests just as a changed state does.
const Lines chronometerCleared{
    "Command 02010101 E M", "Command 02010201 E -", "Command 02010401 E -", "Command 02020801 - -",
    "Command 02021001 - -", "Command 02020101 E -", "Command 02020201 E -", "Command 02020401 E -"};

// A new fixture object is built for each test, so each one has its own engine and its identifiers
// start again at 2.
class ChronoEngineTest : public TimingTest {
protected:
    // Hands over the same host six times, so one timer adds six references to it; the counts in
    // the removal and destruction tests rest on that. The result is the new identifier, or -1 for
    // a kind the engine refuses.
    LONG Create(TimerKind kind) {
        return engine_->CreateTimer(static_cast<LONG>(kind), host_, host_, host_, host_, host_,
                                    host_);
    }
    // What the host does when it adds a page.
    LONG AddPage(TimerKind kind) {
        LONG id = Create(kind);
        // Select must come first: it makes the timer current, and opening a count-down's editor on
        // InitDisplay is only visible through Current() and Key after that.
        engine_->Select(id);
        engine_->InitDisplay(id);
        return id;
    }
    // The captions of the first and second button from the last command states sent.
    static std::pair<std::string, std::string> Captions(const Lines& log) {
        // Later lines overwrite earlier ones, so after several updates the last one counts. A
        // string stays empty if its button got no command.
        std::pair<std::string, std::string> captions;
        for (const std::string& line : log) {
            // The prefix names the button and the last two digits its caption. From "Command
            // 02020102 E -", substr(8, 8) skips the word and the space and gives "02020102".
            if (line.starts_with("Command 020201")) {
                captions.first = line.substr(8, 8);
            } else if (line.starts_with("Command 020202")) {
                captions.second = line.substr(8, 8);
            }
        }
        return captions;
    }
    // Release returns the count that is left, so adding a reference and dropping it again reads
    // the count without changing it.
    static LONG References(IObject* object) {
        object->AddRef();
        return object->Release();
    }

    InterfacePtr<ChronoEngine> engine_ = MakeObject<ChronoEngine>();
};

// A refused kind still uses up an identifier: the chronometer gets 2, the two refused calls spend
// 3 and 4, and the clock gets 5. Removing 2 does not free it, so the next timer gets 6.
TEST_F(ChronoEngineTest, IdentifiersStartAtTwoAndAreNeverReused) {
    EXPECT_EQ(Create(TimerKind::Chronometer), 2);
    EXPECT_EQ(Create(TimerKind::CountDownEditing), -1);
    EXPECT_EQ(Create(static_cast<TimerKind>(0)), -1);
    EXPECT_EQ(Create(TimerKind::Clock), 5);
    engine_->Remove(2);
    EXPECT_EQ(Create(TimerKind::CountDown), 6);
    EXPECT_TRUE(engine_->Get(3).IsEmpty());
    EXPECT_EQ(engine_->CurrentId(), 0);
    EXPECT_TRUE(engine_->Current().IsEmpty());
    EXPECT_EQ(Log(), Lines{}) << "a new timer is neither current nor active";
}

// Select and InitDisplay each send the complete set of commands. Before them, Select stops the
// host timer and InitDisplay shows the digits.
TEST_F(ChronoEngineTest, AddingAPageShowsZeroAndTheCommands) {
    LONG id = Create(TimerKind::Chronometer);
    engine_->Select(id);
    Lines selected{"Stop"};
    selected.insert(selected.end(), chronometerCleared.begin(), chronometerCleared.end());
    EXPECT_EQ(Log(), selected);
    engine_->InitDisplay(id);
    Lines shown{"Digits 00 00 00"};
    shown.insert(shown.end(), chronometerCleared.begin(), chronometerCleared.end());
    EXPECT_EQ(Log(), shown);
    EXPECT_EQ(engine_->CurrentId(), id);
}

// Goes through running, paused, running again, stopped and cleared. The time is 1500 ms before the
// pause plus 1000 ms after it, so 2500; the 2000 ms spent paused do not count.
TEST_F(ChronoEngineTest, CommandsFollowTheRunAndItsCaptions) {
    AddPage(TimerKind::Chronometer);
    Log();
    engine_->StartPause();
    EXPECT_EQ(Captions(Log()), (std::pair<std::string, std::string>{"02020102", "02020201"}));
    Advance(1'500);
    engine_->StartPause();
    EXPECT_EQ(Captions(Log()), (std::pair<std::string, std::string>{"02020103", "02020201"}));
    Advance(2'000);
    engine_->StartPause();
    Advance(1'000);
    Log();
    engine_->StopReset();
    Lines log = Log();
    // The host timer is stopped and the final digits are shown before any command goes out. The
    // command lines behind these two are read through Captions.
    EXPECT_EQ(Lines(log.begin(), log.begin() + 2), (Lines{"Stop", "Digits 00 02 50"}));
    EXPECT_EQ(Captions(log), (std::pair<std::string, std::string>{"02020101", "02020202"}));
    EXPECT_EQ(engine_->Current()->GetTime(), Time(2'500));
    engine_->StopReset();
    EXPECT_EQ(Captions(Log()), (std::pair<std::string, std::string>{"02020101", "02020201"}));
    EXPECT_EQ(engine_->Current()->GetTime(), Time());
}

// The first timer keeps running while hidden, yet the first Split goes to the cleared second timer
// and yields nothing. Once selected again, the first timer splits at 1000 ms.
TEST_F(ChronoEngineTest, SplitsReachTheCurrentTimerOnly) {
    LONG first = AddPage(TimerKind::Chronometer);
    engine_->StartPause();
    AddPage(TimerKind::Chronometer);
    Advance(1'000);
    engine_->Split();
    EXPECT_EQ(Log({"Series"}), Lines{}) << "the current timer is cleared";
    engine_->Select(first);
    engine_->Split();
    EXPECT_EQ(Log({"Series"}), (Lines{"Series 1000"}));
}

// The four lines are, in order: Stop from selecting a cleared timer, Start 40 from starting it,
// Stop from leaving it, and Stop from selecting the cleared second one.
TEST_F(ChronoEngineTest, OnlyTheShownRunningTimerDrivesTheHostTimer) {
    LONG running = AddPage(TimerKind::Chronometer);
    engine_->StartPause();
    LONG other = AddPage(TimerKind::Chronometer);
    EXPECT_EQ(Log({"Start", "Stop"}), (Lines{"Stop", "Start 40", "Stop", "Stop"}))
        << "selecting the other stops it, and the other is cleared";
    engine_->Select(running);
    EXPECT_EQ(Log({"Start", "Stop"}), (Lines{"Stop", "Start 40"}));
    EXPECT_FALSE(engine_->Get(other)->IsActive());
    EXPECT_TRUE(engine_->Get(running)->IsActive());
}

// StartFrom changes a hidden timer too, but the commands belong to the shown one and must not be
// overwritten. The hidden timer runs on from 5000 to 6000 ms, while the paused one stays at 5000.
TEST_F(ChronoEngineTest, StartingFromAStateSendsTheCommandsOfTheCurrentTimerOnly) {
    LONG hidden = AddPage(TimerKind::Chronometer);
    LONG shown = AddPage(TimerKind::Chronometer);
    Log();
    engine_->StartFrom(hidden, ChronoState::Running, Time(5'000), Time());
    EXPECT_EQ(Log({"Command"}), Lines{});
    engine_->StartFrom(shown, ChronoState::Paused, Time(5'000), Time());
    EXPECT_EQ(Captions(Log()), (std::pair<std::string, std::string>{"02020103", "02020201"}));
    engine_->StartFrom(99, ChronoState::Running, Time(5'000), Time());
    EXPECT_EQ(Log(), Lines{}) << "no such timer";
    Advance(1'000);
    EXPECT_EQ(engine_->Get(hidden)->GetTime(), Time(6'000));
    EXPECT_EQ(engine_->Get(shown)->GetTime(), Time(5'000));
}

// After the current timer is removed, CurrentId still returns the old identifier but Current() is
// empty. The calls that follow, a second Remove among them, must therefore cope with an identifier
// that finds no timer.
TEST_F(ChronoEngineTest, RemovingDisposesTheTimerAndLeavesNoCurrent) {
    LONG id = AddPage(TimerKind::Chronometer);
    LONG before = References(host_);
    engine_->Remove(id);
    EXPECT_EQ(References(host_), before - 6) << "the timer let go of all six interfaces";
    Log();
    engine_->StartPause();
    engine_->StopReset();
    engine_->Split();
    engine_->Key(5);
    engine_->ToggleEdit();
    engine_->InitDisplay(id);
    engine_->Remove(id);
    EXPECT_EQ(engine_->CurrentId(), id);
    EXPECT_TRUE(engine_->Current().IsEmpty());
    EXPECT_EQ(Log(), Lines{});
}

// The old timer is made inactive even though the new identifier finds nothing; otherwise it would
// go on driving the display without being current.
TEST_F(ChronoEngineTest, SelectingAnUnknownIdentifierLeavesNoTimerActive) {
    LONG id = AddPage(TimerKind::Chronometer);
    engine_->Select(99);
    EXPECT_FALSE(engine_->Get(id)->IsActive());
    EXPECT_TRUE(engine_->Current().IsEmpty());
}

TEST_F(ChronoEngineTest, DestructionLetsGoOfTheHost) {
    LONG before = References(host_);
    AddPage(TimerKind::Chronometer);
    AddPage(TimerKind::Clock);
    // Two timers with six interfaces each. Both sets must be released when the engine goes, or the
    // count would not return to its starting value.
    EXPECT_EQ(References(host_), before + 12);
    engine_.Reset();
    EXPECT_EQ(References(host_), before);
    Log();
}

TEST_F(ChronoEngineTest, TimersAreEnumeratedInIdentifierOrder) {
    for (TimerKind kind : {TimerKind::Clock, TimerKind::Chronometer, TimerKind::CountDown}) {
        Create(kind);
    }
    InterfacePtr<IEnumerator> timers = engine_->Timers();
    std::vector<TimerKind> kinds;
    while (timers->MoveNext()) {
        kinds.push_back(ClassCast<ChronoBase>(timers->Current())->GetKind());
    }
    EXPECT_EQ(kinds, (std::vector<TimerKind>{TimerKind::Clock, TimerKind::Chronometer,
                                             TimerKind::CountDown}));
}

// InitDisplay opens the editor of a new count-down with the cursor on the seconds units, so key 3
// means three seconds. The first ToggleEdit closes the editor and keeps that duration.
TEST_F(ChronoEngineTest, NewCountDownOpensInItsEditorAndTogglesOutOfIt) {
    AddPage(TimerKind::CountDown);
    EXPECT_EQ(Log({"Digits"}), (Lines{"Digits 00 00 00", "Digits 00 0[0] 00"}));
    EXPECT_EQ(engine_->Current()->GetKind(), TimerKind::CountDownEditing);
    engine_->Key(3);
    engine_->ToggleEdit();
    EXPECT_EQ(engine_->Current()->GetKind(), TimerKind::CountDown);
    EXPECT_EQ(engine_->Current()->GetTime(), Time(3'000));
    engine_->StartPause();
    Advance(1'000);
    EXPECT_EQ(engine_->Current()->GetTime(), Time(2'000));
    Log();
    engine_->ToggleEdit();
    EXPECT_EQ(engine_->Current()->GetKind(), TimerKind::CountDownEditing);
    // The last three lines are what EnterEdit sends by itself; the first two come from the stop
    // and reset that ToggleEdit makes before it. The digits show the full 3 s again, not the 2 s
    // that were left.
    EXPECT_EQ(Log({"Stop", "Digits"}),
              (Lines{"Stop", "Digits 00 03 00", "Stop", "Digits 00 03 00", "Digits 00 0[3] 00"}))
        << "a running count-down is stopped and reset before the editor opens";
}

// A forced reset goes from running to cleared in one step, so the digits go straight to zero and
// 00 01 00 is not shown.
TEST_F(ChronoEngineTest, ToggleEditOnAChronometerOnlyStopsAndResetsIt) {
    AddPage(TimerKind::Chronometer);
    engine_->StartPause();
    Advance(1'000);
    Log();
    engine_->ToggleEdit();
    Lines expected{"Stop", "Digits 00 00 00"};
    expected.insert(expected.end(), chronometerCleared.begin(), chronometerCleared.end());
    EXPECT_EQ(Log(), expected);
}

TEST_F(ChronoEngineTest, NewClockRunsAtOnce) {
    SetTimeOfDay(9, 41, 7, 300);
    AddPage(TimerKind::Clock);
    Lines log = Log();
    // The lines checked are counted back from the end, so the size has to be asserted before the
    // iterators are formed.
    ASSERT_GE(log.size(), 11u);
    EXPECT_EQ(Lines(log.end() - 10, log.end() - 8), (Lines{"Start 200", "Digits 09 41 07"}));
}

// The count-down has identifier 2 and the clock 3. At the first tick neither is due; 1000 ms later
// both are, the count-down after its 1 s and the clock's alarm at 6:00:00.500. The last tick shows
// that each is raised once.
TEST_F(ChronoEngineTest, TickServesCountDownsAndClocksInIdentifierOrder) {
    AddPage(TimerKind::CountDown);
    engine_->Key(1);
    engine_->Key(EditKey::Confirm);
    ClassCast<CountDown>(engine_->Current())->SetAlarmCode(10);
    engine_->StartPause();

    SetTimeOfDay(6, 0, 0);
    // Created without Select, so the count-down stays current. The tick must reach the clock all
    // the same.
    LONG clock = Create(TimerKind::Clock);
    InterfacePtr<ArrayList> alarms = ArrayListImpl::Create();
    InterfacePtr<Alarm> alarm = MakeObject<Alarm>();
    alarm->SetTime(Time(6, 0, 0, 500));
    alarm->SetCode(20);
    alarms->Add(alarm);
    ClassCast<SimpleWatch>(engine_->Get(clock))->SetAlarms(alarms);
    Create(TimerKind::Chronometer);
    Log();

    engine_->Tick();
    EXPECT_EQ(Log({"Raise"}), Lines{});
    Advance(1'000);
    engine_->Tick();
    EXPECT_EQ(Log({"Raise"}), (Lines{"Raise 10 none", "Raise 20 "}));
    engine_->Tick();
    EXPECT_EQ(Log({"Raise"}), Lines{});
}

// The tick and Start all walk the engine's timers in order; a removed timer leaves that walk
// with the table, and one made later joins it.
TEST_F(ChronoEngineTest, RemovedTimersAreNeitherTickedNorStartedTogether) {
    // AddPage selects the new timer, so the keys and Current() below reach that one. Confirm has
    // to come before StartPause, which is ignored while the editor is open.
    auto runningCountDown = [&](LONG code) {
        LONG id = AddPage(TimerKind::CountDown);
        engine_->Key(1);
        engine_->Key(EditKey::Confirm);
        ClassCast<CountDown>(engine_->Current())->SetAlarmCode(code);
        engine_->StartPause();
        return id;
    };
    LONG first = runningCountDown(10);
    runningCountDown(20);
    LONG stopped = Create(TimerKind::Chronometer);
    EXPECT_TRUE(engine_->CanStartAll());
    engine_->Remove(first);
    engine_->Remove(stopped);
    EXPECT_FALSE(engine_->CanStartAll()) << "the only timer Start all could start is gone";
    runningCountDown(30);
    Log();
    Advance(1'000);
    engine_->Tick();
    // The three count-downs were each set to 1 s, so the removed one would have been due as well.
    // The one made after the removal comes last.
    EXPECT_EQ(Log({"Raise"}), (Lines{"Raise 20 none", "Raise 30 none"}));
}

// Both count-downs have a duration of zero and are due at the same tick. The first is removed from
// inside its own alarm call, and the second before the walk gets to it, so the walk must not rely
// on a table that stays unchanged.
TEST_F(ChronoEngineTest, HostMayCloseTimersWhileAnAlarmIsRaised) {
    LONG first = AddPage(TimerKind::CountDown);
    // Closes the editor that InitDisplay opened. The second count-down was never shown, so it can
    // be started directly.
    engine_->ToggleEdit();
    engine_->StartPause();
    LONG second = Create(TimerKind::CountDown);
    engine_->Get(second)->StartPause();
    host_->onRaise = [&] {
        engine_->Remove(first);
        engine_->Remove(second);
    };
    Log();
    engine_->Tick();
    // The handler refers to local variables of this test and must not outlive them.
    host_->onRaise = nullptr;
    EXPECT_EQ(Log({"Raise"}), (Lines{"Raise 0 none"})) << "the second was disposed first";
    EXPECT_TRUE(engine_->Get(first).IsEmpty());
    EXPECT_TRUE(engine_->Get(second).IsEmpty());
}

} // namespace
