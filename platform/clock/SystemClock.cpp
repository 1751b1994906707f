#include "platform/clock/SystemClock.h"

#include <cerrno>
#include <ctime>

namespace platform::clock {

ULONGLONG SystemClock::Ticks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<ULONGLONG>(now.tv_sec) * 1000 +
           static_cast<ULONGLONG>(now.tv_nsec) / 1000000;
}

namespace {

// The time now as calendar reads it (localtime_r or gmtime_r).
SYSTEMTIME Now(tm* (*calendar)(const time_t*, tm*)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    calendar(&now.tv_sec, &parts);
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(parts.tm_year + 1900);
    time.wMonth = static_cast<WORD>(parts.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    time.wDay = static_cast<WORD>(parts.tm_mday);
    time.wHour = static_cast<WORD>(parts.tm_hour);
    time.wMinute = static_cast<WORD>(parts.tm_min);
    // A leap second shows as the last second of its minute.
    time.wSecond = static_cast<WORD>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
    time.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    return time;
}

} // namespace

SYSTEMTIME SystemClock::LocalTime() {
    return Now(localtime_r);
}

SYSTEMTIME SystemClock::UniversalTime() {
    return Now(gmtime_r);
}

// A signal cuts the sleep short; the rest is slept all the same.
void SystemClock::Wait(ULONGLONG ms) {
    timespec rest{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

} // namespace platform::clock
