// Finding, opening and checking the database. Sections: the path, opening, damaged files,
// messages.
#include "system/session/SessionStore.h"

#include "platform/clock/Clock.h"
#include "platform/files/PrivateFiles.h"
#include "platform/kernel/Environment.h"
#include "system/session/Schema.h"
#include "system/session/TextCoding.h"

#include <cstdio>

using platform::database::Failure;
using platform::database::Statement;
using platform::database::Step;

namespace {

enum class Health { Sound, Damaged, Unreadable };

// "ok" is the one answer of a sound file; "not a database" and "damaged" mean a damaged
// one, any other failure (a lock, a permission) says nothing about the file.
Health CheckHealth(platform::database::Database& database) {
    Statement& statement = database.Prepare("PRAGMA integrity_check");
    Step step = statement.Next();
    std::string answer = step == Step::Row ? statement.Text(0) : std::string();
    Failure failure = step == Step::Row ? Failure::None : database.LastFailure();
    statement.Reset();
    if (failure == Failure::Damaged) {
        return Health::Damaged;
    }
    if (failure != Failure::None) {
        return Health::Unreadable;
    }
    return answer == "ok" ? Health::Sound : Health::Damaged;
}

// "<path>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3" ... when that name is taken.
std::string DamagedName(const std::string& path) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; platform::files::PathExists(name) || platform::files::PathExists(name + "-wal");
         ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

std::string& CommandLinePath() {
    static std::string path;
    return path;
}

} // namespace

// ---- The path ----

void SessionStore::SetCommandLinePath(const std::string& path) {
    CommandLinePath() = path;
}

std::string SessionStore::DefaultPath() {
    using platform::kernel::EnvironmentValue;
    if (!CommandLinePath().empty()) {
        return CommandLinePath();
    }
    if (auto data = EnvironmentValue("PACELOT_DATA")) {
        return *data;
    }
    if (auto home = EnvironmentValue("XDG_DATA_HOME"); home && home->front() == '/') {
        return *home + "/pacelot/sessions.db";
    }
    if (auto home = EnvironmentValue("HOME")) {
        return *home + "/.local/share/pacelot/sessions.db";
    }
    return {};
}

// ---- Opening ----

// Forgets the file open so far, its waiting changes and its session; path is the one to open.
void SessionStore::BeginOpening(const std::string& path) {
    database_.Close();
    pending_.clear();
    tablesWaiting_ = false;
    writable_ = false;
    currentSession_ = 0;
    path_ = path;
}

OpenResult SessionStore::Open(const std::string& path) {
    BeginOpening(path);
    if (path.empty()) {
        return {OpenResult::Kind::Unavailable, Text(StoreMessage::CannotOpen, u"$HOME")};
    }
    int error = platform::files::MakePrivateFolders(platform::files::FolderOf(path));
    if (error == 0) {
        error = platform::files::MakePrivateFile(path);
    }
    if (error != 0) {
        return {OpenResult::Kind::Unavailable,
                Text(StoreMessage::CannotOpen, FromUtf8(platform::files::ErrorText(error)))};
    }
    return OpenChecked();
}

OpenResult SessionStore::OpenForReading(const std::string& path) {
    BeginOpening(path);
    if (!platform::files::PathExists(path)) {
        return {OpenResult::Kind::Unavailable, String()};
    }
    // The sessions table answers only in a readable database of ours.
    if (!database_.Open(path_, Database::Access::ReadOnly, busyTimeoutMs_) ||
        database_.QueryInteger("SELECT count(*) FROM session", -1) < 0) {
        KeepError();
        database_.Close();
        return {OpenResult::Kind::Unavailable, Text(StoreMessage::CannotRead, CauseText())};
    }
    return {OpenResult::Kind::ReadOnly, String()};
}

OpenResult SessionStore::OpenChecked() {
    // The file is checked and its version read over a read-only connection, so that neither a
    // damaged file nor a newer one is ever written to, not even by a checkpoint at closing.
    database_.Open(path_, Database::Access::ReadOnly, busyTimeoutMs_);
    Health health = CheckHealth(database_);
    if (health == Health::Damaged) {
        return Recreate();
    }
    if (health == Health::Unreadable) {
        KeepError();
        database_.Close();
        return {OpenResult::Kind::Unavailable, Text(StoreMessage::CannotOpen, CauseText())};
    }
    long version = static_cast<long>(database_.QueryInteger("PRAGMA user_version", 0));
    if (version > session_schema::CurrentVersion) {
        return {OpenResult::Kind::ReadOnly, Text(StoreMessage::NewerVersion, String())};
    }
    // An empty file holds nothing of anyone's: while writes are held, its tables can wait.
    tablesWaiting_ = held_ && version == 0 &&
                     database_.QueryInteger("SELECT count(*) FROM sqlite_master", -1) == 0;
    database_.Open(path_, Database::Access::ReadWrite, busyTimeoutMs_);
    if (!tablesWaiting_ && !MakeCurrent(version)) {
        KeepError();
        database_.Close();
        return {OpenResult::Kind::Unavailable, Text(StoreMessage::CannotOpen, CauseText())};
    }
    // FULL makes each commit survive a power cut, not only a crash.
    database_.Execute("PRAGMA synchronous = FULL");
    if (!tablesWaiting_) {
        ReadNextIds();
    }
    writable_ = true;
    return {OpenResult::Kind::Ok, String()};
}

bool SessionStore::MakeCurrent(long version) {
    // A file that is not ours (a version 0 with tables of its own) fails the upgrade and is
    // left as it was, so WAL is turned on only after it.
    if (!session_schema::Upgrade(database_, version)) {
        return false;
    }
    // WAL lets readers (the command line) read while the program writes.
    database_.Execute("PRAGMA journal_mode = WAL");
    return true;
}

void SessionStore::ReadNextIds() {
    nextSessionId_ = database_.QueryInteger("SELECT coalesce(max(id), 0) + 1 FROM session", 1);
    nextPageId_ = database_.QueryInteger("SELECT coalesce(max(id), 0) + 1 FROM page", 1);
    nextRunId_ = database_.QueryInteger("SELECT coalesce(max(id), 0) + 1 FROM run", 1);
}

// ---- Damaged files ----

// The damaged file goes aside with its journal files (a stale WAL must not be replayed into
// the new file); nothing is deleted.
OpenResult SessionStore::Recreate() {
    database_.Close();
    std::string aside = DamagedName(path_);
    int error = platform::files::MoveAside(path_, aside);
    if (error != 0) {
        return {OpenResult::Kind::Unavailable,
                Text(StoreMessage::CannotMoveAside, FromUtf8(platform::files::ErrorText(error)))};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        platform::files::MoveAside(path_ + suffix, aside + suffix);
    }
    error = platform::files::MakePrivateFile(path_);
    if (error != 0) {
        return {OpenResult::Kind::Unavailable,
                Text(StoreMessage::CannotOpen, FromUtf8(platform::files::ErrorText(error)))};
    }
    OpenResult result = OpenChecked();
    if (result.kind != OpenResult::Kind::Ok) {
        return result;
    }
    return {OpenResult::Kind::Recreated, Text(StoreMessage::MovedAside, FromUtf8(aside))};
}

// ---- Messages ----

String SessionStore::CauseText() const {
    switch (lastFailure_) {
    case Failure::Busy:
        return texts_(StoreMessage::CauseLocked);
    case Failure::Full:
        return texts_(StoreMessage::CauseFull);
    case Failure::ReadOnly:
        return texts_(StoreMessage::CauseReadOnly);
    default:
        return FromUtf8(lastErrorText_);
    }
}

String SessionStore::Text(StoreMessage message, const String& second) const {
    return FillMessage(texts_(message), FromUtf8(path_), second);
}
