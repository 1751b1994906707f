/*
 * Builds the whole CSV text in memory: SessionText walks pages, runs and splits in stored order,
 * and AppendRow adds one line for each split or empty run. Only the athlete's name passes through
 * Field, since the other columns consist of digits and fixed punctuation without commas or quotes.
 */
#include "system/session/CsvWriter.h"

#include "platform/clock/CivilTime.h"
#include "system/session/TextCoding.h"

#include <cstdio>

namespace csv {

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr const char* Header = "athlete,run,split,split time,delta,elapsed ms,wall-clock time";

void AppendRow(std::string& out, const std::string& athlete, const RunRecord& run,
               const SplitRecord* split) {
    out += athlete + ',' + std::to_string(run.series) + ',';
    if (split != nullptr) {
        out += std::to_string(split->number) + ',' + Duration(split->elapsedMs) + ',' +
               Duration(split->deltaMs) + ',' + std::to_string(split->elapsedMs) + ',' +
               IsoTime(split->takenAt);
    } else {
        // Four commas leave split, split time, delta and elapsed ms empty, so the start time still
        // lands in the seventh column.
        out += ",,,," + IsoTime(run.startedAt);
    }
    out += LineEnd;
}

} // namespace

std::string Field(const std::string& utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        return utf8;
    }
    std::string quoted = "\"";
    // Each inner quote is written twice: a"b becomes "a""b".
    for (char c : utf8) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string Duration(LONGLONG milliseconds) {
    bool negative = milliseconds < 0;
    // Negating in unsigned arithmetic also gives the right magnitude for the smallest LONGLONG,
    // whose positive counterpart does not fit the signed type.
    ULONGLONG ms = negative ? 0ULL - static_cast<ULONGLONG>(milliseconds)
                            : static_cast<ULONGLONG>(milliseconds);
    using Count = unsigned long long;
    char text[64];
    // Hundredths are cut, not rounded: 3723459 gives 01:02:03.45. Hours are not wrapped at 24 and
    // grow past two digits when needed.
    std::snprintf(text, sizeof text, "%s%02llu:%02llu:%02llu.%02llu", negative ? "-" : "",
                  Count{ms / 3600000}, Count{ms / 60000 % 60}, Count{ms / 1000 % 60},
                  Count{ms / 10 % 100});
    return text;
}

std::string IsoTime(const WallTime& time) {
    SYSTEMTIME local = platform::clock::ToSystemTime(
        time.utcMs + static_cast<LONGLONG>(time.offsetMinutes) * 60000);
    // The sign is printed separately, so hours and minutes must both come from the magnitude: -90
    // gives 90, then -01:30.
    LONG offset = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u.%03u%c%02ld:%02ld", local.wYear,
                  local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
                  local.wMilliseconds, time.offsetMinutes < 0 ? '-' : '+',
                  static_cast<long>(offset / 60), static_cast<long>(offset % 60));
    return text;
}

std::string SessionText(const SessionRecord& session) {
    std::string out = std::string(Header) + LineEnd;
    for (const PageRecord& page : session.pages) {
        std::string athlete = Field(ToUtf8(page.profile.name));
        for (const RunRecord& run : page.runs) {
            if (run.splits.empty()) {
                AppendRow(out, athlete, run, nullptr);
            }
            for (const SplitRecord& split : run.splits) {
                AppendRow(out, athlete, run, &split);
            }
        }
    }
    return out;
}

} // namespace csv
