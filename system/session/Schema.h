// The database's tables and their versions. PRAGMA user_version holds the version a file was
// written with; each step below takes a file from one version to the next, so a file of any
// earlier version is brought up to date inside one transaction.
#pragma once

namespace platform::database {
class Database;
}

namespace session_schema {

constexpr long CurrentVersion = 1;

// Brings a file of version `from` (0 for a new, empty file) to CurrentVersion; false when
// a step fails, leaving the file as it was.
bool Upgrade(platform::database::Database& database, long from);

} // namespace session_schema
