// The abstract base of the timer kinds: the timer's clock, its references to the six GUI
// interfaces, the run state machine with its five steps, the splits and the command states
// pushed to the menu. A kind supplies its kind number, its time and, where it differs, its
// own digits and command handling.
//
// Every interface reference may be empty; the calls that would go to it are then skipped.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "runtime/Object.h"
#include "timing/ChronoState.h"
#include "timing/DisplayDigits.h"
#include "timing/IGuiAlarm.h"
#include "timing/IGuiButton.h"
#include "timing/IGuiCounterLabel.h"
#include "timing/IGuiMenu.h"
#include "timing/IGuiSplitList.h"
#include "timing/ITimer.h"
#include "timing/Timer.h"

// Whether StopReset always ends in Cleared, or takes one step (stop, then reset on the next).
enum class Force { No, Yes };

class ChronoBase : public Object, public virtual IDisposable {
    PACELOT_OBJECT(ChronoBase)
public:
    // The host's references, each replaceable: the setter takes the new one and releases the
    // old one.
    virtual InterfacePtr<ITimer> GetHostTimer();
    virtual void SetHostTimer(ITimer* hostTimer);
    virtual InterfacePtr<IGuiCounterLabel> GetCounterLabel();
    virtual void SetCounterLabel(IGuiCounterLabel* counterLabel);
    virtual InterfacePtr<IGuiButton> GetButton();
    virtual void SetButton(IGuiButton* button);
    virtual InterfacePtr<IGuiMenu> GetMenu();
    virtual void SetMenu(IGuiMenu* menu);
    virtual InterfacePtr<IGuiSplitList> GetSplitList();
    virtual void SetSplitList(IGuiSplitList* splitList);
    virtual InterfacePtr<IGuiAlarm> GetAlarmPresenter();
    virtual void SetAlarmPresenter(IGuiAlarm* alarmPresenter);

    // The shared host timer runs only while the shown timer runs.
    virtual void SetActive(bool active);
    virtual bool IsActive();
    virtual TimerKind GetKind() = 0;
    virtual ChronoState GetState();
    // The time the timer shows.
    virtual Time GetTime() = 0;
    virtual DisplayDigits GetDigits();

    // The commands; each ends with the counter label showing the digits of the new state.
    virtual void StartPause();
    virtual void StopReset(Force force);
    virtual void Split();
    virtual void Key(LONG code);
    virtual void UpdateCommands();
    // Puts the timer in state with the time it had: running on from elapsed, or paused or
    // stopped at elapsed (a negative elapsed counts as zero; Cleared ignores it). lastSplit is
    // the time of the run's last split, 0 when it has none, so that a running or paused timer
    // goes on with the same series. Nothing is told to the split list or the menu.
    virtual void StartFrom(ChronoState state, Time elapsed, Time lastSplit = Time());

    // Start all: whether it starts this timer (a cleared chronometer) or resumes it (a paused
    // one); other kinds and states are left alone.
    virtual bool CanStartTogether();
    // Starts or resumes the timer as StartPause would, from a reading of the clock that the
    // caller took once for every timer it starts together (ReadClock of any timer).
    virtual void StartTogether(Time reading);
    // A reading of the clock source that every timer's start reference is taken from.
    Time ReadClock();
    // The engine's look at every timer once a second: a count-down checks whether it ran
    // out, a clock its alarms; a chronometer has nothing to do. Dispatched by the timer's
    // own class, so that a count-down being edited is still a count-down.
    virtual void OnEngineTick() {}

    // The steps: each receives the current state and returns the new one.
    virtual ChronoState DoStart(ChronoState state);
    virtual ChronoState DoPause(ChronoState state);
    virtual ChronoState DoResume(ChronoState state);
    virtual ChronoState DoStop(ChronoState state);
    virtual ChronoState DoReset(ChronoState state);

    // Lets go of the six interfaces; the timer goes on working without them.
    void Dispose() override;

    // Shows GetDigits, or the given digits, on the counter label.
    void ShowDigits();
    void ShowDigits(const DisplayDigits& digits);

protected:
    static constexpr LONG defaultTickPeriod = 40; // 25 refreshes a second

    ChronoBase(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
               IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter,
               LONG tickPeriod = defaultTickPeriod);

    ChronoState RunState() const noexcept { return state_; }
    void SetRunState(ChronoState state) noexcept { state_ = state; }
    // Stop value, running or paused time, each less the start reference.
    Time Elapsed();
    void StartHostTimer();
    void StopHostTimer();
    // Hands the alarm to the presenter, if there is one.
    void RaiseAlarm(DWORD code, const String& text);

private:
    void AddLaterSplit();
    // The steps of a start and a resume, at a given reading of the clock.
    ChronoState StartAt(Time reading);
    ChronoState ResumeAt(Time reading);
    void CollapseSplits();

    InterfacePtr<ITimer> hostTimer_;
    InterfacePtr<IGuiCounterLabel> counterLabel_;
    InterfacePtr<IGuiButton> button_;
    InterfacePtr<IGuiMenu> menu_;
    InterfacePtr<IGuiSplitList> splitList_;
    InterfacePtr<IGuiAlarm> alarmPresenter_;
    ChronoState state_ = ChronoState::Cleared;
    bool active_ = false;
    Time lastSplit_; // 0: the run has no split yet
    LONG tickPeriod_;
    Timer clock_{TimerMode::TickCounter};
    Time startReference_; // the clock reading that counts as zero elapsed time
    Time pauseMoment_;
    Time stopValue_;
};
