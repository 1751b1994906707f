// Owns every timer of the application, one per tab, each known by an identifier that is never
// reused, and routes the user's commands to the timer of the current tab. Nothing here
// touches a window: the timers talk to the host through the six GUI interfaces.
#pragma once

#include "collections/CollectionInterfaces.h"
#include "collections/DictionaryInterfaces.h"
#include "timing/ChronoBase.h"

#include <vector>

class ChronoEngine : public Object {
    PACELOT_OBJECT(ChronoEngine)
public:
    ChronoEngine();
    ~ChronoEngine() override;

    // The commands go to the current timer and do nothing when there is none.
    virtual void StartPause();
    virtual void StopReset();
    virtual void Split();
    virtual void Key(LONG code);
    // Opens or closes a count-down's duration editor; any other timer is only stopped and
    // reset.
    virtual void ToggleEdit();

    // The commands to the timer with that identifier, current or not, as its own page gives
    // them. The menu shows the current timer only, and the shared host timer keeps serving
    // the current timer: a command to another timer hands it back. An identifier without a
    // timer does nothing.
    virtual void StartPauseTimer(LONG id);
    virtual void StopResetTimer(LONG id);
    virtual void SplitTimer(LONG id);
    // Start all: every cleared chronometer starts and every paused one resumes, all from one
    // reading of the clock, so that their times are equal to the millisecond; running and
    // stopped ones are left alone. The current timer's commands and Start all's follow.
    virtual void StartAll();
    // Whether Start all would start or resume any timer.
    virtual bool CanStartAll();
    // Sends Start all's state (CommandCode::StartAll, enabled when it can start any timer)
    // to the current timer's menu; nothing without a current timer.
    virtual void UpdateStartAll();

    // Kind 1 chronometer, 2 count-down, 4 clock: returns the new identifier; any other kind
    // returns -1, and its identifier is lost. The new timer is neither current nor active.
    virtual LONG CreateTimer(LONG kind, ITimer* hostTimer, IGuiCounterLabel* counterLabel,
                             IGuiButton* button, IGuiMenu* menu, IGuiSplitList* splitList,
                             IGuiAlarm* alarmPresenter);
    // The first display of a new timer.
    virtual void InitDisplay(LONG id);
    // Puts a timer back in a state it had (ChronoBase::StartFrom); the current timer's
    // commands follow. An identifier without a timer does nothing.
    virtual void StartFrom(LONG id, ChronoState state, Time elapsed, Time lastSplit);
    // Disposes the timer and drops it; the host selects another one first.
    virtual void Remove(LONG id);
    virtual LONG CurrentId();
    // An identifier without a timer leaves no timer current.
    virtual void Select(LONG id);
    virtual InterfacePtr<ChronoBase> Current();
    virtual InterfacePtr<ChronoBase> Get(LONG id);
    // The timers in ascending identifier order.
    virtual InterfacePtr<IEnumerator> Timers();
    // The once-a-second service: count-downs check their expiry, clocks their alarms.
    virtual void Tick();

private:
    static constexpr LONG noTimer = 0;

    // Runs a command on a timer; see StartPauseTimer.
    template <class Command> void CommandTimer(LONG id, Command command);
    // Gives the shared host timer back to the current timer after another one used it.
    void RestoreHostTimer(ChronoBase& commanded);

    InterfacePtr<ChronoBase> MakeTimer(TimerKind kind, ITimer* hostTimer,
                                       IGuiCounterLabel* counterLabel, IGuiButton* button,
                                       IGuiMenu* menu, IGuiSplitList* splitList,
                                       IGuiAlarm* alarmPresenter);

    // Every timer, in ascending identifier order, held apart from the table so that a host
    // which adds or removes timers while one of them is served does not disturb the walk.
    std::vector<InterfacePtr<ChronoBase>> Snapshot() const;

    InterfacePtr<IDictionary> timers_;
    // The same timers in identifier order, already of their class: the walks over all of
    // them (the tick, Start all) need no enumerator and no cast per timer.
    std::vector<InterfacePtr<ChronoBase>> inOrder_;
    LONG currentId_ = noTimer;
    LONG lastId_ = 1; // the first timer gets 2
};
