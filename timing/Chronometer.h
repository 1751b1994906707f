// A stopwatch counting up from zero: minutes, seconds and hundredths of the elapsed time.
#pragma once

#include "timing/ChronoBase.h"

class Chronometer : public ChronoBase {
    PACELOT_OBJECT(Chronometer)
public:
    Chronometer(ITimer* hostTimer, IGuiCounterLabel* counterLabel, IGuiButton* button,
                IGuiMenu* menu, IGuiSplitList* splitList, IGuiAlarm* alarmPresenter);

    TimerKind GetKind() override;
    // The elapsed time: 0 after a reset, frozen while stopped or paused.
    Time GetTime() override;
};
