// The tick counter, the local clock and the universal clock. All read one replaceable source
// of time: the system's clocks normally, a VirtualClock that tests and the simulator advance by
// hand.
#pragma once

#include "platform/WinTypes.h"

// Milliseconds of the source's tick counter; the 32-bit form wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
void GetLocalTime(SYSTEMTIME* time);
// The same moment in universal time (UTC).
void GetSystemTime(SYSTEMTIME* time);
// Waits that long on the current source: the system clock sleeps, a virtual clock moves on at
// once, so that a bounded wait costs a test no real time.
void Sleep(DWORD milliseconds);

namespace platform::clock {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual ULONGLONG Ticks() = 0; // milliseconds, monotonic
    virtual SYSTEMTIME LocalTime() = 0;
    virtual SYSTEMTIME UniversalTime() = 0;
    virtual void Wait(ULONGLONG ms) = 0;
};

// A clock that moves only when told. It starts at tick 0 on Monday 2026-01-05 08:00:00.000
// local time, with the local time zone at UTC until SetUtcOffset says otherwise.
class VirtualClock : public ClockSource {
public:
    VirtualClock();
    ULONGLONG Ticks() override;
    SYSTEMTIME LocalTime() override;
    SYSTEMTIME UniversalTime() override;
    // Advances by ms.
    void Wait(ULONGLONG ms) override;
    // Moves the tick counter and the local clock together; days turn at midnight.
    void Advance(ULONGLONG ms);
    // The tick counter alone, for example just below 2^32 to see the 32-bit counter wrap.
    void SetTicks(ULONGLONG ticks);
    // The local clock alone (set back, or across midnight). Fields out of range are carried
    // into the next larger field, and the day of the week is computed from the date.
    void SetLocalTime(const SYSTEMTIME& time);
    // Local time minus UTC, in minutes (60 for Paris in winter); the local clock stays put.
    void SetUtcOffset(LONG minutes);

private:
    ULONGLONG ticks_;
    LONGLONG localMs_; // milliseconds since 1970-01-01 00:00 local time
    LONG utcOffsetMinutes_;
};

// Makes source the clock of the process; nullptr goes back to the system clock. The caller
// keeps ownership and uninstalls the source before destroying it.
void Install(ClockSource* source);
ClockSource& Current();
bool IsVirtual();

// Installs a VirtualClock for the scope and restores the previous source after it.
class ScopedVirtualClock {
public:
    ScopedVirtualClock();
    ~ScopedVirtualClock();
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
    VirtualClock& Clock();

private:
    VirtualClock clock_;
    ClockSource* previous_;
};

} // namespace platform::clock
