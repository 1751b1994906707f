// A signed count of milliseconds: a duration (elapsed, remaining, a split delta) or a time of
// day (milliseconds since local midnight). Components truncate towards zero, so a negative
// value has components that are all zero or negative.
#pragma once

#include "platform/WinTypes.h"
#include "text/BoxBase.h"
#include "text/String.h"

class Time {
public:
    constexpr Time() noexcept = default;
    constexpr explicit Time(LONGLONG milliseconds) noexcept : milliseconds_(milliseconds) {}
    // Meant for times of day: computed in 32 bits, so 2^31 ms (about 24.8 days) or more wraps.
    Time(LONG hours, LONG minutes, LONG seconds, LONG milliseconds) noexcept;

    // The local time of day; the date is ignored.
    static Time Now();

    constexpr LONGLONG GetTotalMilliseconds() const noexcept { return milliseconds_; }
    // Hours are not reduced modulo 24.
    LONG GetHours() const noexcept;
    LONG GetMinutes() const noexcept;
    LONG GetSeconds() const noexcept;
    LONG GetMilliseconds() const noexcept;
    LONG GetHundredths() const noexcept;

    // "hh:mm:ss:cc" (hours, minutes, seconds, hundredths).
    String ToString() const;
    // "mm:ss:cc" when the hours are 0 and withHundredths is set, otherwise "hh:mm:ss".
    String ToShortString(bool withHundredths) const;

    // Two's-complement arithmetic: overflow wraps.
    Time& operator+=(Time other) noexcept;
    Time& operator-=(Time other) noexcept;
    friend Time operator+(Time a, Time b) noexcept { return a += b; }
    friend Time operator-(Time a, Time b) noexcept { return a -= b; }
    friend constexpr auto operator<=>(Time a, Time b) noexcept = default;

private:
    LONGLONG milliseconds_ = 0;
};

template <> struct ValueTypeTraits<Time> {
    static constexpr const WCHAR* name = u"Time";
    static constexpr GUID guid = MakeGuid("7146BC6C-F413-4E1D-A73C-A51894A049E1");
};
