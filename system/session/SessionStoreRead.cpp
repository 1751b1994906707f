// Reading sessions back: restoring the interrupted one, listing them, exporting one. A
// session is read with one query per table inside one read transaction, so 10,000 splits
// cost three statements, not one per split.
#include "system/session/SessionStore.h"

#include "system/session/CsvWriter.h"
#include "system/session/TextCoding.h"

#include <unordered_map>

using platform::database::Statement;
using platform::database::Step;

namespace {

// A time takes two neighbouring columns, UTC milliseconds and then the offset in minutes, so each
// query must select them side by side.
WallTime WallAt(const Statement& row, int column) {
    return WallTime{row.Integer(column), static_cast<LONG>(row.Integer(column + 1))};
}

std::optional<WallTime> OptionalWallAt(const Statement& row, int column) {
    // Only the first column of the pair is tested. A session that has not been finished has a NULL
    // end_utc and so gets no end time.
    if (row.IsNull(column)) {
        return std::nullopt;
    }
    return WallAt(row, column);
}

// Reads ten columns from column on, in the order BindProfile writes them. The page queries pass 2,
// so the profile covers columns 2 to 11 and the state follows at 12.
ProfileRecord ProfileAt(const Statement& row, int column) {
    ProfileRecord profile;
    profile.name = FromUtf8(row.Text(column));
    profile.isMan = row.Integer(column + 1) != 0;
    profile.age = static_cast<LONG>(row.Integer(column + 2));
    profile.height = static_cast<LONG>(row.Integer(column + 3));
    profile.heightUnit = static_cast<LONG>(row.Integer(column + 4));
    profile.weight = static_cast<LONG>(row.Integer(column + 5));
    profile.weightUnit = static_cast<LONG>(row.Integer(column + 6));
    profile.restRate = static_cast<LONG>(row.Integer(column + 7));
    profile.workRate = static_cast<LONG>(row.Integer(column + 8));
    profile.showMode = static_cast<LONG>(row.Integer(column + 9));
    return profile;
}

// Ends a query; true when it ran to its last row.
bool Finish(Statement& statement, Step step) {
    // Resetting frees the statement for its next use and stops it from holding the read open. The
    // step was taken before this, so it still tells a finished query from a failed one.
    statement.Reset();
    return step == Step::Done;
}

// Read transactions see one snapshot of the file across their queries.
class ReadTransaction {
public:
    explicit ReadTransaction(platform::database::Database& database) : database_(database) {
        // SQLite does not nest BEGIN, so inside a transaction already open this one does nothing.
        // open_ records whether the BEGIN was ours, and the destructor commits only then.
        open_ = !database.InTransaction() && database.Execute("BEGIN");
    }
    ~ReadTransaction() {
        if (open_) {
            database_.Execute("COMMIT");
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    platform::database::Database& database_;
    bool open_;
};

// The page filter for the queries: the open pages in tab order, or every page as opened.
constexpr const char* OpenPagesSql =
    "SELECT id, kind, name, is_man, age, height, height_unit, weight, weight_unit, rest_rate, "
    "work_rate, show_mode, state, elapsed_ms, changed_utc, changed_offset, extra FROM page "
    "WHERE session_id = ?1 AND position IS NOT NULL ORDER BY position";
// The column list must stay the same as in OpenPagesSql, because Load reads both results by the
// same column numbers. Closed pages have no position, so the order here is by id.
constexpr const char* AllPagesSql =
    "SELECT id, kind, name, is_man, age, height, height_unit, weight, weight_unit, rest_rate, "
    "work_rate, show_mode, state, elapsed_ms, changed_utc, changed_offset, extra FROM page "
    "WHERE session_id = ?1 ORDER BY id";
// Runs of closed pages come back too; Load skips them when it holds only the open pages.
constexpr const char* RunsSql =
    "SELECT run.id, run.page_id, run.series, run.started_utc, run.started_offset FROM run "
    "JOIN page ON run.page_id = page.id WHERE page.session_id = ?1 ORDER BY run.id";
// Sorted by the row's own id rather than by split.number. AddSplit supplies no id, so the database
// assigns it.
constexpr const char* SplitsSql =
    "SELECT split.run_id, split.number, split.elapsed_ms, split.delta_ms, split.taken_utc, "
    "split.taken_offset FROM split JOIN run ON split.run_id = run.id "
    "JOIN page ON run.page_id = page.id WHERE page.session_id = ?1 ORDER BY split.id";

} // namespace

std::optional<SessionRecord> SessionStore::LoadInterrupted() {
    // The session found becomes the current one and is written to, so a read-only store offers
    // none. While the tables are still waiting there is no session table to query.
    if (!database_.IsOpen() || !writable_ || tablesWaiting_) {
        return std::nullopt;
    }
    // 0 can stand for "none found" because the ids given out start at 1.
    LONGLONG id = 0;
    {
        Statement& newest = database_.Prepare(
            "SELECT id FROM session WHERE end_utc IS NULL ORDER BY id DESC LIMIT 1");
        if (newest.Next() == Step::Row) {
            id = newest.Integer(0);
        }
        // LIMIT 1 leaves the statement standing on its row, so it is reset before Load starts a
        // transaction of its own.
        newest.Reset();
    }
    if (id == 0) {
        return std::nullopt;
    }
    std::optional<SessionRecord> session = Load(id, true);
    // Only a session that was read completely becomes current; after a failed read the store goes
    // on without one.
    if (session) {
        currentSession_ = id;
    }
    return session;
}

// Builds the session from the top down: its head row, then pages, runs and splits, each matched to
// its parent through a map of ids. A query that fails part way gives nothing rather than a
// shortened session.
std::optional<SessionRecord> SessionStore::Load(LONGLONG sessionId, bool openPagesOnly) {
    // Declared first so that it lasts until the function returns, which keeps all the queries on
    // one snapshot even if another process writes in between.
    ReadTransaction snapshot(database_);
    SessionRecord session;
    Statement& head = database_.Prepare(
        "SELECT id, start_utc, start_offset, end_utc, end_offset, active_index FROM session "
        "WHERE id = ?1");
    head.Bind(1, sessionId);
    // A missing session and a failed read both end here with the same empty result.
    if (head.Next() != Step::Row) {
        head.Reset();
        return std::nullopt;
    }
    session.sessionId = head.Integer(0);
    session.start = WallAt(head, 1);
    session.end = OptionalWallAt(head, 3);
    session.activeIndex = static_cast<LONG>(head.Integer(5));
    head.Reset();

    // Maps a page id to its index in session.pages. Indexes stay right when the vector grows,
    // while pointers to its elements would not.
    std::unordered_map<LONGLONG, std::size_t> pageIndex;
    Statement& pages = database_.Prepare(openPagesOnly ? OpenPagesSql : AllPagesSql);
    pages.Bind(1, sessionId);
    Step result;
    while ((result = pages.Next()) == Step::Row) {
        PageRecord page;
        page.pageId = pages.Integer(0);
        page.kind = static_cast<LONG>(pages.Integer(1));
        page.profile = ProfileAt(pages, 2);
        page.state = static_cast<PageState>(pages.Integer(12));
        page.elapsedAtChange = pages.Integer(13);
        page.changedAt = WallAt(pages, 14);
        page.extra = pages.Integer(16);
        pageIndex.emplace(page.pageId, session.pages.size());
        session.pages.push_back(std::move(page));
    }
    if (!Finish(pages, result)) {
        return std::nullopt;
    }

    // Where each run went: its page's index and its own index there.
    std::unordered_map<LONGLONG, std::pair<std::size_t, std::size_t>> runIndex;
    Statement& runs = database_.Prepare(RunsSql);
    runs.Bind(1, sessionId);
    while ((result = runs.Next()) == Step::Row) {
        auto page = pageIndex.find(runs.Integer(1));
        if (page == pageIndex.end()) {
            continue; // a closed page's run, when only the open pages are wanted
        }
        std::vector<RunRecord>& pageRuns = session.pages[page->second].runs;
        // The size is taken before the push, so it is the index the run is about to get: the third
        // run of the page at index 1 is stored as (1, 2).
        runIndex.emplace(runs.Integer(0), std::make_pair(page->second, pageRuns.size()));
        pageRuns.push_back(
            RunRecord{runs.Integer(0), static_cast<LONG>(runs.Integer(2)), WallAt(runs, 3), {}});
    }
    if (!Finish(runs, result)) {
        return std::nullopt;
    }

    Statement& splits = database_.Prepare(SplitsSql);
    splits.Bind(1, sessionId);
    while ((result = splits.Next()) == Step::Row) {
        auto run = runIndex.find(splits.Integer(0));
        // Runs skipped above never entered the map, so their splits are passed over here.
        if (run == runIndex.end()) {
            continue;
        }
        session.pages[run->second.first].runs[run->second.second].splits.push_back(
            SplitRecord{static_cast<LONG>(splits.Integer(1)), splits.Integer(2), splits.Integer(3),
                        WallAt(splits, 4)});
    }
    if (!Finish(splits, result)) {
        return std::nullopt;
    }
    return session;
}

std::vector<SessionSummary> SessionStore::ListSessions() {
    std::vector<SessionSummary> sessions;
    // Held changes are written first, so that the list includes them and a new file has its tables
    // before the query.
    if (held_) {
        WriteHeld();
    }
    if (!database_.IsOpen()) {
        return sessions;
    }
    // One statement sees one state of the file, so no ReadTransaction is needed. The page count
    // does not test position, so closed pages are included, as are their runs and splits. Columns
    // 1 and 2 hold the start, 3 and 4 the end, and 5 to 7 the counts.
    Statement& list =
        database_.Prepare("SELECT session.id, start_utc, start_offset, end_utc, end_offset, "
                          "(SELECT count(*) FROM page WHERE page.session_id = session.id), "
                          "(SELECT count(*) FROM run JOIN page ON run.page_id = page.id "
                          " WHERE page.session_id = session.id), "
                          "(SELECT count(*) FROM split JOIN run ON split.run_id = run.id "
                          " JOIN page ON run.page_id = page.id WHERE page.session_id = session.id) "
                          "FROM session ORDER BY session.id");
    while (list.Next() == Step::Row) {
        sessions.push_back(SessionSummary{list.Integer(0), WallAt(list, 1), OptionalWallAt(list, 3),
                                          static_cast<LONG>(list.Integer(5)),
                                          static_cast<LONG>(list.Integer(6)),
                                          static_cast<LONG>(list.Integer(7))});
    }
    list.Reset();
    return sessions;
}

std::optional<std::string> SessionStore::ExportCsv(LONGLONG sessionId) {
    if (held_) {
        WriteHeld();
    }
    if (!database_.IsOpen()) {
        return std::nullopt;
    }
    // In a store without sessions this stays 0, which matches no row, so Load returns nothing and
    // so does the export.
    if (sessionId == 0) {
        sessionId = database_.QueryInteger("SELECT coalesce(max(id), 0) FROM session", 0);
    }
    // false asks for every page, so athletes whose tabs were closed are exported with their runs.
    std::optional<SessionRecord> session = Load(sessionId, false);
    if (!session) {
        return std::nullopt;
    }
    return csv::SessionText(*session);
}
