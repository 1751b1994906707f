/*
 * Counts up: the time shown is the elapsed time of ChronoBase unchanged, so it holds still while
 * paused or stopped and reads zero when cleared.
 */
#include "timing/Chronometer.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(Chronometer, ChronoBase, "DE7056B6-3C5E-442C-BD7C-1C1712C1E3ED")

Chronometer::Chronometer(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                         IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter)
    : ChronoBase(hostTimer, counterLabel, button, menu, splitList, alarmPresenter) {}

TimerKind Chronometer::GetKind() {
    return TimerKind::Chronometer;
}

Time Chronometer::GetTime() {
    return Elapsed();
}
