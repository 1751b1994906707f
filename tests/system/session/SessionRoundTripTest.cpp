// What the store keeps comes back as it was: pages in tab order with their profiles, runs,
// splits and states, across a new process (a new store on the same file).
#include "tests/system/session/RawDatabase.h"
#include "tests/system/session/StoreFixture.h"

#include <filesystem>

using namespace storetesting;

namespace {

class SessionRoundTrip : public StoreTest {};

// The first store is destroyed at the end of the inner block, so all that the second one returns
// has come from the file.
TEST_F(SessionRoundTrip, AnInterruptedSessionComesBackAsItWas) {
    {
        auto store = OpenStore();
        ASSERT_NE(store->BeginSession(At(0)), 0);
        LONGLONG anna = store->AddPage(0, 1, Profile(u"Anna-Lena O'Brien"));
        LONGLONG jurgen = store->AddPage(1, 2, Profile(u"Jürgen Groß"));
        // Inserted in front: the others move one place on.
        LONGLONG zoe = store->AddPage(0, 1, Profile(u"Zoé, \"the fast\""));
        LONGLONG run = store->StartRun(anna, 1, At(10));
        EXPECT_TRUE(store->AddSplit(run, SplitRecord{1, 12340, 12340, At(22)}));
        EXPECT_TRUE(store->AddSplit(run, SplitRecord{2, 25000, 12660, At(35)}));
        LONGLONG second = store->StartRun(anna, 2, At(40));
        EXPECT_TRUE(store->SetState(anna, PageState::Running, 5000, At(45)));
        EXPECT_TRUE(store->SetState(jurgen, PageState::Paused, 61000, At(50), 90000));
        // Index 2 counts in the order after the insertion in front: Zoé 0, Anna 1, Jürgen 2.
        EXPECT_TRUE(store->SetActivePage(2));
        ProfileRecord renamed = Profile(u"Zoë");
        renamed.showMode = 1;
        // The update goes by page id, so it reaches the right page wherever its tab stands.
        EXPECT_TRUE(store->UpdateProfile(zoe, renamed));
        EXPECT_NE(second, 0);
    }
    auto store = OpenStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->start, At(0));
    // FinishSession was not called, so the session has no end; that is what makes it count as
    // interrupted.
    EXPECT_FALSE(session->end);
    EXPECT_EQ(session->activeIndex, 2);
    ASSERT_EQ(session->pages.size(), 3u);
    EXPECT_EQ(session->pages[0].profile.name, u"Zoë");
    EXPECT_EQ(session->pages[0].profile.showMode, 1);
    EXPECT_EQ(session->pages[1].profile.name, u"Anna-Lena O'Brien");
    EXPECT_EQ(session->pages[2].profile.name, u"Jürgen Groß");

    // Anna was added at position 0 and moved to 1 when Zoé was put in front of her.
    const PageRecord& anna = session->pages[1];
    EXPECT_EQ(anna.kind, 1);
    // The profile values from here to workRate must agree with what the fixture's Profile fills
    // in.
    EXPECT_FALSE(anna.profile.isMan);
    EXPECT_EQ(anna.profile.age, 31);
    EXPECT_EQ(anna.profile.height, 172);
    EXPECT_EQ(anna.profile.heightUnit, 1);
    EXPECT_EQ(anna.profile.weight, 64);
    EXPECT_EQ(anna.profile.weightUnit, 2);
    EXPECT_EQ(anna.profile.restRate, 58);
    EXPECT_EQ(anna.profile.workRate, 160);
    EXPECT_EQ(anna.state, PageState::Running);
    // The state comes back with the elapsed time and the moment given to SetState, not with values
    // taken at loading.
    EXPECT_EQ(anna.elapsedAtChange, 5000);
    EXPECT_EQ(anna.changedAt, At(45));
    ASSERT_EQ(anna.runs.size(), 2u);
    EXPECT_EQ(anna.runs[0].series, 1);
    EXPECT_EQ(anna.runs[0].startedAt, At(10));
    ASSERT_EQ(anna.runs[0].splits.size(), 2u);
    EXPECT_EQ(anna.runs[0].splits[1].number, 2);
    EXPECT_EQ(anna.runs[0].splits[1].elapsedMs, 25000);
    EXPECT_EQ(anna.runs[0].splits[1].deltaMs, 12660);
    EXPECT_EQ(anna.runs[0].splits[1].takenAt, At(35));
    // A run that was started but has no splits comes back with an empty list; it is not left out.
    EXPECT_TRUE(anna.runs[1].splits.empty());

    const PageRecord& jurgen = session->pages[2];
    EXPECT_EQ(jurgen.kind, 2);
    EXPECT_EQ(jurgen.state, PageState::Paused);
    EXPECT_EQ(jurgen.elapsedAtChange, 61000);
    // The optional last argument of SetState, 90000, is returned as extra.
    EXPECT_EQ(jurgen.extra, 90000);
    EXPECT_TRUE(jurgen.runs.empty());
}

TEST_F(SessionRoundTrip, AClosedPageLeavesTheTabsButKeepsItsRunsForTheRecord) {
    {
        auto store = OpenStore();
        store->BeginSession(At(0));
        LONGLONG first = store->AddPage(0, 1, Profile(u"First"));
        store->AddPage(1, 1, Profile(u"Second"));
        store->AddPage(2, 1, Profile(u"Third"));
        LONGLONG run = store->StartRun(first, 1, At(1));
        store->AddSplit(run, SplitRecord{1, 1000, 1000, At(2)});
        // The closed page is the one that owns the only run and split, so the counts at the end
        // show whether they were kept.
        EXPECT_TRUE(store->ClosePage(first));
    }
    auto store = OpenStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->pages.size(), 2u);
    // The remaining pages close the gap: Second moves from position 1 to 0 and Third from 2 to 1.
    EXPECT_EQ(session->pages[0].profile.name, u"Second");
    EXPECT_EQ(session->pages[1].profile.name, u"Third");
    // A page added now goes to the position the tabs show.
    store->AddPage(2, 1, Profile(u"Fourth"));
    ASSERT_EQ(store->LoadInterrupted()->pages.back().profile.name, u"Fourth");
    std::vector<SessionSummary> list = store->ListSessions();
    ASSERT_EQ(list.size(), 1u);
    // The summary still counts the closed page: First, Second, Third and Fourth make 4 athletes,
    // and the run and split are First's.
    EXPECT_EQ(list[0].athletes, 4);
    EXPECT_EQ(list[0].runs, 1);
    EXPECT_EQ(list[0].splits, 1);
}

TEST_F(SessionRoundTrip, AFinishedSessionIsNotRestoredAndTheNextOneIsNew) {
    {
        auto store = OpenStore();
        store->BeginSession(At(0));
        store->AddPage(0, 1, Profile(u"Name0"));
        EXPECT_TRUE(store->FinishSession(At(100)));
    }
    auto store = OpenStore();
    // Once it has an end, a session is not offered for restoring, though it stays in the list
    // below.
    EXPECT_FALSE(store->LoadInterrupted());
    LONGLONG second = store->BeginSession(At(200));
    store->AddPage(0, 1, Profile(u"Name0"));
    std::vector<SessionSummary> list = store->ListSessions();
    ASSERT_EQ(list.size(), 2u);
    // The finished session is expected first and the newer, open one after it.
    EXPECT_EQ(list[0].end, At(100));
    EXPECT_EQ(list[1].sessionId, second);
    EXPECT_FALSE(list[1].end);
    EXPECT_EQ(list[1].athletes, 1);
}

} // namespace

namespace {

class SessionLoading : public StoreTest {
protected:
    // A session of `athletes` pages with one run of `splits` splits each, written at once.
    void Fill(int athletes, int splits) {
        {
            auto store = OpenStore();
            store->BeginSession(At(0));
            // In a new file the runs get the ids 1 to athletes, which the SQL below relies on.
            for (int i = 0; i < athletes; ++i) {
                store->StartRun(store->AddPage(i, 1, Profile(u"A")), 1, At(i));
            }
        }
        // Deals athletes * splits rows out in turn: i runs from 0 to the product less one, and i %
        // athletes + 1 names the run. With 2 athletes and 5 splits, run 1 gets i = 0, 2, 4, 6, 8
        // and run 2 the odd ones. Using i as the number keeps it unique within a run. A single
        // statement spares a store call for each split.
        RawDatabase(Path()).Execute(
            ("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(athletes * splits - 1) +
             ") INSERT INTO split (run_id, number, elapsed_ms, delta_ms, taken_utc, "
             "taken_offset) SELECT i % " +
             std::to_string(athletes) + " + 1, i, i, 1, 0, 0 FROM n")
                .c_str());
    }
    int StatementsToLoad() {
        // Must exist before the store is opened, because only connections opened after it are
        // watched. It also sets the shared count back to 0.
        StatementCounter counter;
        auto store = OpenStore();
        // What opening itself runs is taken off, so the result covers LoadInterrupted alone.
        int opening = StatementCounter::Count();
        EXPECT_TRUE(store->LoadInterrupted());
        return StatementCounter::Count() - opening;
    }
};

TEST_F(SessionLoading, CostsTheSameStatementsForTenSplitsAsForTenThousand) {
    Fill(2, 5);
    int small = StatementsToLoad();
    // The second Fill needs a new file, since its SQL expects run ids that begin at 1 again.
    std::filesystem::remove_all(std::filesystem::path(Path()).parent_path());
    // 20 * 500 is 10000 splits, against 2 * 5 = 10 in the first filling.
    Fill(20, 500);
    EXPECT_EQ(StatementsToLoad(), small);
    // The lower bound catches a counter that saw nothing: 0 would equal 0 and pass the comparison
    // above.
    EXPECT_GE(small, 4);
    EXPECT_LE(small, 7) << "a few per table, not one per row";
    auto store = OpenStore();
    std::optional<SessionRecord> session = store->LoadInterrupted();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->pages.size(), 20u);
    // An equal statement count proves little if rows were missed, so each run is checked for its
    // full 500 splits.
    for (const PageRecord& page : session->pages) {
        ASSERT_EQ(page.runs.size(), 1u);
        EXPECT_EQ(page.runs[0].splits.size(), 500u);
    }
}

} // namespace
