// The clock source of one timer. Only differences of two readings of the same Timer carry
// meaning; the origin of a reading is the clock's own.
#pragma once

#include "timing/Time.h"
#include "timing/TimerMode.h"

class Timer {
public:
    // A mode outside 1 to 4 throws ArgumentException.
    explicit Timer(TimerMode timerMode);

    TimerMode GetMode() const noexcept { return mode_; }
    // Begins a new measurement and returns the reading that is its origin.
    Time Restart();
    Time Read();

private:
    Time ReadCombined();
    [[noreturn]] static void ThrowBadMode();

    TimerMode mode_;
    // The combined mode's state since the last Restart.
    Time localBase_;
    Time tickBase_;
    Time correction_; // never negative
};
