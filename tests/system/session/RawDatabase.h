// SQLite reached directly, beside the store: to hold its lock from another connection, to
// change a file behind its back, and to make every new connection's disk full or read-only.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace storetesting {

class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &connection_,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close(connection_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Execute(const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection_, sql, nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }
    long long Integer(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
        long long value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* connection_ = nullptr;
};

// Every connection opened while it lives runs `pragma` first (a page limit, query_only).
class ConnectionPragma {
public:
    explicit ConnectionPragma(std::string pragma) {
        Text() = std::move(pragma);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Apply));
    }
    ~ConnectionPragma() { sqlite3_reset_auto_extension(); }
    ConnectionPragma(const ConnectionPragma&) = delete;
    ConnectionPragma& operator=(const ConnectionPragma&) = delete;

private:
    static std::string& Text() {
        static std::string text;
        return text;
    }
    static int Apply(sqlite3* connection, char**, const sqlite3_api_routines*) {
        sqlite3_exec(connection, Text().c_str(), nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

} // namespace storetesting

namespace storetesting {

// Counts the statements every connection opened while it lives runs.
class StatementCounter {
public:
    StatementCounter() {
        Count() = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Watch));
    }
    ~StatementCounter() { sqlite3_reset_auto_extension(); }
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    static int& Count() {
        static int count = 0;
        return count;
    }

private:
    static int Counted(unsigned, void*, void*, void*) {
        ++Count();
        return 0;
    }
    static int Watch(sqlite3* connection, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &Counted, nullptr);
        return SQLITE_OK;
    }
};

} // namespace storetesting
