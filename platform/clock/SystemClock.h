// The system's clocks: CLOCK_MONOTONIC for ticks, the wall clock in the local time zone and in UTC.
#pragma once

#include "platform/clock/Clock.h"

namespace platform::clock {

class SystemClock : public ClockSource {
public:
    ULONGLONG Ticks() override;
    SYSTEMTIME LocalTime() override;
    SYSTEMTIME UniversalTime() override;
    void Wait(ULONGLONG ms) override;
};

} // namespace platform::clock
