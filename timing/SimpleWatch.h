// A clock showing the local time of day (hours, minutes, seconds) and checking its daily
// alarms once a second. It runs from its first display for as long as it exists: it never
// stops, pauses or resets.
#pragma once

#include "collections/ArrayList.h"
#include "timing/ChronoBase.h"

class Alarm;

class SimpleWatch : public ChronoBase {
    PACELOT_OBJECT(SimpleWatch)
public:
    static constexpr LONG tickPeriod = 200;

    SimpleWatch(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter);

    TimerKind GetKind() override;
    Time GetTime() override; // the local time of day
    DisplayDigits GetDigits() override;
    void StartPause() override;
    void StopReset(Force force) override;

    // A new list of armed copies of the clock's alarms, in order.
    InterfacePtr<ArrayList> GetAlarms();
    // Keeps the list (null: no alarms); alarms whose time of day is already past go off
    // first tomorrow. Items that are not alarms are left alone by the clock.
    void SetAlarms(ArrayList* alarms);
    // The daily check: every alarm goes off once a day, at the first check at or after its
    // time; when the time of day goes back (the day turned, or the clock was set back) the
    // pending alarms go off and then all are re-armed.
    void CheckAlarms();
    void OnEngineTick() override { CheckAlarms(); }

private:
    void GoOff(Alarm& alarm);
    template <class Visit> void ForEachAlarm(Visit&& visit);

    InterfacePtr<ArrayList> alarms_;
    // Each clock keeps its own, so that every clock sees the day turn.
    Time lastCheck_;
};
