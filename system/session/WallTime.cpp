#include "system/session/SessionRecords.h"

#include "platform/clock/CivilTime.h"
#include "platform/clock/Clock.h"

WallTime WallTime::Now() {
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    GetSystemTime(&universal);
    GetLocalTime(&local);
    LONGLONG utcMs = platform::clock::ToMilliseconds(universal);
    LONGLONG difference = platform::clock::ToMilliseconds(local) - utcMs;
    // The two readings may straddle a millisecond; offsets are whole minutes.
    LONGLONG minutes = (difference + (difference < 0 ? -30000 : 30000)) / 60000;
    return WallTime{utcMs, static_cast<LONG>(minutes)};
}
