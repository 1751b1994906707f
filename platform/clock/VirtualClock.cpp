/*
 * Keeps ticks and local time as two separate counts that only Advance moves together; universal
 * time is derived from the local count when asked for.
 */
#include "platform/clock/CivilTime.h"
#include "platform/clock/Clock.h"

namespace platform::clock {

namespace {

constexpr SYSTEMTIME startTime{2026, 1, 1, 5, 8, 0, 0, 0};

} // namespace

VirtualClock::VirtualClock()
    : ticks_(0), localMs_(ToMilliseconds(startTime)), utcOffsetMinutes_(0) {}

ULONGLONG VirtualClock::Ticks() {
    return ticks_;
}

SYSTEMTIME VirtualClock::LocalTime() {
    return ToSystemTime(localMs_);
}

SYSTEMTIME VirtualClock::UniversalTime() {
    // The offset is local minus UTC, so it is subtracted: at offset 60, 08:00 local is 07:00 UTC.
    return ToSystemTime(localMs_ - static_cast<LONGLONG>(utcOffsetMinutes_) * 60000);
}

void VirtualClock::Advance(ULONGLONG ms) {
    ticks_ += ms;
    localMs_ += static_cast<LONGLONG>(ms);
}

void VirtualClock::Wait(ULONGLONG ms) {
    Advance(ms);
}

void VirtualClock::SetTicks(ULONGLONG ticks) {
    ticks_ = ticks;
}

void VirtualClock::SetLocalTime(const SYSTEMTIME& time) {
    // The ticks stay as they are, so elapsed times measured with them do not jump.
    localMs_ = ToMilliseconds(time);
}

void VirtualClock::SetUtcOffset(LONG minutes) {
    utcOffsetMinutes_ = minutes;
}

} // namespace platform::clock
