// What the session store keeps, as plain values: the session, its athlete pages in tab order,
// their runs and splits, and each page's state. Text is UTF-16 here and UTF-8 in the database;
// times are milliseconds.
#pragma once

#include "platform/WinTypes.h"
#include "text/String.h"

#include <optional>
#include <vector>

// A wall-clock instant: UTC milliseconds since 1970 and the local offset at that moment.
struct WallTime {
    LONGLONG utcMs = 0;
    LONG offsetMinutes = 0; // local time minus UTC
    // From GetSystemTime and GetLocalTime, so the virtual clock drives it in tests.
    static WallTime Now();
    bool operator==(const WallTime&) const = default;
};

enum class PageState : LONG { Idle = 0, Running = 1, Paused = 2, Stopped = 3 };

// Everything the energy estimate uses, plus the unit shown.
struct ProfileRecord {
    String name;
    bool isMan = true;
    LONG age = 0;
    LONG height = 0;
    LONG heightUnit = 0;
    LONG weight = 0;
    LONG weightUnit = 0;
    LONG restRate = 0;
    LONG workRate = 0;
    LONG showMode = 0;
};

struct SplitRecord {
    LONG number = 0;
    LONGLONG elapsedMs = 0;
    LONGLONG deltaMs = 0;
    WallTime takenAt;
};

struct RunRecord {
    LONGLONG runId = 0;
    LONG series = 0;
    WallTime startedAt;
    std::vector<SplitRecord> splits;
};

struct PageRecord {
    LONGLONG pageId = 0;
    LONG kind = 0; // 1 chrono, 2 count-down, 4 clock
    ProfileRecord profile;
    PageState state = PageState::Idle;
    LONGLONG elapsedAtChange = 0;
    WallTime changedAt;
    LONGLONG extra = 0; // kind-specific, e.g. the count-down's duration in ms
    std::vector<RunRecord> runs;
};

struct SessionRecord {
    LONGLONG sessionId = 0;
    WallTime start;
    std::optional<WallTime> end;
    std::vector<PageRecord> pages; // the open pages, in tab order
    LONG activeIndex = 0;
};

struct SessionSummary {
    LONGLONG sessionId = 0;
    WallTime start;
    std::optional<WallTime> end;
    LONG athletes = 0;
    LONG runs = 0;
    LONG splits = 0;
};

// How opening went; the caller shows `message` (when not empty) in a message box once.
struct OpenResult {
    enum class Kind {
        Ok,
        Recreated,  // a damaged file was moved aside and a new one made
        ReadOnly,   // written by a newer version: read, never changed
        Unavailable // cannot be opened or made: nothing is kept this run
    } kind = Kind::Ok;
    String message;
};
