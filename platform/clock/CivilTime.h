// Conversion between SYSTEMTIME and a count of milliseconds since 1970-01-01 00:00, in the
// proleptic Gregorian calendar with no time zone (the local clock's own reckoning).
#pragma once

#include "platform/WinTypes.h"

namespace platform::clock {

// Fields out of range carry into the next larger one (minute 60 is the next hour, month 13
// the next year's January); wDayOfWeek is ignored.
LONGLONG ToMilliseconds(const SYSTEMTIME& time);
// The date and time of the count, with the day of the week (0 = Sunday).
SYSTEMTIME ToSystemTime(LONGLONG milliseconds);

} // namespace platform::clock
