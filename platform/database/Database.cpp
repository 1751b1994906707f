/*
 * Keeps one SQLite connection together with the statements compiled on it. Prepare looks a
 * statement up by its SQL text; the caller binds values, then either steps with Next and reads the
 * columns of each row, or lets Run go to the end and rewind. LastFailure reduces the connection's
 * latest error code to a cause. Cached statements depend on the connection, so Close drops them
 * first, and a reference got from Prepare must not be used after Close or another Open.
 */
#include "platform/database/Database.h"

#include <sqlite3.h>

#include <mutex>

namespace platform::database {

namespace {

// SQLite gives each connection's page cache a first block of 20 pages, all written through at
// once; a sessions file is a few pages, so its pages are better taken one by one as they are
// read. Set once, before SQLite starts (later it refuses, and keeps its default).
void ConfigureOnce() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

} // namespace

// SQL that does not compile leaves statement_ null, which Next reports as Failed and Reset skips.
Statement::Statement(sqlite3* connection, const char* sql) {
    if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, LONGLONG value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, const std::string& utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before the
    // statement is stepped.
    sqlite3_bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

Step Statement::Next() {
    if (statement_ == nullptr) {
        return Step::Failed;
    }
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

bool Statement::Run() {
    Step step = Next();
    while (step == Step::Row) {
        step = Next();
    }
    // The outcome is already held in step, so rewinding cannot change it. The bindings go too, so
    // each run needs its values bound afresh.
    Reset();
    return step == Step::Done;
}

void Statement::Reset() {
    if (statement_ == nullptr) {
        return;
    }
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

LONGLONG Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size because the fetch may convert the value to UTF-8, and
    // the size must be that of the converted bytes. An SQL NULL gives an empty string; IsNull
    // tells the two apart.
    const unsigned char* text = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Database::~Database() {
    Close();
}

bool Database::Open(const std::string& path, Access access, int busyTimeoutMs) {
    Close();
    ConfigureOnce();
    int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                SQLITE_OPEN_NOFOLLOW;
    int result = sqlite3_open_v2(path.c_str(), &connection_, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. It is kept so that
    // LastFailure can read the cause, and the next Close releases it.
    if (connection_ != nullptr) {
        sqlite3_extended_result_codes(connection_, 1);
        sqlite3_busy_timeout(connection_, busyTimeoutMs);
    }
    return result == SQLITE_OK;
}

void Database::Close() {
    // Statements are finalized first, since sqlite3_close refuses a connection that still has
    // some.
    statements_.clear();
    if (connection_ != nullptr) {
        sqlite3_close(connection_);
        connection_ = nullptr;
    }
}

Statement& Database::Prepare(const char* sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(sql, std::make_unique<Statement>(connection_, sql)).first;
    }
    return *found->second;
}

bool Database::Execute(const char* sql) {
    return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

LONGLONG Database::QueryInteger(const char* sql, LONGLONG fallback) {
    Statement statement(connection_, sql);
    // This statement is not cached: it is finalized on return. A failed step gives the fallback
    // just as an empty result does.
    return statement.Next() == Step::Row ? statement.Integer(0) : fallback;
}

bool Database::InTransaction() const {
    return connection_ != nullptr && sqlite3_get_autocommit(connection_) == 0;
}

Failure Database::LastFailure() const {
    if (connection_ == nullptr) {
        return Failure::ReadOnly;
    }
    // Extended codes are on, and their low byte is the primary code: SQLITE_IOERR_READ is 266, and
    // 266 & 0xff is 10, SQLITE_IOERR.
    switch (sqlite3_errcode(connection_) & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return Failure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Busy;
    case SQLITE_FULL:
        return Failure::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return Failure::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Failure::Damaged;
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
        return Failure::Io;
    default:
        return Failure::Other;
    }
}

std::string Database::LastFailureText() const {
    return connection_ == nullptr ? sqlite3_errstr(SQLITE_CANTOPEN) : sqlite3_errmsg(connection_);
}

} // namespace platform::database
