// One SQLite connection and its prepared statements, for the session store. Values are always
// bound, never spliced into the SQL text; statements are prepared once and kept for the
// connection's life, since a split must cost little more than its commit. SQLite's own codes
// stay inside: a failure is reported by its cause.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::database {

// Why the last call failed, as far as the caller can act on it.
enum class Failure {
    None,
    Busy,     // another connection holds the lock beyond the busy timeout
    Full,     // the disk or the database's page limit is full
    ReadOnly, // the file or its folder cannot be written, or cannot be opened
    Damaged,  // not a database, or a damaged one
    Io,       // the disk failed to read or write
    Other,    // the SQL itself was refused (a constraint, a schema it does not fit)
};

enum class Step { Row, Done, Failed };

class Statement {
public:
    Statement(sqlite3* connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, LONGLONG value);
    Statement& Bind(int index, const std::string& utf8);
    Step Next();
    // Steps to the end and rewinds; true when the statement ran to its end.
    bool Run();
    // Clears the bindings and rewinds for the next use.
    void Reset();

    LONGLONG Integer(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // False when the file cannot be opened (LastFailure says why); a read-write open does not
    // create a missing file. Waits at most busyTimeoutMs for another connection's lock.
    bool Open(const std::string& path, Access access, int busyTimeoutMs);
    void Close();
    bool IsOpen() const { return connection_ != nullptr; }

    // The statement for this SQL text, prepared at its first use; one that fails to compile
    // fails each step.
    Statement& Prepare(const char* sql);
    // Runs SQL without parameters (pragmas, schema, transactions).
    bool Execute(const char* sql);
    // A one-value query without parameters; fallback when it gives no row.
    LONGLONG QueryInteger(const char* sql, LONGLONG fallback);

    bool InTransaction() const;
    Failure LastFailure() const;
    std::string LastFailureText() const;

private:
    sqlite3* connection_ = nullptr;
    std::map<std::string, std::unique_ptr<Statement>> statements_;
};

} // namespace platform::database
