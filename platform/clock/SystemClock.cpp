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

SYSTEMTIME FromCalendar(const tm& local, const timespec& now) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(local.tm_year + 1900);
    time.wMonth = static_cast<WORD>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    time.wDay = static_cast<WORD>(local.tm_mday);
    time.wHour = static_cast<WORD>(local.tm_hour);
    time.wMinute = static_cast<WORD>(local.tm_min);
    // A leap second shows as the last second of its minute.
    time.wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
    time.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    return time;
}

} // namespace

SYSTEMTIME SystemClock::LocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return FromCalendar(local, now);
}

SYSTEMTIME SystemClock::UniversalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm universal{};
    gmtime_r(&now.tv_sec, &universal);
    return FromCalendar(universal, now);
}

// A signal cuts the sleep short; the rest is slept all the same.
void SystemClock::Wait(ULONGLONG ms) {
    timespec rest{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

} // namespace platform::clock
