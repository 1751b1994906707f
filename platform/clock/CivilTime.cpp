/*
 * Turns calendar fields into a millisecond count and back by way of a whole number of days since
 * 1970-01-01. ToMilliseconds first brings the month into 1 to 12, then counts the days and adds
 * the time of day; ToSystemTime splits off the days and takes the date from them. Both directions
 * rely on division that rounds down, and on the same March-based 400-year eras, so the constants
 * of the two day conversions must change together.
 */
#include "platform/clock/CivilTime.h"

namespace platform::clock {

namespace {

// The 64-bit type matters: a day count times msPerDay outgrows 32 bits after 24 days.
constexpr LONGLONG msPerSecond = 1000;
constexpr LONGLONG msPerMinute = 60 * msPerSecond;
constexpr LONGLONG msPerHour = 60 * msPerMinute;
constexpr LONGLONG msPerDay = 24 * msPerHour;

// Floor division, so that times before 1970 land on the right day.
LONGLONG FloorDivide(LONGLONG value, LONGLONG divisor) {
    // C++ division rounds toward zero, so -1 / 7 is 0 with remainder -1, corrected here to -1. The
    // divisor must be positive.
    LONGLONG quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a date, counting years in 400-year eras that begin in March so
// that the leap day is the last day of the year.
LONGLONG DaysFromCivil(LONGLONG year, LONGLONG month, LONGLONG day) {
    year -= month <= 2 ? 1 : 0;
    const LONGLONG era = FloorDivide(year, 400);
    const LONGLONG yearOfEra = year - era * 400;
    // March becomes 0, January 10 and February 11, which is why the first two months belong to the
    // previous year above.
    const LONGLONG monthFromMarch = (month + 9) % 12;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 31 for April (155
    // / 5), 61 for May (308 / 5).
    const LONGLONG dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const LONGLONG dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01, so
    // 1970-01-01 gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    LONGLONG year;
    LONGLONG month;
    LONGLONG day;
};

CivilDate CivilFromDays(LONGLONG days) {
    days += 719468;
    const LONGLONG era = FloorDivide(days, 146097);
    const LONGLONG dayOfEra = days - era * 146097;
    // The corrections take out the leap days so that each year counts as 365. On the era's last
    // day, 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would give 400.
    const LONGLONG yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const LONGLONG dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0 (March), day 31 gives
    // 157 / 153 = 1 (April).
    const LONGLONG monthFromMarch = (5 * dayOfYear + 2) / 153;
    const LONGLONG day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const LONGLONG month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const LONGLONG year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

} // namespace

LONGLONG ToMilliseconds(const SYSTEMTIME& time) {
    // Counted from 0 so that the floor division carries whole years: month 13 is January of the
    // next year, month 0 December of the year before.
    const LONGLONG monthIndex = static_cast<LONGLONG>(time.wMonth) - 1;
    const LONGLONG year = time.wYear + FloorDivide(monthIndex, 12);
    const LONGLONG month = monthIndex - FloorDivide(monthIndex, 12) * 12 + 1;
    // The day is added to the first of the month, so day 32 or day 0 runs into the neighbouring
    // month.
    const LONGLONG days = DaysFromCivil(year, month, 1) + time.wDay - 1;
    return days * msPerDay + time.wHour * msPerHour + time.wMinute * msPerMinute +
           time.wSecond * msPerSecond + time.wMilliseconds;
}

SYSTEMTIME ToSystemTime(LONGLONG milliseconds) {
    const LONGLONG days = FloorDivide(milliseconds, msPerDay);
    // Never negative, because days was rounded down: -1 ms is day -1 with 86399999 ms, the last
    // millisecond of 1969-12-31.
    const LONGLONG msOfDay = milliseconds - days * msPerDay;
    const CivilDate date = CivilFromDays(days);
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(date.year);
    time.wMonth = static_cast<WORD>(date.month);
    // 1970-01-01 was a Thursday.
    time.wDayOfWeek = static_cast<WORD>(days + 4 - FloorDivide(days + 4, 7) * 7);
    time.wDay = static_cast<WORD>(date.day);
    time.wHour = static_cast<WORD>(msOfDay / msPerHour);
    time.wMinute = static_cast<WORD>(msOfDay % msPerHour / msPerMinute);
    time.wSecond = static_cast<WORD>(msOfDay % msPerMinute / msPerSecond);
    time.wMilliseconds = static_cast<WORD>(msOfDay % msPerSecond);
    return time;
}

} // namespace platform::clock
