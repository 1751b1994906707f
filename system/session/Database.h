// A thin owner of one SQLite connection and its prepared statements. Values are always bound,
// never spliced into the SQL text; statements are prepared once and kept for the connection's
// life, since a split must cost little more than its commit.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class Statement {
public:
    Statement(sqlite3* connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return statement_ != nullptr; }
    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, LONGLONG value);
    Statement& Bind(int index, const std::string& utf8);
    Statement& BindNull(int index);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Steps to the end and resets; true when the statement ran to SQLITE_DONE.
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

    // An error code of SQLite (SQLITE_OK on success); the connection is kept either way so that
    // its error can be read, and closed by Close.
    int Open(const std::string& path, Access access, int busyTimeoutMs);
    void Close();
    bool IsOpen() const { return connection_ != nullptr; }

    // The statement for this SQL text, prepared at its first use; unprepared when the SQL
    // fails to compile (Run then fails).
    Statement& Prepare(const char* sql);
    // Runs SQL without parameters (pragmas, schema, transactions).
    bool Execute(const char* sql);
    // A one-value query without parameters; fallback when it gives no row.
    LONGLONG QueryInteger(const char* sql, LONGLONG fallback);

    bool InTransaction() const;
    // The last failure's primary error code and text.
    int ErrorCode() const;
    std::string ErrorText() const;

private:
    sqlite3* connection_ = nullptr;
    std::map<std::string, std::unique_ptr<Statement>> statements_;
};
