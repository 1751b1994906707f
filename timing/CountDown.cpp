/*
 * Derives the remaining time from the elapsed time of ChronoBase and a stored duration. The
 * editing flag switches the object between the count-down and the digit editor: while it is set,
 * keys go to the editor and start and stop commands are dropped. CheckExpiry ends a run that has
 * used up its duration.
 */
#include "timing/CountDown.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(CountDown, ChronoBase, "ED1BC5BB-AB66-445F-87E4-529A2D05A8A8")

CountDown::CountDown(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                     IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter)
    : ChronoBase(hostTimer, counterLabel, button, menu, splitList, alarmPresenter) {}

TimerKind CountDown::GetKind() {
    return editing_ ? TimerKind::CountDownEditing : TimerKind::CountDown;
}

ChronoState CountDown::GetState() {
    return editing_ ? ChronoState::Cleared : RunState();
}

// With a duration of 60000 ms, 59990 ms elapsed gives 10 ms, and 60000 ms or more gives zero.
// Reading zero in an active run also refreshes the commands, so this getter has a side effect.
Time CountDown::GetTime() {
    Time elapsed = Elapsed();
    if (elapsed < duration_) {
        return duration_ - elapsed;
    }
    if (RunState() == ChronoState::Running && IsActive()) {
        ShowExpiredCommands();
    }
    return Time();
}

// The shown count-down offers "Start" / "Reset" as soon as it reads zero; the real stop
// follows at the next CheckExpiry.
void CountDown::ShowExpiredCommands() {
    SetRunState(ChronoState::Stopped);
    UpdateCommands();
    // Without this, CheckExpiry would return early and raise no alarm.
    SetRunState(ChronoState::Running);
}

DisplayDigits CountDown::GetDigits() {
    return editing_ ? editor_.Digits() : ChronoBase::GetDigits();
}

void CountDown::StartPause() {
    if (!editing_) {
        ChronoBase::StartPause();
    }
}

void CountDown::StopReset(Force force) {
    if (!editing_) {
        ChronoBase::StopReset(force);
    }
}

void CountDown::Key(LONG code) {
    if (!editing_) {
        return;
    }
    if (code == EditKey::Confirm) {
        LeaveEdit();
        UpdateCommands();
        return;
    }
    editor_.Key(code);
    ShowDigits();
}

// Each run raises at most one alarm.
ChronoState CountDown::DoStart(ChronoState state) {
    alarmRaised_ = false;
    return ChronoBase::DoStart(state);
}

String CountDown::GetAlarmText() {
    return alarmText_;
}

void CountDown::SetAlarmText(const String& text) {
    alarmText_ = text;
}

BYTE CountDown::GetAlarmCode() {
    return alarmCode_;
}

void CountDown::SetAlarmCode(BYTE code) {
    alarmCode_ = code;
}

// The reset comes before the flag, since StopReset does nothing while editing_ is set.
void CountDown::EnterEdit() {
    StopReset(Force::Yes);
    editing_ = true;
    editor_.Begin(duration_);
    ShowDigits();
}

void CountDown::LeaveEdit() {
    SetRunState(ChronoState::Cleared);
    editing_ = false;
    duration_ = editor_.Finish();
    ShowDigits();
}

// Passing through the editor also drops what is below a hundredth: 3723456 ms, or 1:02:03.456, is
// stored as 123450 ms.
void CountDown::SetDuration(Time duration) {
    editor_.Begin(duration);
    LeaveEdit();
}

void CountDown::CheckExpiry() {
    if (alarmRaised_ || RunState() != ChronoState::Running || Elapsed() < duration_) {
        return;
    }
    StopReset(Force::No);
    // Set before the alarm is raised, so that a check made during that call returns at once.
    alarmRaised_ = true;
    RaiseAlarm(alarmCode_, String::Copy(alarmText_));
}
