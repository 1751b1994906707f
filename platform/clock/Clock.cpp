/*
 * Sends each time call to one process-wide source, held in an atomic pointer where null stands for
 * the system clock.
 */
#include "platform/clock/Clock.h"

#include "platform/clock/SystemClock.h"

#include <atomic>

namespace platform::clock {

namespace {

SystemClock systemClock;
std::atomic<ClockSource*> installed{nullptr};

} // namespace

void Install(ClockSource* source) {
    installed.store(source);
}

ClockSource& Current() {
    // Loaded once, so that the pointer tested is the one returned even if another thread installs
    // a source in between.
    ClockSource* source = installed.load();
    return source != nullptr ? *source : systemClock;
}

bool IsVirtual() {
    // With nothing installed the cast of a null pointer gives null, hence false.
    return dynamic_cast<VirtualClock*>(installed.load()) != nullptr;
}

} // namespace platform::clock

DWORD GetTickCount() {
    // Keeps the low 32 bits; an unsigned difference of two readings stays right across one wrap.
    return static_cast<DWORD>(platform::clock::Current().Ticks());
}

ULONGLONG GetTickCount64() {
    return platform::clock::Current().Ticks();
}

void GetLocalTime(SYSTEMTIME* time) {
    *time = platform::clock::Current().LocalTime();
}

void GetSystemTime(SYSTEMTIME* time) {
    *time = platform::clock::Current().UniversalTime();
}

void Sleep(DWORD milliseconds) {
    platform::clock::Current().Wait(milliseconds);
}
