/*
 * Shows the wall clock and raises alarms from a list, reading the time anew instead of measuring a
 * run. CheckAlarms compares the present time with lastCheck_ to notice a new day, and the fired
 * flag of each alarm keeps it from going off twice in a day. SetAlarms prepares those flags for a
 * new list.
 */
#include "timing/SimpleWatch.h"

#include "collections/ArrayListImpl.h"
#include "runtime/TypeRegistry.h"
#include "timing/Alarm.h"

PACELOT_DEFINE_CLASS(SimpleWatch, ChronoBase, "5B91C3B8-DEB4-43CD-A6AA-C16F92A53308")

SimpleWatch::SimpleWatch(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                         IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter)
    : ChronoBase(hostTimer, counterLabel, button, menu, splitList, alarmPresenter, tickPeriod),
      alarms_(ArrayListImpl::Create()) {}

TimerKind SimpleWatch::GetKind() {
    return TimerKind::Clock;
}

Time SimpleWatch::GetTime() {
    return Time::Now();
}

DisplayDigits SimpleWatch::GetDigits() {
    Time now = GetTime();
    return ThreePairs(now.GetHours() % 24, now.GetMinutes(), now.GetSeconds());
}

void SimpleWatch::StartPause() {
    SetRunState(ChronoState::Running);
    StartHostTimer();
}

void SimpleWatch::StopReset(Force) {}

// ---- Alarms

// Visits the alarms by position, so that a presenter that edits the list while an alarm is
// raised never meets a stale enumerator.
template <class Visit> void SimpleWatch::ForEachAlarm(Visit&& visit) {
    // The local reference keeps the walk on one list even if a visit replaces alarms_.
    InterfacePtr<ArrayList> alarms = alarms_;
    for (LONG index = 0; index < alarms->Count(); ++index) {
        InterfacePtr<Alarm> alarm = TryClassCast<Alarm>(alarms->Item(index));
        if (!alarm.IsEmpty()) {
            visit(*alarm);
        }
    }
}

InterfacePtr<ArrayList> SimpleWatch::GetAlarms() {
    InterfacePtr<ArrayList> copies = ArrayListImpl::Create();
    ForEachAlarm([&](Alarm& alarm) {
        InterfacePtr<Alarm> copy = MakeObject<Alarm>(alarm);
        copy->ClearFired();
        copies->Add(copy);
    });
    return copies;
}

void SimpleWatch::SetAlarms(ArrayList* alarms) {
    alarms_ = alarms != nullptr ? InterfacePtr<ArrayList>(alarms) : ArrayListImpl::Create();
    Time now = GetTime();
    ForEachAlarm([&](Alarm& alarm) {
        // A list set at 10:00 has its 09:30 alarm marked as fired, while the one for 10:30 keeps
        // the flag it came with.
        if (alarm.GetTime() <= now) {
            alarm.SetFired();
        }
    });
}

void SimpleWatch::CheckAlarms() {
    Time now = GetTime();
    // If the last check was at 23:59:59 and this one is at 00:00:00, a pending alarm for
    // 23:59:59.500 goes off here before the flags are cleared; the pass below then serves the new
    // day.
    if (lastCheck_ > now) {
        ForEachAlarm([&](Alarm& alarm) {
            if (!alarm.IsFired()) {
                GoOff(alarm);
            }
        });
        ForEachAlarm([](Alarm& alarm) { alarm.ClearFired(); });
    }
    ForEachAlarm([&](Alarm& alarm) {
        if (!alarm.IsFired() && alarm.GetTime() <= now) {
            GoOff(alarm);
        }
    });
    lastCheck_ = now;
}

void SimpleWatch::GoOff(Alarm& alarm) {
    // Marked before it is raised, so that a check made during the call does not find it pending.
    alarm.SetFired();
    RaiseAlarm(alarm.GetCode(), alarm.GetText());
}
