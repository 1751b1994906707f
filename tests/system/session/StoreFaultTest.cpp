// The store under faults: a damaged file, one of a newer version, a folder that cannot be
// made, a lock held beyond the busy timeout, a full disk, a read-only connection. The
// stopwatches' calls never throw; the user is told once; nothing recorded before is lost.
#include "platform/clock/Clock.h"
#include "platform/kernel/DebugOutput.h"
#include "tests/system/session/RawDatabase.h"
#include "tests/system/session/StoreFixture.h"

#include <filesystem>

using namespace storetesting;
using platform::testing::ReadText;
using platform::testing::WriteText;
namespace fs = std::filesystem;

namespace {

// The mask leaves just the read, write and execute bits of owner, group and others, so set-id and
// sticky bits do not disturb a comparison.
fs::perms Mode(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

class StoreFault : public StoreTest {
protected:
    // A session with one run of `splits` splits, in a store that is then closed.
    void Record(int splits) {
        // Split i stands at i * 1000 ms and is taken at At(1 + i). With 0 splits the run exists
        // but is empty. The store closes on return, so tests may then change the file directly.
        auto store = OpenStore();
        store->BeginSession(At(0));
        LONGLONG page = store->AddPage(0, 1, Profile(u"Anna"));
        LONGLONG run = store->StartRun(page, 1, At(1));
        for (int i = 1; i <= splits; ++i) {
            ASSERT_TRUE(store->AddSplit(run, SplitRecord{i, i * 1000, 1000, At(1 + i)}));
        }
    }
    // Reads through a new store, so it counts what is in the file. A missing session, page or run
    // counts as 0 instead of being dereferenced.
    size_t SplitsKept() {
        auto store = OpenStore();
        std::optional<SessionRecord> session = store->LoadInterrupted();
        return session && !session->pages.empty() && !session->pages[0].runs.empty()
                   ? session->pages[0].runs[0].splits.size()
                   : 0;
    }

    // The name given to a damaged file contains the time, and DamagedFile expects exactly
    // 20260105-080000, which a running clock could not give.
    platform::clock::ScopedVirtualClock clock_;
};

TEST_F(StoreFault, MakesItsFolderAndFilesPrivate) {
    {
        auto store = OpenStore();
        store->BeginSession(At(0));
        // Checked while the store is open, because SQLite normally removes the -wal file when the
        // last connection closes.
        EXPECT_EQ(Mode(Path() + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(Mode(fs::path(Path()).parent_path()), fs::perms::owner_all);
    EXPECT_EQ(Mode(Path()), fs::perms::owner_read | fs::perms::owner_write);
    // Opens the file to everyone, so that the next opening, inside Record, has to narrow the
    // permissions again.
    fs::permissions(Path(), fs::perms::all);
    Record(1);
    EXPECT_EQ(Mode(Path()), fs::perms::owner_read | fs::perms::owner_write);
}

struct DamageCase {
    const char* label;
    std::string bytes; // empty: a real database with a page overwritten
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.label;
}

class DamagedFile : public StoreFault, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideWholeAndANewOneServes) {
    fs::create_directories(fs::path(Path()).parent_path());
    // Empty bytes select the case that needs a real database, which is built here and then
    // damaged.
    if (GetParam().bytes.empty()) {
        Record(1);
        // Adds splits 2 to 600 to the one from Record, so that the table spreads over many pages.
        // The temporary connection closes at the end of the statement, before the file is read as
        // plain bytes.
        RawDatabase(Path()).Execute(
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
            "INSERT INTO split (run_id, number, elapsed_ms, delta_ms, taken_utc, taken_offset) "
            "SELECT 1, i, i * 1000, 1000, 0, 0 FROM n");
        std::string bytes = ReadText(Path());
        // More than 16384 bytes are needed for the middle of the file to lie well past the
        // schema's pages.
        ASSERT_GT(bytes.size(), 4096u * 4);
        // The splits' table pages lie after the schema's; overwrite one in the middle.
        bytes.replace(bytes.size() / 2, 2048, std::string(2048, '\x5a'));
        WriteText(Path(), bytes);
    } else {
        WriteText(Path(), GetParam().bytes);
    }
    // Kept to prove that the file moved aside is the damaged one byte for byte, not a repaired or
    // shortened copy.
    std::string damaged = ReadText(Path());
    auto store = NewStore();
    OpenResult result = store->Open(Path());
    std::string aside = Path() + ".damaged-20260105-080000";
    EXPECT_EQ(result.kind, OpenResult::Kind::Recreated);
    EXPECT_EQ(Utf8(result.message), "moved " + Path() + " to " + aside);
    EXPECT_TRUE(ReadText(aside) == damaged);
    // The new file takes a session at once, and the list holds that one alone: nothing is carried
    // over from the damaged file.
    EXPECT_NE(store->BeginSession(At(0)), 0);
    EXPECT_EQ(store->ListSessions().size(), 1u);
    EXPECT_EQ(Mode(Path()), fs::perms::owner_read | fs::perms::owner_write);

    // A second damaged file in the same second does not take the first one's place.
    store.reset();
    // The store was closed first, since an open one would still have its connection to the file
    // being overwritten.
    WriteText(Path(), "damaged again");
    result = NewStore()->Open(Path());
    EXPECT_EQ(result.kind, OpenResult::Kind::Recreated);
    EXPECT_TRUE(ReadText(aside) == damaged);
    // The time in the name is the same as before, so the second file gets the suffix -2 and the
    // first stays untouched.
    EXPECT_EQ(ReadText(aside + "-2"), "damaged again");
}

// Header begins with SQLite's 16-byte signature, whose closing NUL needs the explicit length, and
// goes on with bytes that make no valid header. Text lacks even the signature.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedFile,
                         ::testing::Values(DamageCase{"Text", "athlete,run,split\r\nAnna,1,1\r\n"},
                                           DamageCase{"Header",
                                                      std::string("SQLite format 3\0", 16) +
                                                          std::string(200, '\xff')},
                                           DamageCase{"OverwrittenPage", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreFault, AFileOfANewerVersionIsReadButNeverChanged) {
    Record(2);
    // Only the version number is raised; the tables stay as Record made them, so the listing
    // further down can still read them.
    RawDatabase(Path()).Execute("PRAGMA user_version = 2");
    std::string before = ReadText(Path());
    auto store = NewStore();
    OpenResult result = store->Open(Path());
    EXPECT_EQ(result.kind, OpenResult::Kind::ReadOnly);
    EXPECT_EQ(Utf8(result.message), "newer " + Path());
    EXPECT_FALSE(store->IsWritable());
    // The recorded session has no end, yet it is not offered for restoring; ListSessions still
    // shows it with its 2 splits.
    EXPECT_FALSE(store->LoadInterrupted());
    EXPECT_EQ(store->BeginSession(At(9)), 0);
    EXPECT_EQ(store->AddPage(0, 1, Profile(u"B")), 0);
    EXPECT_FALSE(store->AddSplit(1, SplitRecord{3, 3000, 1000, At(9)}));
    EXPECT_FALSE(store->TakeFailureMessage()) << "opening has told the user already";
    ASSERT_EQ(store->ListSessions().size(), 1u);
    EXPECT_EQ(store->ListSessions()[0].splits, 2);
    store.reset();
    // Compared after the store has closed, so that a write made on closing would show too.
    EXPECT_TRUE(ReadText(Path()) == before);
    EXPECT_EQ(RawDatabase(Path()).Integer("PRAGMA user_version"), 2);
}

TEST_F(StoreFault, ASQLiteFileOfSomethingElseIsLeftAsItWas) {
    fs::create_directories(fs::path(Path()).parent_path());
    {
        RawDatabase other(Path());
        // The table shares its name with one of the store's but has other columns, and
        // user_version stays 0. The file must be neither adopted nor taken for damaged.
        other.Execute("CREATE TABLE session (name TEXT); INSERT INTO session VALUES ('theirs')");
    }
    std::string before = ReadText(Path());
    auto store = NewStore();
    OpenResult result = store->Open(Path());
    EXPECT_EQ(result.kind, OpenResult::Kind::Unavailable);
    // rfind with position 0 tests for a prefix; the reason that follows is left open.
    EXPECT_EQ(Utf8(result.message).rfind("cannot open " + Path() + ": ", 0), 0u)
        << Utf8(result.message);
    EXPECT_EQ(store->BeginSession(At(0)), 0);
    store.reset();
    EXPECT_TRUE(ReadText(Path()) == before);
    EXPECT_EQ(RawDatabase(Path()).Integer("PRAGMA user_version"), 0);
}

TEST_F(StoreFault, AChangeTheDatabaseRefusesIsDroppedWithATraceAndTheRestGoOn) {
    Record(0);
    // The trigger is saved in the file, so it also fires for the store's own connection. It
    // refuses split 13 and lets the others pass.
    RawDatabase(Path()).Execute("CREATE TRIGGER no_thirteen BEFORE INSERT ON split "
                                "WHEN NEW.number = 13 BEGIN SELECT RAISE(ABORT, 'unlucky'); END");
    std::vector<std::string> lines;
    // The sink refers to the local vector, so the previous one must be put back before that vector
    // goes. The store's block ends earlier, so lines written while it closes are caught as well.
    platform::kernel::DebugSink previous = platform::kernel::InstallDebugSink(
        [&lines](const std::string& line) { lines.push_back(line); });
    {
        auto store = OpenStore();
        LONGLONG run = store->LoadInterrupted()->pages[0].runs[0].runId;
        for (int number : {12, 13, 14}) {
            store->AddSplit(run, SplitRecord{number, number * 1000, 1000, At(number)});
        }
    }
    platform::kernel::InstallDebugSink(previous);
    // Exactly one line is expected: 13 is reported once, and 12 and 14 leave no trace.
    EXPECT_EQ(lines,
              std::vector<std::string>{"dropped a change the session store refuses: unlucky"});
    auto store = OpenStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    const std::vector<SplitRecord>& splits = session->pages[0].runs[0].splits;
    // The refused split is not retried for ever and does not hold back the one after it.
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_EQ(splits[0].number, 12);
    EXPECT_EQ(splits[1].number, 14);
}

TEST_F(StoreFault, AFolderThatCannotBeMadeLeavesTheStoreUnavailable) {
    fs::create_directories(fs::path(Path()).parent_path());
    WriteText(fs::path(Path()).parent_path() / "file", "");
    // A plain file stands where the folder would have to be, which the system reports as "Not a
    // directory".
    std::string path = (fs::path(Path()).parent_path() / "file" / "sessions.db").string();
    auto store = NewStore();
    OpenResult result = store->Open(path);
    EXPECT_EQ(result.kind, OpenResult::Kind::Unavailable);
    EXPECT_EQ(Utf8(result.message), "cannot open " + path + ": Not a directory");
    // With no database behind it, the store answers with 0, false or nothing.
    EXPECT_EQ(store->BeginSession(At(0)), 0);
    EXPECT_FALSE(store->SetActivePage(0));
    EXPECT_FALSE(store->LoadInterrupted());
    EXPECT_TRUE(store->ListSessions().empty());
}

TEST_F(StoreFault, ALockHeldBeyondTheBusyTimeoutDelaysWritesWithoutLosingThem) {
    auto store = OpenStore();
    store->BeginSession(At(0));
    LONGLONG page = store->AddPage(0, 1, Profile(u"Anna"));
    LONGLONG run = store->StartRun(page, 1, At(1));
    {
        RawDatabase other(Path());
        // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and keeps it
        // until the COMMIT below.
        other.Execute("BEGIN IMMEDIATE");
        // False means not yet written, not lost: this split is expected in the file at the end.
        EXPECT_FALSE(store->AddSplit(run, SplitRecord{1, 1000, 1000, At(2)}));
        EXPECT_EQ(Utf8(store->TakeFailureMessage().value_or(u"")),
                  "cannot write " + Path() + ": locked");
        // Taking the message also clears it, so a second call finds none.
        EXPECT_FALSE(store->TakeFailureMessage());
        // Still locked: a new run gets its id all the same, and the user is not told again.
        LONGLONG second = store->StartRun(page, 2, At(3));
        // The id cannot wait for the lock, because the split that follows already refers to this
        // run.
        EXPECT_NE(second, 0);
        EXPECT_FALSE(store->AddSplit(second, SplitRecord{1, 500, 500, At(4)}));
        EXPECT_FALSE(store->TakeFailureMessage());
        other.Execute("COMMIT");
    }
    // The lock is free again, so this write succeeds. On reopening, the delayed changes must be
    // there too: two splits in the first run and one in the second.
    EXPECT_TRUE(store->AddSplit(run, SplitRecord{2, 2000, 1000, At(5)}));
    store.reset();
    auto reopened = OpenStore();
    std::optional<SessionRecord> session = reopened->LoadInterrupted();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->pages[0].runs.size(), 2u);
    EXPECT_EQ(session->pages[0].runs[0].splits.size(), 2u);
    EXPECT_EQ(session->pages[0].runs[0].splits[1].elapsedMs, 2000);
    EXPECT_EQ(session->pages[0].runs[1].splits.size(), 1u);
}

TEST_F(StoreFault, AFullDiskKeepsWhatWasCommittedAndTellsTheUserOnce) {
    Record(3);
    long long pages = RawDatabase(Path()).Integer("PRAGMA page_count");
    size_t added = 0;
    {
        // No page more than the file has: the splits soon fill the last one.
        ConnectionPragma limit("PRAGMA max_page_count = " + std::to_string(pages));
        auto store = OpenStore();
        std::optional<SessionRecord> session = store->LoadInterrupted();
        ASSERT_TRUE(session);
        LONGLONG run = session->pages[0].runs[0].runId;
        int number = 4;
        // Ends at the first refused split, whose number stays in the variable; the bound of 10000
        // stops the loop if the limit has no effect.
        while (store->AddSplit(run, SplitRecord{number, number * 1000, 1000, At(number)})) {
            ASSERT_LT(++number, 10000);
        }
        // Splits 4 up to the one before the refused number were accepted: a refusal at 10 means 10
        // - 4 = 6 added.
        added = static_cast<size_t>(number - 4);
        EXPECT_EQ(Utf8(store->TakeFailureMessage().value_or(u"")),
                  "cannot write " + Path() + ": full");
        EXPECT_FALSE(store->AddSplit(run, SplitRecord{number + 1, 0, 0, At(0)}));
        EXPECT_FALSE(store->TakeFailureMessage());
    }
    // Each split that was reported as written is there, and neither of the refused ones is.
    EXPECT_EQ(SplitsKept(), 3 + added);
    // The comparison gives 1 only when SQLite's check answers ok, so the failed writes left the
    // file sound.
    EXPECT_EQ(
        RawDatabase(Path()).Integer("SELECT integrity_check = 'ok' FROM pragma_integrity_check"),
        1);
}

TEST_F(StoreFault, AStoreThatCannotBeWrittenStillReadsAndRestores) {
    Record(2);
    // Makes each new connection refuse changes while it can still read. It must be set before the
    // store opens.
    ConnectionPragma readOnly("PRAGMA query_only = 1");
    auto store = OpenStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->pages[0].runs[0].splits.size(), 2u);
    // The first attempt to write is what brings up the failure; loading before it went through.
    EXPECT_FALSE(store->SetState(session->pages[0].pageId, PageState::Paused, 5, At(9)));
    EXPECT_EQ(Utf8(store->TakeFailureMessage().value_or(u"")),
              "cannot write " + Path() + ": read-only");
}

} // namespace
