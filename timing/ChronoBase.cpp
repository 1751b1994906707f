/*
 * Runs a timer as a state machine over clock readings. A command picks a step by the current
 * state, the step moves the stored moments and returns the next state, and the command keeps that
 * state and redraws the counter label. Time is not accumulated: it is the difference between one
 * moment and startReference_, and nothing is counted from the host timer's ticks. The menu is told
 * separately, through UpdateCommands, which the caller runs after a command.
 */
#include "timing/ChronoBase.h"

#include "runtime/TypeRegistry.h"
#include "timing/CommandStates.h"

#include <algorithm>

PACELOT_DEFINE_CLASS(ChronoBase, Object, "AB8F7CE5-DD50-4E7B-8BF0-B0A10CE51031", IDisposable)

ChronoBase::ChronoBase(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                       IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter,
                       LONG tickPeriod)
    : hostTimer_(hostTimer), counterLabel_(counterLabel), button_(button), menu_(menu),
      splitList_(splitList), alarmPresenter_(alarmPresenter), tickPeriod_(tickPeriod) {}

// ---- The host's references

InterfacePtr<ITimer> ChronoBase::GetHostTimer() {
    return hostTimer_;
}

void ChronoBase::SetHostTimer(ITimer* hostTimer) {
    hostTimer_ = hostTimer;
}

InterfacePtr<IGuiCounterLabel> ChronoBase::GetCounterLabel() {
    return counterLabel_;
}

void ChronoBase::SetCounterLabel(IGuiCounterLabel* counterLabel) {
    counterLabel_ = counterLabel;
}

InterfacePtr<IGuiButton> ChronoBase::GetButton() {
    return button_;
}

void ChronoBase::SetButton(IGuiButton* button) {
    button_ = button;
}

InterfacePtr<IGuiMenu> ChronoBase::GetMenu() {
    return menu_;
}

void ChronoBase::SetMenu(IGuiMenu* menu) {
    menu_ = menu;
}

InterfacePtr<IGuiSplitList> ChronoBase::GetSplitList() {
    return splitList_;
}

void ChronoBase::SetSplitList(IGuiSplitList* splitList) {
    splitList_ = splitList;
}

InterfacePtr<IGuiAlarm> ChronoBase::GetAlarmPresenter() {
    return alarmPresenter_;
}

void ChronoBase::SetAlarmPresenter(IGuiAlarm* alarmPresenter) {
    alarmPresenter_ = alarmPresenter;
}

void ChronoBase::Dispose() {
    hostTimer_.Reset();
    counterLabel_.Reset();
    button_.Reset();
    menu_.Reset();
    splitList_.Reset();
    alarmPresenter_.Reset();
}

// ---- State and display

void ChronoBase::SetActive(bool active) {
    // Only the host timer depends on being shown: a running timer that is deactivated keeps its
    // state and start reference, so it goes on counting unseen.
    if (active && state_ == ChronoState::Running) {
        StartHostTimer();
    } else {
        StopHostTimer();
    }
    active_ = active;
}

bool ChronoBase::IsActive() {
    return active_;
}

ChronoState ChronoBase::GetState() {
    return state_;
}

DisplayDigits ChronoBase::GetDigits() {
    return MinutesSecondsHundredths(GetTime());
}

// With a start reference of 1000, a running timer at reading 4500 gives 3500, and one paused at
// 3000 gives 2000 however late it is asked.
Time ChronoBase::Elapsed() {
    switch (state_) {
    case ChronoState::Cleared:
    case ChronoState::Stopped:
        return stopValue_ - startReference_;
    case ChronoState::Running:
        return clock_.Read() - startReference_;
    case ChronoState::Paused:
        return pauseMoment_ - startReference_;
    default:
        return Time();
    }
}

// Each call holds its own reference, so that a host which disposes the timer while it
// handles the call does not pull the interface away under it.
void ChronoBase::ShowDigits() {
    if (!counterLabel_.IsEmpty()) {
        ShowDigits(GetDigits());
    }
}

void ChronoBase::ShowDigits(const DisplayDigits& digits) {
    if (InterfacePtr<IGuiCounterLabel> label = counterLabel_; !label.IsEmpty()) {
        label->SetDigits(digits.data());
    }
}

void ChronoBase::StartHostTimer() {
    if (InterfacePtr<ITimer> timer = hostTimer_; !timer.IsEmpty()) {
        timer->Start(tickPeriod_);
    }
}

void ChronoBase::StopHostTimer() {
    if (InterfacePtr<ITimer> timer = hostTimer_; !timer.IsEmpty()) {
        timer->Stop();
    }
}

void ChronoBase::RaiseAlarm(DWORD code, const String& text) {
    if (InterfacePtr<IGuiAlarm> presenter = alarmPresenter_; !presenter.IsEmpty()) {
        presenter->Raise(code, text);
    }
}

// ---- Commands

void ChronoBase::StartPause() {
    switch (state_) {
    case ChronoState::Cleared:
    case ChronoState::Stopped:
        // state_ changes only once the step has returned, so a host called by the step still sees
        // the old state.
        state_ = DoStart(state_);
        CollapseSplits();
        break;
    case ChronoState::Running:
        state_ = DoPause(state_);
        break;
    case ChronoState::Paused:
        state_ = DoResume(state_);
        break;
    }
    ShowDigits();
}

void ChronoBase::StopReset(Force force) {
    StopHostTimer();
    if (force == Force::Yes) {
        // A forced reset passes through DoStop first, so that the run's last split is cleared too.
        // Unforced, a running timer needs two calls to reach Cleared, and a cleared one stays as
        // it is.
        if (state_ != ChronoState::Stopped) {
            state_ = DoStop(state_);
        }
        state_ = DoReset(state_);
    } else if (state_ == ChronoState::Stopped) {
        state_ = DoReset(state_);
    } else if (state_ == ChronoState::Running || state_ == ChronoState::Paused) {
        state_ = DoStop(state_);
    }
    ShowDigits();
}

void ChronoBase::Split() {
    if (splitList_.IsEmpty() || (state_ != ChronoState::Running && state_ != ChronoState::Paused)) {
        return;
    }
    // A last split of 0 stands for "none yet in this run". A split taken while the time still
    // reads 0 leaves it at 0, so each such split, and the first one after them, opens a new
    // series of its own.
    if (lastSplit_ == Time()) {
        // The first split keeps its milliseconds while later ones are cut to hundredths: on a
        // chronometer, a first at 1234 and a next at 2567 give a split of 2560 and a delta of
        // 1326.
        lastSplit_ = GetTime();
        InterfacePtr<IGuiSplitList> list = splitList_;
        list->StartSeries(lastSplit_);
        return;
    }
    AddLaterSplit();
}

// Later splits show whole hundredths, and a delta that is positive while the time moves in
// its own direction: down for a count-down.
void ChronoBase::AddLaterSplit() {
    Time now = GetTime();
    Time split = now - Time(now.GetTotalMilliseconds() % 10);
    Time previous = lastSplit_;
    lastSplit_ = split;
    InterfacePtr<IGuiSplitList> list = splitList_;
    switch (GetKind()) {
    case TimerKind::CountDown:
        // For splits at 9000 and then 7500 the delta is 9000 - 7500 = 1500.
        list->AddSplit(split, previous - split, true);
        break;
    case TimerKind::Clock:
        list->AddSplit(split, split - previous, false);
        break;
    default:
        list->AddSplit(split, split - previous, true);
        break;
    }
}

void ChronoBase::CollapseSplits() {
    if (InterfacePtr<IGuiSplitList> list = splitList_; !list.IsEmpty()) {
        list->CollapseAll();
    }
}

void ChronoBase::Key(LONG) {}

void ChronoBase::StartFrom(ChronoState state, Time elapsed, Time lastSplit) {
    StopHostTimer();
    Time now = clock_.Restart();
    // The elapsed time becomes a start reference lying that far back: a reading of 20000 with 5000
    // elapsed gives 15000. Pause moment and stop value both take the reading, so a running, paused
    // or stopped timer yields 5000 at this moment.
    startReference_ = now - std::max(elapsed, Time());
    pauseMoment_ = now;
    stopValue_ = now;
    lastSplit_ = Time();
    switch (state) {
    case ChronoState::Running:
        lastSplit_ = lastSplit;
        // A timer that is not shown must not start the shared host timer; SetActive does so later,
        // when it finds state_ Running.
        if (active_) {
            StartHostTimer();
        }
        break;
    case ChronoState::Paused:
        lastSplit_ = lastSplit;
        break;
    case ChronoState::Stopped:
        break;
    default:
        // Any other value ends as Cleared, and the reset wipes the start reference computed above
        // so that the time reads zero.
        state = DoReset(ChronoState::Cleared);
        break;
    }
    state_ = state;
    ShowDigits();
}

void ChronoBase::UpdateCommands() {
    if (InterfacePtr<IGuiMenu> menu = menu_; !menu.IsEmpty()) {
        SendCommandStates(*menu, GetKind(), state_);
    }
}

// ---- Start all

bool ChronoBase::CanStartTogether() {
    return GetKind() == TimerKind::Chronometer &&
           (state_ == ChronoState::Cleared || state_ == ChronoState::Paused);
}

void ChronoBase::StartTogether(Time reading) {
    // Tested again because starting an earlier timer calls the host, which may have changed this
    // one since the caller asked.
    if (!CanStartTogether()) {
        return;
    }
    if (state_ == ChronoState::Paused) {
        state_ = ResumeAt(reading);
    } else {
        // DoStart is bypassed, as it would restart the clock and take a reading of its own.
        state_ = StartAt(reading);
        CollapseSplits();
    }
    ShowDigits();
}

Time ChronoBase::ReadClock() {
    return clock_.Read();
}

// ---- Steps

// Every start counts from zero: the previous run's time is discarded.
ChronoState ChronoBase::DoStart(ChronoState) {
    return StartAt(clock_.Restart());
}

ChronoState ChronoBase::StartAt(Time reading) {
    startReference_ = reading;
    StartHostTimer();
    return ChronoState::Running;
}

ChronoState ChronoBase::DoPause(ChronoState) {
    // Read before the host is called, so that the time spent in that call does not count.
    pauseMoment_ = clock_.Read();
    StopHostTimer();
    return ChronoState::Paused;
}

// The paused span is cut out of the run.
ChronoState ChronoBase::DoResume(ChronoState) {
    return ResumeAt(clock_.Read());
}

ChronoState ChronoBase::ResumeAt(Time reading) {
    // Started at 1000, paused at 4000 and resumed at 9000, the reference becomes 6000, and the
    // elapsed time is 3000 as it was at the pause.
    startReference_ += reading - pauseMoment_;
    StartHostTimer();
    return ChronoState::Running;
}

ChronoState ChronoBase::DoStop(ChronoState state) {
    if (state == ChronoState::Running) {
        stopValue_ = clock_.Read();
        lastSplit_ = Time();
    } else if (state == ChronoState::Paused) {
        // Stopping from a pause keeps the time already shown; a fresh reading would add the paused
        // span.
        stopValue_ = pauseMoment_;
        lastSplit_ = Time();
    }
    return ChronoState::Stopped;
}

ChronoState ChronoBase::DoReset(ChronoState) {
    // Both go to zero together, since Elapsed subtracts one from the other in the Cleared state.
    startReference_ = Time();
    stopValue_ = Time();
    return ChronoState::Cleared;
}
