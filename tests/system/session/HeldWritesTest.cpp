// Writes held while the program starts: nothing reaches the disk until WriteHeld (or the
// store's end), then everything does, in order, and a failure is kept like any other.
#include "system/session/Schema.h"
#include "system/session/SessionStore.h"
#include "tests/system/session/RawDatabase.h"
#include "tests/system/session/StoreFixture.h"

#include <filesystem>

namespace storetesting {
namespace {

namespace fs = std::filesystem;

class HeldWrites : public StoreTest {
protected:
    // A store opened as the program opens it at a start.
    std::unique_ptr<SessionStore> StartStore() {
        auto store = NewStore();
        store->HoldWrites();
        OpenResult result = store->Open(Path());
        EXPECT_EQ(result.kind, OpenResult::Kind::Ok) << Utf8(result.message);
        return store;
    }
    long long Count(const char* sql) { return RawDatabase(Path()).Integer(sql); }
    // The pages of the interrupted session, as the next start finds them.
    std::vector<PageRecord> PagesAfterRestart() {
        std::optional<SessionRecord> session = OpenStore()->LoadInterrupted();
        return session ? session->pages : std::vector<PageRecord>();
    }
};

TEST_F(HeldWrites, ANewFileGetsItsTablesOnlyWithTheStartsChangesInOneGo) {
    auto store = StartStore();
    EXPECT_FALSE(store->LoadInterrupted());
    EXPECT_EQ(store->BeginSession(At(0)), 1);
    EXPECT_EQ(store->AddPage(0, 1, Profile(u"Anna")), 1);
    EXPECT_TRUE(store->SetActivePage(0));
    EXPECT_EQ(fs::file_size(Path()), 0u);
    EXPECT_TRUE(store->HoldsWrites());
    EXPECT_TRUE(store->WriteHeld());
    EXPECT_FALSE(store->HoldsWrites());
    EXPECT_EQ(Count("PRAGMA user_version"), session_schema::CurrentVersion);
    EXPECT_EQ(Count("SELECT count(*) FROM page WHERE name = 'Anna'"), 1);
    // From now on each change is written before its call returns.
    EXPECT_EQ(store->AddPage(1, 1, Profile(u"Bea")), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM page"), 2);
    EXPECT_FALSE(store->TakeFailureMessage());
}

TEST_F(HeldWrites, AnExistingFileIsReadAtOnceAndChangedOnlyWhenWritten) {
    {
        auto first = OpenStore();
        first->BeginSession(At(0));
        first->AddPage(0, 1, Profile(u"Anna"));
    }
    auto store = StartStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->pages.size(), 1u);
    EXPECT_EQ(store->AddPage(1, 1, Profile(u"Bea")), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM page"), 1);
    EXPECT_TRUE(store->WriteHeld());
    EXPECT_EQ(Count("SELECT count(*) FROM page"), 2);
}

TEST_F(HeldWrites, AreWrittenWhenTheStoreEndsBeforeThen) {
    auto store = StartStore();
    store->BeginSession(At(0));
    store->AddPage(0, 1, Profile(u"Anna"));
    store.reset();
    std::vector<PageRecord> pages = PagesAfterRestart();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Utf8(pages[0].profile.name), "Anna");
}

TEST_F(HeldWrites, ThatCannotBeWrittenYetAreKeptForTheNextChangeAndToldOnce) {
    auto store = StartStore();
    store->BeginSession(At(0));
    store->AddPage(0, 1, Profile(u"Anna"));
    {
        RawDatabase other(Path());
        other.Execute("BEGIN IMMEDIATE");
        EXPECT_FALSE(store->WriteHeld());
        EXPECT_EQ(Utf8(store->TakeFailureMessage().value_or(u"")),
                  "cannot write " + Path() + ": locked");
        other.Execute("COMMIT");
    }
    EXPECT_TRUE(store->SetActivePage(0));
    EXPECT_FALSE(store->TakeFailureMessage());
    EXPECT_EQ(PagesAfterRestart().size(), 1u);
}

TEST_F(HeldWrites, AreWrittenBeforeTheSessionsAreListedOrExported) {
    auto store = StartStore();
    store->BeginSession(At(0));
    store->StartRun(store->AddPage(0, 1, Profile(u"Anna")), 1, At(1));
    std::optional<std::string> csv = store->ExportCsv(0);
    ASSERT_TRUE(csv);
    EXPECT_NE(csv->find("Anna"), std::string::npos);
    EXPECT_FALSE(store->HoldsWrites());
    EXPECT_EQ(store->ListSessions().size(), 1u);
}

// Only an empty file waits for its tables: one with tables of someone else's is still
// refused at once and left as it was.
TEST_F(HeldWrites, AFileOfSomethingElseIsStillRefusedAtOnce) {
    fs::create_directories(fs::path(Path()).parent_path());
    RawDatabase(Path()).Execute("CREATE TABLE session (name TEXT)");
    auto store = NewStore();
    store->HoldWrites();
    EXPECT_EQ(store->Open(Path()).kind, OpenResult::Kind::Unavailable);
    EXPECT_EQ(store->BeginSession(At(0)), 0);
    store.reset();
    EXPECT_EQ(Count("PRAGMA user_version"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM sqlite_master"), 1);
}

} // namespace
} // namespace storetesting
