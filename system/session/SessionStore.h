// The session store: everything a coach records (the session, its athletes in tab order with
// their profiles, their runs, splits and stopwatch states) kept in one SQLite database per
// user, each change committed durably before the call that made it returns.
//
// One store per process, single-threaded. The frame and the pages tell it what happened, one
// call per action. A storage failure never throws: the call returns false (an id-giving call
// still gives its id), the change waits in memory and is written, in order, with the next call
// that succeeds; the first failure of a run leaves a message for TakeFailureMessage. Nothing
// waits longer than the busy timeout.
//
// The shell builds it with shell::StoreMessageText (shell/sessions/StoreTexts.h) for the
// messages, and opens SessionStore::DefaultPath(), which --data sets.
//
// Files: SessionStore.cpp (changes and failures), SessionStoreOpen.cpp (path, opening, damaged
// and newer files), SessionStoreRead.cpp (restoring, listing, CSV export).
#pragma once

#include "platform/database/Database.h"
#include "system/session/SessionRecords.h"
#include "system/session/StoreMessage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SessionStore {
public:
    using Database = platform::database::Database;

    static constexpr int DefaultBusyTimeoutMs = 200;

    // texts gives each message in the user's language (see StoreMessage.h).
    explicit SessionStore(StoreMessageTexts texts, int busyTimeoutMs = DefaultBusyTimeoutMs);
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // The command line's --data FILE, else $PACELOT_DATA, else $XDG_DATA_HOME/pacelot/
    // sessions.db (an absolute XDG_DATA_HOME), else $HOME/.local/share/pacelot/sessions.db;
    // empty when none of them is set.
    static std::string DefaultPath();
    // What --data named; DefaultPath gives it from now on.
    static void SetCommandLinePath(const std::string& path);

    // Opens or makes the database (folder 0700, file 0600). A file that is not SQLite or fails
    // its integrity check is moved aside to "<path>.damaged-<time>" and a new one made; a file
    // of a newer schema is opened read-only and never changed.
    OpenResult Open(const std::string& path);
    // Opens an existing database only to read it (the command line): nothing is made, moved
    // or changed. Unavailable with an empty message when the file does not exist.
    OpenResult OpenForReading(const std::string& path);
    const std::string& Path() const { return path_; }
    bool IsWritable() const { return writable_; }

    // The newest session without an end, which becomes the current one: the calls below then
    // go on with it (its pages keep their ids; they are not to be added again).
    std::optional<SessionRecord> LoadInterrupted();

    // Starts a new current session; its id (0 when no store is open).
    LONGLONG BeginSession(WallTime start);
    // Inserts an athlete page at tab index position of the current session; its id.
    LONGLONG AddPage(LONG position, LONG kind, const ProfileRecord& profile);
    // The name, profile and energy unit shown.
    bool UpdateProfile(LONGLONG pageId, const ProfileRecord& profile);
    // Takes the page out of the tab order; its runs stay in the session's record.
    bool ClosePage(LONGLONG pageId);
    bool SetActivePage(LONG index);
    LONGLONG StartRun(LONGLONG pageId, LONG series, WallTime startedAt);
    bool AddSplit(LONGLONG runId, const SplitRecord& split);
    bool SetState(LONGLONG pageId, PageState state, LONGLONG elapsedMs, WallTime changedAt,
                  LONGLONG extra = 0);
    // Ends the current session (Quit); the next start begins a new one.
    bool FinishSession(WallTime end);

    // Every stored session, oldest first.
    std::vector<SessionSummary> ListSessions();
    // The session as CSV (see CsvWriter.h); sessionId 0 is the newest. Nothing when there is
    // no such session or it cannot be read.
    std::optional<std::string> ExportCsv(LONGLONG sessionId);

    // Until WriteHeld, changes wait in memory (their calls return true and give their ids)
    // and a new, empty file gets its tables only then: each commit waits for the disk, so a
    // start shows its first frame first and then writes its own changes (a new file's
    // tables, the new session, its first tab) in one commit. No one can act on a window
    // before its first frame, so no action of the user's waits with them.
    void HoldWrites();
    // Writes what waits, as the next change would (false when that fails: kept for the
    // next change); the changes after it are written as they come.
    bool WriteHeld();
    bool HoldsWrites() const { return held_; }

    // The message of the run's first storage failure, once.
    std::optional<String> TakeFailureMessage();

private:
    using Change = std::function<bool(Database&)>;

    // Queues the change and writes every waiting change in one transaction.
    bool Apply(Change change);
    bool WritePending();
    // Keeps the connection's last error for the message; returns false.
    bool KeepError();
    void NoteFailure();
    String CauseText() const;
    String Text(StoreMessage message, const String& second) const;

    void BeginOpening(const std::string& path);
    OpenResult OpenChecked();
    // The tables of the version given (upgraded step by step) and the journal in WAL.
    bool MakeCurrent(long version);
    OpenResult Recreate();
    void ReadNextIds();
    std::optional<SessionRecord> Load(LONGLONG sessionId, bool openPagesOnly);

    StoreMessageTexts texts_;
    int busyTimeoutMs_;
    Database database_;
    std::string path_;
    bool writable_ = false;
    std::vector<Change> pending_;
    bool held_ = false;
    bool tablesWaiting_ = false; // an empty file of ours, made current with the first write
    LONGLONG currentSession_ = 0;
    LONGLONG nextSessionId_ = 1;
    LONGLONG nextPageId_ = 1;
    LONGLONG nextRunId_ = 1;
    platform::database::Failure lastFailure_ = platform::database::Failure::None;
    std::string lastErrorText_;
    bool failureNoted_ = false;
    std::optional<String> failureMessage_;
};
