/*
 * Holds a time as a 64-bit count of milliseconds and splits it into components by division and
 * remainder when asked. The text forms are built from the same getters that callers use, so text
 * and components agree.
 */
#include "timing/Time.h"

#include "platform/clock/Clock.h"
#include "platform/kernel/WideString.h"

namespace {

constexpr LONGLONG millisecondsPerHour = 3'600'000;
constexpr LONGLONG millisecondsPerMinute = 60'000;
constexpr LONGLONG millisecondsPerSecond = 1'000;

String FormatThreePairs(const WCHAR* format, LONG first, LONG second, LONG third) {
    WCHAR buffer[WSPRINTF_BUFFER_MAX];
    wsprintf(buffer, format, first, second, third);
    return String(buffer);
}

} // namespace

Time::Time(LONG hours, LONG minutes, LONG seconds, LONG milliseconds) noexcept {
    // Unsigned arithmetic gives the wrap of 32-bit two's complement without undefined overflow.
    auto total = ((static_cast<ULONG>(hours) * 60u + static_cast<ULONG>(minutes)) * 60u +
                  static_cast<ULONG>(seconds)) *
                     1000u +
                 static_cast<ULONG>(milliseconds);
    // 600 hours make 2160000000 ms, which is past the signed 32-bit limit and is stored as
    // -2134967296.
    milliseconds_ = static_cast<LONG>(total);
}

Time Time::Now() {
    SYSTEMTIME now;
    // One reading supplies the four fields, so they cannot come from either side of a change of
    // second or hour.
    GetLocalTime(&now);
    return Time(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

LONG Time::GetHours() const noexcept {
    return static_cast<LONG>(milliseconds_ / millisecondsPerHour);
}

LONG Time::GetMinutes() const noexcept {
    return static_cast<LONG>(milliseconds_ % millisecondsPerHour / millisecondsPerMinute);
}

// For 3723456 ms the remainders are 123456 and then 3456, and the division leaves 3 seconds.
LONG Time::GetSeconds() const noexcept {
    return static_cast<LONG>(milliseconds_ % millisecondsPerHour % millisecondsPerMinute /
                             millisecondsPerSecond);
}

LONG Time::GetMilliseconds() const noexcept {
    return static_cast<LONG>(milliseconds_ % millisecondsPerHour % millisecondsPerMinute %
                             millisecondsPerSecond);
}

// Truncates, so 999 ms gives 99 and the value stays within two digits.
LONG Time::GetHundredths() const noexcept {
    return GetMilliseconds() / 10;
}

String Time::ToString() const {
    WCHAR buffer[WSPRINTF_BUFFER_MAX];
    wsprintf(buffer, u"%02d:%02d:%02d:%02d", GetHours(), GetMinutes(), GetSeconds(),
             GetHundredths());
    return String(buffer);
}

String Time::ToShortString(bool withHundredths) const {
    // With the flag set, 62345 ms reads 01:02:34. From one hour on, the hundredths give way to the
    // hours, so 3723456 ms reads 01:02:03.
    if (GetHours() == 0 && withHundredths) {
        return FormatThreePairs(u"%02d:%02d:%02d", GetMinutes(), GetSeconds(), GetHundredths());
    }
    return FormatThreePairs(u"%02d:%02d:%02d", GetHours(), GetMinutes(), GetSeconds());
}

Time& Time::operator+=(Time other) noexcept {
    // The sum is taken unsigned because signed overflow is undefined in C++.
    milliseconds_ = static_cast<LONGLONG>(static_cast<ULONGLONG>(milliseconds_) +
                                          static_cast<ULONGLONG>(other.milliseconds_));
    return *this;
}

Time& Time::operator-=(Time other) noexcept {
    milliseconds_ = static_cast<LONGLONG>(static_cast<ULONGLONG>(milliseconds_) -
                                          static_cast<ULONGLONG>(other.milliseconds_));
    return *this;
}
