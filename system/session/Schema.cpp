#include "system/session/Schema.h"

#include "platform/database/Database.h"

#include <string>

namespace session_schema {

namespace {

// Version 1: sessions, their athlete pages (position is the tab index, NULL once closed),
// the pages' runs and the runs' splits. Wall-clock times are UTC milliseconds with the local
// offset in minutes beside them.
constexpr const char* Version1 = R"sql(
CREATE TABLE session (
    id INTEGER PRIMARY KEY,
    start_utc INTEGER NOT NULL,
    start_offset INTEGER NOT NULL,
    end_utc INTEGER,
    end_offset INTEGER,
    active_index INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE page (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES session(id),
    position INTEGER,
    kind INTEGER NOT NULL,
    name TEXT NOT NULL,
    is_man INTEGER NOT NULL,
    age INTEGER NOT NULL,
    height INTEGER NOT NULL,
    height_unit INTEGER NOT NULL,
    weight INTEGER NOT NULL,
    weight_unit INTEGER NOT NULL,
    rest_rate INTEGER NOT NULL,
    work_rate INTEGER NOT NULL,
    show_mode INTEGER NOT NULL,
    state INTEGER NOT NULL DEFAULT 0,
    elapsed_ms INTEGER NOT NULL DEFAULT 0,
    changed_utc INTEGER NOT NULL DEFAULT 0,
    changed_offset INTEGER NOT NULL DEFAULT 0,
    extra INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX page_by_session ON page(session_id, position);
CREATE TABLE run (
    id INTEGER PRIMARY KEY,
    page_id INTEGER NOT NULL REFERENCES page(id),
    series INTEGER NOT NULL,
    started_utc INTEGER NOT NULL,
    started_offset INTEGER NOT NULL
);
CREATE INDEX run_by_page ON run(page_id);
CREATE TABLE split (
    id INTEGER PRIMARY KEY,
    run_id INTEGER NOT NULL REFERENCES run(id),
    number INTEGER NOT NULL,
    elapsed_ms INTEGER NOT NULL,
    delta_ms INTEGER NOT NULL,
    taken_utc INTEGER NOT NULL,
    taken_offset INTEGER NOT NULL
);
CREATE INDEX split_by_run ON split(run_id);
)sql";

// Step i takes a file from version i to version i + 1. A later version appends its step.
constexpr const char* Steps[CurrentVersion] = {Version1};

} // namespace

bool Upgrade(platform::database::Database& database, long from) {
    if (from >= CurrentVersion) {
        return true;
    }
    if (!database.Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    bool done = true;
    for (long version = from; done && version < CurrentVersion; ++version) {
        done = database.Execute(Steps[version]);
    }
    // The version is a pragma and takes no bound parameter; it is our own constant.
    std::string setVersion = "PRAGMA user_version = " + std::to_string(CurrentVersion);
    if (done && database.Execute(setVersion.c_str()) && database.Execute("COMMIT")) {
        return true;
    }
    if (database.InTransaction()) {
        database.Execute("ROLLBACK");
    }
    return false;
}

} // namespace session_schema
