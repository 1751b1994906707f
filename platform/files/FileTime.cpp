/*
 * Both conversions move a time between the two epochs through one signed count of 100-nanosecond
 * intervals, whose halves are the two DWORDs of a FILETIME.
 */
#include "platform/files/FileTime.h"

#include <cstdint>

namespace platform::files {

namespace {

constexpr std::int64_t IntervalsPerSecond = 10'000'000;
constexpr std::int64_t NanosecondsPerInterval = 100;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t EpochDifference = 11'644'473'600;

} // namespace

FILETIME FileTimeFromTimespec(const timespec& time) {
    // Nanoseconds below one interval are cut off: 250 past the second add 2 intervals.
    std::int64_t intervals =
        (static_cast<std::int64_t>(time.tv_sec) + EpochDifference) * IntervalsPerSecond +
        time.tv_nsec / NanosecondsPerInterval;
    // A time before 1601 gives a negative count, which would wrap to a huge unsigned one, so it
    // becomes 0.
    auto bits = static_cast<std::uint64_t>(intervals < 0 ? 0 : intervals);
    return FILETIME{static_cast<DWORD>(bits), static_cast<DWORD>(bits >> 32)};
}

timespec TimespecFromFileTime(const FILETIME& time) {
    auto intervals = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    timespec result{};
    result.tv_sec = static_cast<time_t>(intervals / IntervalsPerSecond - EpochDifference);
    result.tv_nsec = static_cast<long>(intervals % IntervalsPerSecond * NanosecondsPerInterval);
    return result;
}

} // namespace platform::files
