/*
 * Checks the command lines that UpdateCommands sends for each kind of timer and, for the
 * chronometer, each state. A table row holds a function that brings a new timer into the wanted
 * state and the lines expected from it. The test builds the timer, drops the lines logged on the
 * way and compares those of a single UpdateCommands call, order included.
 */
#include "timing/Chronometer.h"
#include "timing/CountDown.h"
#include "timing/SimpleWatch.h"

#include "tests/timing/TimingFixture.h"

#include <functional>

namespace {

struct CommandCase {
    const char* label;
    // A function and not a finished timer, because the table is initialized before any test runs
    // and the timer needs the fixture of the running test.
    std::function<InterfacePtr<ChronoBase>(TimingTest&)> build;
    Lines expected;
};

// The kind group first, then the first button, the second button and the split command.
const Lines chronometerGroup{"Command 02010101 E M", "Command 02010201 E -", "Command 02010401 E -",
                             "Command 02020801 - -", "Command 02021001 - -"};
// Holds for a count-down outside its editor. While editing, the kind group changes as well, so
// that row spells out its eight lines.
const Lines countDownGroup{"Command 02010101 E -", "Command 02010201 E M", "Command 02010401 E -",
                           "Command 02020801 E -", "Command 02021001 E -"};

// The group is taken by value, so the shared constant stays as it is for the next row. Both groups
// must be defined above the table, which reads them while it is being initialized.
Lines Join(Lines group, const Lines& buttons) {
    group.insert(group.end(), buttons.begin(), buttons.end());
    return group;
}

class CommandStatesTest : public TimingTest, public testing::WithParamInterface<CommandCase> {};

// Has the signature of a row's builder, so Fresh<CountDown> can stand in the table without a
// lambda.
template <class Kind> InterfacePtr<ChronoBase> Fresh(TimingTest& test) {
    return test.Make<Kind>();
}

// The start presses come before the stop presses: (1, 0) is running, (2, 0) paused and (1, 1)
// stopped.
InterfacePtr<ChronoBase> AfterPresses(TimingTest& test, int startPresses, int stopPresses) {
    InterfacePtr<ChronoBase> timer = Fresh<Chronometer>(test);
    for (int press = 0; press < startPresses; ++press) {
        timer->StartPause();
    }
    for (int press = 0; press < stopPresses; ++press) {
        timer->StopReset(Force::No);
    }
    return timer;
}

// The first button's code ends in 01 when cleared or stopped, 02 when running and 03 when paused.
// The second button's code ends in 02 only in the stopped row, where the next press clears the
// time.
const CommandCase commandCases[] = {
    {"chronometer_cleared", [](TimingTest& t) { return AfterPresses(t, 0, 0); },
     Join(chronometerGroup,
          {"Command 02020101 E -", "Command 02020201 E -", "Command 02020401 E -"})},
    {"chronometer_running", [](TimingTest& t) { return AfterPresses(t, 1, 0); },
     Join(chronometerGroup,
          {"Command 02020102 E -", "Command 02020201 E -", "Command 02020401 E -"})},
    {"chronometer_paused", [](TimingTest& t) { return AfterPresses(t, 2, 0); },
     Join(chronometerGroup,
          {"Command 02020103 E -", "Command 02020201 E -", "Command 02020401 E -"})},
    {"chronometer_stopped", [](TimingTest& t) { return AfterPresses(t, 1, 1); },
     Join(chronometerGroup,
          {"Command 02020101 E -", "Command 02020202 E -", "Command 02020401 E -"})},
    {"count_down_cleared", Fresh<CountDown>,
     Join(countDownGroup,
          {"Command 02020101 E -", "Command 02020201 E -", "Command 02020401 E -"})},
    {"count_down_editing",
     [](TimingTest& t) {
         InterfacePtr<ChronoBase> timer = Fresh<CountDown>(t);
         ClassCast<CountDown>(timer)->EnterEdit();
         return timer;
     },
     {"Command 02010101 - -", "Command 02010201 - M", "Command 02010401 - -",
      "Command 02020801 E M", "Command 02021001 - -", "Command 02020101 - -",
      "Command 02020201 - -", "Command 02020401 - -"}},
    {"clock",
     [](TimingTest& t) {
         InterfacePtr<ChronoBase> timer = Fresh<SimpleWatch>(t);
         timer->StartPause();
         return timer;
     },
     {"Command 02010101 E -", "Command 02010201 E -", "Command 02010401 E M",
      "Command 02020801 - -", "Command 02021001 E -", "Command 02020101 - -",
      "Command 02020201 - -", "Command 02020401 E -"}},
};

TEST_P(CommandStatesTest, FollowTheKindAndTheState) {
    InterfacePtr<ChronoBase> timer = GetParam().build(*this);
    // The presses made while building have logged lines of their own, which would spoil the exact
    // comparison.
    Log();
    timer->UpdateCommands();
    EXPECT_EQ(Log(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandStatesTest, testing::ValuesIn(commandCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
