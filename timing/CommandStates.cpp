/*
 * Keeps the menu states of a timer as constant tables and sends the rows that match its kind and
 * state. SendCommandStates sends the kind rows first and the button rows after them, chosen by
 * KindGroup and Buttons, which return views of the tables. The views outlive the call because the
 * arrays have static storage.
 */
#include "timing/CommandStates.h"

#include "timing/CommandCode.h"

#include <span>

namespace {

struct CommandState {
    DWORD code;
    bool enabled;
    bool marked;
};

// One-letter names keep the rows in columns: E fills the enabled place, M the marked place, and o
// means false in either.
constexpr bool E = true;
constexpr bool M = true;
constexpr bool o = false;

constexpr CommandState chronometerGroup[] = {
    {CommandCode::ChooseChronometer, E, M}, {CommandCode::ChooseCountDown, E, o},
    {CommandCode::ChooseClock, E, o},       {CommandCode::EditDuration, o, o},
    {CommandCode::FifthItem, o, o},
};
constexpr CommandState countDownGroup[] = {
    {CommandCode::ChooseChronometer, E, o}, {CommandCode::ChooseCountDown, E, M},
    {CommandCode::ChooseClock, E, o},       {CommandCode::EditDuration, E, o},
    {CommandCode::FifthItem, E, o},
};
// The kind choices are disabled while the duration is edited, yet the count-down keeps its mark;
// the edit command itself stays enabled.
constexpr CommandState countDownEditingGroup[] = {
    {CommandCode::ChooseChronometer, o, o}, {CommandCode::ChooseCountDown, o, M},
    {CommandCode::ChooseClock, o, o},       {CommandCode::EditDuration, E, M},
    {CommandCode::FifthItem, o, o},
};
constexpr CommandState clockGroup[] = {
    {CommandCode::ChooseChronometer, E, o}, {CommandCode::ChooseCountDown, E, o},
    {CommandCode::ChooseClock, E, M},       {CommandCode::EditDuration, o, o},
    {CommandCode::FifthItem, E, o},
};

// The editor and the clock take no button commands; the clock still takes splits.
constexpr CommandState editingButtons[] = {
    {CommandCode::Start, o, o}, {CommandCode::Stop, o, o}, {CommandCode::Split, o, o}};
constexpr CommandState clockButtons[] = {
    {CommandCode::Start, o, o}, {CommandCode::Stop, o, o}, {CommandCode::Split, E, o}};
constexpr CommandState clearedButtons[] = {
    {CommandCode::Start, E, o}, {CommandCode::Stop, E, o}, {CommandCode::Split, E, o}};
// The code sent also selects the button's caption, so Reset here takes the place that Stop has in
// the other button tables.
constexpr CommandState stoppedButtons[] = {
    {CommandCode::Start, E, o}, {CommandCode::Reset, E, o}, {CommandCode::Split, E, o}};
constexpr CommandState runningButtons[] = {
    {CommandCode::Pause, E, o}, {CommandCode::Stop, E, o}, {CommandCode::Split, E, o}};
constexpr CommandState pausedButtons[] = {
    {CommandCode::Resume, E, o}, {CommandCode::Stop, E, o}, {CommandCode::Split, E, o}};

std::span<const CommandState> KindGroup(TimerKind kind) {
    switch (kind) {
    case TimerKind::Chronometer:
        return chronometerGroup;
    case TimerKind::CountDown:
        return countDownGroup;
    case TimerKind::CountDownEditing:
        return countDownEditingGroup;
    case TimerKind::Clock:
        return clockGroup;
    default:
        return {};
    }
}

// The kind is tested before the state: a clock is put in state Running and would otherwise be
// offered Pause, and an open editor reports Cleared and would be offered Start.
std::span<const CommandState> Buttons(TimerKind kind, ChronoState state) {
    if (kind == TimerKind::CountDownEditing) {
        return editingButtons;
    }
    if (kind == TimerKind::Clock) {
        return clockButtons;
    }
    switch (state) {
    case ChronoState::Cleared:
        return clearedButtons;
    case ChronoState::Stopped:
        return stoppedButtons;
    case ChronoState::Running:
        return runningButtons;
    case ChronoState::Paused:
        return pausedButtons;
    // An unknown state gives an empty span, so Send has no button rows to pass on.
    default:
        return {};
    }
}

void Send(IGuiMenu& menu, std::span<const CommandState> rows) {
    for (const CommandState& row : rows) {
        menu.SetCommandState(row.code, row.enabled, row.marked);
    }
}

} // namespace

void SendCommandStates(IGuiMenu& menu, TimerKind kind, ChronoState state) {
    Send(menu, KindGroup(kind));
    Send(menu, Buttons(kind, state));
}
