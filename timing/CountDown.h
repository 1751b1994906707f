// A timer that counts a set duration down to zero and raises one alarm per run when it runs
// out. Its duration is keyed in digit by digit; while that editor is open the count-down
// reports kind 3 and state Cleared and refuses the start and stop commands.
#pragma once

#include "timing/ChronoBase.h"
#include "timing/DurationEditor.h"

class CountDown : public ChronoBase {
    PACELOT_OBJECT(CountDown)
public:
    CountDown(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button, IGuiMenu* menu,
              IGuiSplitList* splitList, IGuiAlarm* alarmPresenter);

    TimerKind GetKind() override;
    ChronoState GetState() override;
    // The remaining time, never below zero.
    Time GetTime() override;
    DisplayDigits GetDigits() override;
    void StartPause() override;
    void StopReset(Force force) override;
    // The duration editor's keys (timing/DurationEditor.h); ignored outside editing.
    void Key(LONG code) override;
    ChronoState DoStart(ChronoState state) override;

    virtual String GetAlarmText();
    virtual void SetAlarmText(const String& text);
    virtual BYTE GetAlarmCode();
    virtual void SetAlarmCode(BYTE code);

    bool IsEditing() const noexcept { return editing_; }
    Time GetDuration() const noexcept { return duration_; }
    // Closes the editor, if open, on this duration: the count-down is then Cleared, as after
    // LeaveEdit. Hours are dropped, as the editor drops them.
    void SetDuration(Time duration);
    // Stops and resets the count-down and opens the editor on its duration.
    void EnterEdit();
    // Takes the duration keyed in; the count-down is then Cleared.
    void LeaveEdit();
    // Once a second: a run that has reached zero stops and raises its alarm.
    void CheckExpiry();
    void OnEngineTick() override { CheckExpiry(); }

private:
    void ShowExpiredCommands();

    bool alarmRaised_ = false;
    bool editing_ = false;
    Time duration_;
    DurationEditor editor_;
    String alarmText_ = u"none";
    BYTE alarmCode_ = 0;
};
