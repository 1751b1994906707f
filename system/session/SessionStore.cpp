// The store's changes: each call queues one change and writes every waiting change in one
// immediate transaction, so a failed write is kept and tried again with the next call.
#include "system/session/SessionStore.h"

#include "system/session/TextCoding.h"

#include "platform/kernel/DebugOutput.h"

using platform::database::Failure;
using platform::database::Statement;

namespace {

// Fills ten consecutive parameters from first on, so the SQL must list the profile columns in this
// order: AddPage passes 5 and fills ?5 to ?14, UpdateProfile passes 2 and fills ?2 to ?11.
// ProfileAt reads the same order back.
void BindProfile(Statement& statement, int first, const ProfileRecord& profile) {
    statement.Bind(first, ToUtf8(profile.name))
        .Bind(first + 1, profile.isMan ? 1 : 0)
        .Bind(first + 2, profile.age)
        .Bind(first + 3, profile.height)
        .Bind(first + 4, profile.heightUnit)
        .Bind(first + 5, profile.weight)
        .Bind(first + 6, profile.weightUnit)
        .Bind(first + 7, profile.restRate)
        .Bind(first + 8, profile.workRate)
        .Bind(first + 9, profile.showMode);
}

} // namespace

SessionStore::SessionStore(StoreMessageTexts texts, int busyTimeoutMs)
    : texts_(std::move(texts)), busyTimeoutMs_(busyTimeoutMs) {}

// Changes still held when the store closes are written then rather than lost.
SessionStore::~SessionStore() {
    if (held_) {
        WriteHeld();
    }
}

void SessionStore::HoldWrites() {
    held_ = true;
}

bool SessionStore::WriteHeld() {
    // Cleared before writing, so that even after a failure the next change goes through
    // WritePending instead of waiting again.
    held_ = false;
    // With no changes queued there can still be work: a new file whose tables were put off gets
    // them here.
    if (!writable_ || (pending_.empty() && !tablesWaiting_)) {
        return true;
    }
    if (WritePending()) {
        return true;
    }
    NoteFailure();
    return false;
}

LONGLONG SessionStore::BeginSession(WallTime start) {
    if (!writable_) {
        return 0;
    }
    // The id comes from a counter in memory, not from the database, so the caller can use it at
    // once even while the insert is held or has failed.
    LONGLONG id = nextSessionId_++;
    currentSession_ = id;
    // The change may run long after this call returned, so it captures its values by copy and
    // takes the database as an argument.
    Apply([id, start](Database& database) {
        return database
            .Prepare("INSERT INTO session (id, start_utc, start_offset) VALUES (?1, ?2, ?3)")
            .Bind(1, id)
            .Bind(2, start.utcMs)
            .Bind(3, start.offsetMinutes)
            .Run();
    });
    return id;
}

LONGLONG SessionStore::AddPage(LONG position, LONG kind, const ProfileRecord& profile) {
    // Checked before a number is taken: a page needs a session row to belong to, and 0 tells the
    // caller that nothing was queued.
    if (!writable_ || currentSession_ == 0) {
        return 0;
    }
    LONGLONG id = nextPageId_++;
    LONGLONG session = currentSession_;
    // Makes room, then inserts. With tabs at 0, 1 and 2 and a new page at position 1, the old 1
    // and 2 become 2 and 3 and the new row takes 1. Inserting first would shift the new row too.
    // Closed pages have a NULL position, which the comparison never matches.
    Apply([id, session, position, kind, profile](Database& database) {
        Statement& insert = database.Prepare(
            "INSERT INTO page (id, session_id, position, kind, name, is_man, age, height, "
            "height_unit, weight, weight_unit, rest_rate, work_rate, show_mode) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
        insert.Bind(1, id).Bind(2, session).Bind(3, position).Bind(4, kind);
        BindProfile(insert, 5, profile);
        return database
                   .Prepare("UPDATE page SET position = position + 1 "
                            "WHERE session_id = ?1 AND position >= ?2")
                   .Bind(1, session)
                   .Bind(2, position)
                   .Run() &&
               insert.Run();
    });
    return id;
}

bool SessionStore::UpdateProfile(LONGLONG pageId, const ProfileRecord& profile) {
    return Apply([pageId, profile](Database& database) {
        Statement& update = database.Prepare(
            "UPDATE page SET name = ?2, is_man = ?3, age = ?4, height = ?5, height_unit = ?6, "
            "weight = ?7, weight_unit = ?8, rest_rate = ?9, work_rate = ?10, show_mode = ?11 "
            "WHERE id = ?1");
        update.Bind(1, pageId);
        BindProfile(update, 2, profile);
        return update.Run();
    });
}

bool SessionStore::ClosePage(LONGLONG pageId) {
    // Both subqueries need the page's old position, so it is set to NULL only in the second
    // statement. Closing position 1 of 0, 1, 2 turns 2 into 1. For a page already closed the
    // comparison is with NULL, so no other page moves.
    return Apply([pageId](Database& database) {
        // The pages after the closed one move up one place, so positions stay tab indexes.
        return database
                   .Prepare("UPDATE page SET position = position - 1 WHERE session_id = "
                            "(SELECT session_id FROM page WHERE id = ?1) AND position > "
                            "(SELECT position FROM page WHERE id = ?1)")
                   .Bind(1, pageId)
                   .Run() &&
               database.Prepare("UPDATE page SET position = NULL WHERE id = ?1")
                   .Bind(1, pageId)
                   .Run();
    });
}

bool SessionStore::SetActivePage(LONG index) {
    // The id is copied now, so a change that waits still updates the session that was current at
    // the time of the call.
    LONGLONG session = currentSession_;
    if (session == 0) {
        return false;
    }
    return Apply([session, index](Database& database) {
        return database.Prepare("UPDATE session SET active_index = ?2 WHERE id = ?1")
            .Bind(1, session)
            .Bind(2, index)
            .Run();
    });
}

LONGLONG SessionStore::StartRun(LONGLONG pageId, LONG series, WallTime startedAt) {
    if (!writable_) {
        return 0;
    }
    LONGLONG id = nextRunId_++;
    // Queue order matters: this insert stands before the splits and states recorded after it, so a
    // split's run row is there when the split is written.
    Apply([id, pageId, series, startedAt](Database& database) {
        return database
            .Prepare("INSERT INTO run (id, page_id, series, started_utc, started_offset) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, id)
            .Bind(2, pageId)
            .Bind(3, series)
            .Bind(4, startedAt.utcMs)
            .Bind(5, startedAt.offsetMinutes)
            .Run();
    });
    return id;
}

bool SessionStore::AddSplit(LONGLONG runId, const SplitRecord& split) {
    return Apply([runId, split](Database& database) {
        return database
            .Prepare("INSERT INTO split (run_id, number, elapsed_ms, delta_ms, taken_utc, "
                     "taken_offset) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, runId)
            .Bind(2, split.number)
            .Bind(3, split.elapsedMs)
            .Bind(4, split.deltaMs)
            .Bind(5, split.takenAt.utcMs)
            .Bind(6, split.takenAt.offsetMinutes)
            .Run();
    });
}

bool SessionStore::SetState(LONGLONG pageId, PageState state, LONGLONG elapsedMs,
                            WallTime changedAt, LONGLONG extra) {
    // Overwrites the page's one stored state, so only the latest is kept. The copy capture takes
    // just the parameters, as no member is used inside.
    return Apply([=](Database& database) {
        return database
            .Prepare("UPDATE page SET state = ?2, elapsed_ms = ?3, changed_utc = ?4, "
                     "changed_offset = ?5, extra = ?6 WHERE id = ?1")
            .Bind(1, pageId)
            .Bind(2, static_cast<LONG>(state))
            .Bind(3, elapsedMs)
            .Bind(4, changedAt.utcMs)
            .Bind(5, changedAt.offsetMinutes)
            .Bind(6, extra)
            .Run();
    });
}

bool SessionStore::FinishSession(WallTime end) {
    LONGLONG session = currentSession_;
    if (session == 0) {
        return false;
    }
    // Cleared whether or not the write succeeds: the end is already on its way into the queue, and
    // AddPage and SetActivePage refuse until another session becomes current.
    currentSession_ = 0;
    return Apply([session, end](Database& database) {
        return database.Prepare("UPDATE session SET end_utc = ?2, end_offset = ?3 WHERE id = ?1")
            .Bind(1, session)
            .Bind(2, end.utcMs)
            .Bind(3, end.offsetMinutes)
            .Run();
    });
}

std::optional<String> SessionStore::TakeFailureMessage() {
    // Moving from an optional leaves it engaged with an emptied string, so the reset is what makes
    // the next call return nothing.
    std::optional<String> message = std::move(failureMessage_);
    failureMessage_.reset();
    return message;
}

bool SessionStore::Apply(Change change) {
    if (!writable_) {
        return false;
    }
    pending_.push_back(std::move(change));
    // While writes are held the queue alone counts as success and the disk is not touched.
    // Otherwise this change goes out behind any older ones, and on failure it stays queued with
    // them.
    if (held_ || WritePending()) {
        return true;
    }
    NoteFailure();
    return false;
}

// Commits the whole queue or nothing. After a passing failure the queue is left intact, and since
// the rollback undid the changes that had run, running them all again does not apply them twice.
bool SessionStore::WritePending() {
    // Done before BEGIN because SQLite cannot switch to WAL inside a transaction. The flag is
    // cleared only on success, so a failed attempt is repeated with the next write.
    if (tablesWaiting_) {
        if (!MakeCurrent(0)) {
            return KeepError();
        }
        tablesWaiting_ = false;
    }
    // IMMEDIATE takes the write lock up front, so another writer shows up here as a failure before
    // any change has run.
    if (!database_.Execute("BEGIN IMMEDIATE")) {
        return KeepError();
    }
    for (auto change = pending_.begin(); change != pending_.end(); ++change) {
        if ((*change)(database_)) {
            continue;
        }
        // Read before the ROLLBACK, whose own outcome could replace the connection's last error.
        KeepError();
        database_.Execute("ROLLBACK");
        // Every cause but the SQL's own may pass: the disk, the permissions, another writer.
        if (lastFailure_ != Failure::Other) {
            return false;
        }
        // A change the database refuses for itself would block every later one forever.
        String line =
            String(u"dropped a change the session store refuses: ") + FromUtf8(lastErrorText_);
        OutputDebugStringW(line.GetBuffer());
        // The rollback also undid the changes before this one, so the shortened queue starts over
        // from its first entry. If the second of three is refused, the first and third are run
        // again together. Each retry has one change fewer, so the recursion ends.
        pending_.erase(change);
        return WritePending();
    }
    if (database_.Execute("COMMIT")) {
        pending_.clear();
        return true;
    }
    KeepError();
    // SQLite can leave the transaction open after a failed COMMIT, for instance when the file is
    // busy. It must be closed, or the next BEGIN would fail.
    if (database_.InTransaction()) {
        database_.Execute("ROLLBACK");
    }
    return false;
}

bool SessionStore::KeepError() {
    lastFailure_ = database_.LastFailure();
    lastErrorText_ = database_.LastFailureText();
    return false;
}

void SessionStore::NoteFailure() {
    // The flag stays set after the message is taken, so later failures do not produce another one.
    if (failureNoted_) {
        return;
    }
    failureNoted_ = true;
    failureMessage_ = Text(StoreMessage::CannotWrite, CauseText());
}
