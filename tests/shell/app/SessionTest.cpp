// The coach's session across starts: what an interrupted run of the program brings back at
// the next start, what Quit ends, what closing a tab keeps, the export of the results and
// the messages of a store that cannot be used.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"
#include "system/session/SessionStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Row = shell::TreeListRowState;
using RowList = std::vector<Row>;

// Each Run() is one start of the program. Runs in one test share the runtime folder and the
// virtual clock, so a second Run() is the next start on the same database. A script that ends
// without ID_QUIT leaves the session unfinished, which is the interruption these tests build on.
// Timer, Shown and Csv go through the live frame, so the tests call them from script steps, while
// the program runs.
class SessionTest : public ProgramFixture {
protected:
    std::string DataPath() const { return runtime.Path() + "/sessions.db"; }
    // The interruption: the clock runs on while the program is not there.
    void Away(ULONGLONG ms) { harness.Clock().Advance(ms); }

    static InterfacePtr<ChronoBase> Timer(int page) {
        return Frame().GetEngine()->Get(Frame().Page(page)->TimerId());
    }
    static LONGLONG Shown(int page) { return Timer(page)->GetTime().GetTotalMilliseconds(); }
    static std::string Csv() {
        std::optional<std::string> csv = Frame().Store().ExportCsv(Frame().SessionId());
        // ASSERT macros need a void function, so a failed export is recorded with EXPECT and the
        // caller goes on with an empty text.
        EXPECT_TRUE(csv);
        return csv.value_or("");
    }
    std::vector<std::uint32_t> ScreenPixels() {
        const platform::gdi::Surface& screen = harness.Screen().Pixels();
        std::vector<std::uint32_t> pixels;
        // Copies Width() pixels of each row in turn, so the result does not depend on how the
        // surface lays out its rows and stays as it is when a later run draws again.
        for (int y = 0; y < screen.Height(); ++y) {
            pixels.insert(pixels.end(), screen.Row(y), screen.Row(y) + screen.Width());
        }
        return pixels;
    }
    static std::u16string Text(UINT id) {
        String text = ResourceManager::GetString(id);
        return std::u16string(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
    }
};

TEST_F(SessionTest, AnInterruptedSessionComesBackAsItWas) {
    // Page 0 starts at 0 ms and splits at 1500 and 2500, shown as 00:01:50 and 00:02:50: minutes,
    // seconds and hundredths. It is not stopped, so it runs on while the other pages are used.
    script.Press('1').Advance(1500).Press('3').Advance(1000).Press('3');
    AddAcceptedPage();
    // The new page is active, so these keys go to page 1: started, paused by the second '1' at 400
    // ms, and its counter switched to another unit by VK_F8.
    script.Press('1').Advance(400).Press('1').Press(VK_F8);
    AddAcceptedPage();
    // Page 2 is stopped at 700 ms. The two VK_LEFT presses go back from page 2 to page 0, which
    // must be the active page at the next start.
    script.Press('1').Advance(700).Press('2').Press(VK_LEFT).Press(VK_LEFT);
    EXPECT_EQ(Run(), 0);

    Away(60'000);
    script.Call([] {
        EXPECT_EQ(Tabs(), (std::vector<std::u16string>{u"Name0", u"Name1", u"Name2"}));
        EXPECT_EQ(Frame().ActiveIndex(), 0);
        EXPECT_EQ(Rows(0), (RowList{{0, {u"+T1", u"", u""}, true},
                                    {1, {u"S1", u"00:01:50", u""}, false},
                                    {1, {u"S2", u"00:02:50", u"00:01:00"}, false}}));
        EXPECT_EQ(Timer(0)->GetState(), ChronoState::Running);
        EXPECT_EQ(Shown(0), 2'500 + 400 + 700 + 60'000) << "the time away is counted";
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_START), u"Pause");
        EXPECT_EQ(Timer(1)->GetState(), ChronoState::Paused);
        EXPECT_EQ(Shown(1), 400);
        EXPECT_EQ(CounterText(1), u"0 kCal") << "its own unit";
        EXPECT_EQ(Timer(2)->GetState(), ChronoState::Stopped);
        EXPECT_EQ(Shown(2), 700);
    });
    // Page 0 stood at 63'600 ms when this run began. One second later the split falls at 64'600
    // ms, 01:04:60, and its difference from S2 at 2500 ms is 62'100 ms, 01:02:10.
    script.Advance(1'000).Press('3').Call([] {
        RowList rows = Rows(0);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[3], (Row{1, {u"S3", u"01:04:60", u"01:02:10"}, false}))
            << "the run goes on in its series";
    });
    // Page 1 was paused at 400 ms and the time away did not count, so 100 ms after '1' the split
    // falls at 500 ms, 00:00:50. Its heading is still T1: the same run goes on.
    script.Press(VK_RIGHT).Press('1').Advance(100).Press('3').Call([] {
        EXPECT_EQ(Rows(1),
                  (RowList{{0, {u"+T1", u"", u""}, true}, {1, {u"S1", u"00:00:50", u""}, false}}))
            << "the paused run resumes where it was";
    });
    EXPECT_EQ(Run(), 0);

    script.Call([] {
        EXPECT_EQ(Frame().ActiveIndex(), 1);
        EXPECT_EQ(Rows(0).size(), 4u);
        EXPECT_EQ(Rows(1).size(), 2u);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(SessionTest, EachRunIsCollapsedAsTheTimerLeftIt) {
    // Run one has a split at 1000 ms and is stopped. Run two has two splits at 500 ms with no time
    // between them, then '2' stops it and a second '2' resets. The last '1' starts run three. The
    // list then holds two headings and three splits, five rows.
    script.Press('1').Advance(1000).Press('3').Press('2').Press('1').Advance(500).Press('3');
    script.Press('3').Press('2').Press('2').Press('1');
    RowList before;
    script.Call([&] { before = Rows(0); });
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(before.size(), 5u);
    EXPECT_FALSE(before[0].expanded);
    script.Call([&] {
        EXPECT_EQ(Rows(0), before);
        EXPECT_EQ(Timer(0)->GetState(), ChronoState::Running) << "a third run, no split yet";
    });
    // A run without splits has no heading row yet. The first split of run three adds both, so five
    // rows become seven and the heading T3 lands at index 5.
    script.Press('3').Call([] {
        RowList rows = Rows(0);
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[5], (Row{0, {u"+T3", u"", u""}, true}));
    });
    EXPECT_EQ(Run(), 0);
}

struct ClockCase {
    const char* what;
    std::vector<UINT> keys; // each followed by 1 s
    bool clockSetBack;      // else the clock runs on 30 s while the program is not there
    LONGLONG shown;
};

// The keys act by state: '1' starts or pauses, '2' stops, and a second '2' resets to zero. In the
// first row the stopwatch runs 1 s before the end and 30 s while away: 31'000. In the second the
// clock stands before the moment of the start, so the time is held at 0 instead of going negative.
const ClockCase kClockCases[] = {
    {"running counts the time away", {'1'}, false, 31'000},
    {"running never goes back with the clock", {'1'}, true, 0},
    {"paused shows its time", {'1', '1'}, false, 1'000},
    {"stopped shows its time", {'1', '2'}, false, 1'000},
    {"reset shows zero", {'1', '2', '2'}, false, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClockCase; without it a failing case is described by its raw bytes.
void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << c.what;
}

class SessionClockTest : public SessionTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(SessionClockTest, AStopwatchComesBackWithItsTime) {
    for (UINT key : GetParam().keys) {
        script.Press(key).Advance(1'000);
    }
    EXPECT_EQ(Run(), 0);
    if (GetParam().clockSetBack) {
        // Takes the clock from a little past 08:00 to a little past 07:00, before the stopwatch
        // was started. wHour is decremented directly, which relies on the hour being at least 1.
        SYSTEMTIME local = harness.Clock().LocalTime();
        local.wHour = static_cast<WORD>(local.wHour - 1);
        harness.Clock().SetLocalTime(local);
    } else {
        Away(30'000);
    }
    LONGLONG expected = GetParam().shown;
    script.Call([expected] { EXPECT_EQ(Shown(0), expected); });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionClockTest, testing::ValuesIn(kClockCases));

TEST_F(SessionTest, QuitFinishesTheSessionAndTheNextStartBeginsAnew) {
    script.Press('1').Advance(1000).Press('3');
    AddAcceptedPage();
    Command(ID_QUIT).Press(VK_F1);
    EXPECT_EQ(Run(), 0);
    script.Call([] {
        EXPECT_EQ(Tabs(), std::vector<std::u16string>{u"Name0"});
        EXPECT_EQ(Rows(0), RowList{});
        EXPECT_EQ(Timer(0)->GetState(), ChronoState::Cleared);
        // Two sessions are on record. The first was ended by Quit and keeps both athletes and the
        // one split, though no tab shows them; the second belongs to the current start and has no
        // end yet.
        std::vector<SessionSummary> sessions = Frame().Store().ListSessions();
        ASSERT_EQ(sessions.size(), 2u);
        EXPECT_TRUE(sessions[0].end.has_value());
        EXPECT_EQ(sessions[0].athletes, 2);
        EXPECT_EQ(sessions[0].splits, 1);
        EXPECT_FALSE(sessions[1].end.has_value());
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(SessionTest, AClosedTabLeavesTheScreenButKeepsItsRunsInTheRecord) {
    AddAcceptedPage();
    script.Press('1').Advance(1230).Press('3');
    Command(ID_CLOSE_TAB);
    EXPECT_EQ(Run(), 0);
    script.Call([] {
        EXPECT_EQ(Tabs(), std::vector<std::u16string>{u"Name0"});
        EXPECT_NE(Csv().find("Name1"), std::string::npos) << Csv();
        EXPECT_NE(Csv().find("1230"), std::string::npos) << Csv();
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(SessionTest, ProfilesComeBackAndNamesSurviveInEveryScript) {
    const std::u16string name = u"Zoë O'Brien-Straß, \"Jr\"";
    // Set before the first start, so page 0 takes its profile from these defaults. The tab's
    // caption is the name followed by the page's number, here 0.
    ApplicationSettings::CreateKey()->SetString(u"OptionName", String(name.c_str()));
    ApplicationSettings::CreateKey()->SetLong(u"OptionAge", 51);
    script.Press('1').Advance(1000).Press('3');
    EXPECT_EQ(Run(), 0);
    ApplicationSettings::CreateKey()->SetLong(u"OptionAge", 20);
    script.Call([name] {
        EXPECT_EQ(Tabs(), std::vector<std::u16string>{name + u"0"});
        EXPECT_EQ(Frame().Page(0)->Profile().age, 51) << "the stored profile, not the default";
        // The name holds a comma and quotes, so the CSV field is put in quotes and each inner
        // quote is doubled: "Jr" becomes ""Jr"".
        std::string csv = Csv();
        EXPECT_NE(csv.find("\"Zoë O'Brien-Straß, \"\"Jr\"\"0\""), std::string::npos) << csv;
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(SessionTest, AnEditedProfileComesBackAndNotTheDefaults) {
    Command(ID_PARAMETERS).Call([] {
        HWND dialog = GetTopDialogWindow();
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextW(dialog, IDC_NAME, u"Gaëlle");
        SetDlgItemTextW(dialog, IDC_AGE, u"44");
    });
    script.Press(VK_F1);
    EXPECT_EQ(Run(), 0);
    script.Call([] {
        EXPECT_EQ(Tabs(), std::vector<std::u16string>{u"Gaëlle"});
        EXPECT_EQ(Frame().Page(0)->Profile().age, 44);
        EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 0), 0) << "no default was saved";
    });
    EXPECT_EQ(Run(), 0);
}

// Documents in a home of the test's own.
class ExportTest : public SessionTest {
protected:
    ExportTest() {
        // The environment belongs to the whole process and outlives the test, so the values are
        // copied first. An unset variable is kept as nullopt, apart from an empty one, and the
        // destructor unsets it again.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                       : std::nullopt);
        }
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        fs::create_directories(home_ + "/Documents");
    }
    ~ExportTest() override {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    std::string home_ = runtime.Path() + "/home";
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ExportTest, WritesANewFileEachTimeAndSaysWhere) {
    script.Press('1').Advance(1500).Press('3');
    Command(ID_EXPORT_RESULTS).Press(VK_F1);
    // This falls in the same virtual minute as the first export, so both would get the name ending
    // in 0800; the second gets -2 behind it.
    Command(ID_EXPORT_RESULTS).Press(VK_F1);
    EXPECT_EQ(Run(), 0);
    // The virtual clock starts on Monday 2026-01-05 at 08:00.
    const std::string first = home_ + "/Documents/pacelot-2026-01-05-0800.csv";
    const std::string second = home_ + "/Documents/pacelot-2026-01-05-0800-2.csv";
    std::vector<platform::shelllib::ShownMessageBox> boxes =
        platform::shelllib::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Text(IDS_EXPORT_DONE)
                                 .replace(Text(IDS_EXPORT_DONE).find(u"{0}"), 3,
                                          platform::kernel::FromUtf8(first)));
    EXPECT_NE(boxes[1].text.find(platform::kernel::FromUtf8(second)), std::u16string::npos);
    std::string csv = ReadFile(first);
    EXPECT_EQ(ReadFile(second), csv) << "never overwritten, the same results";
    EXPECT_NE(csv.find("Name0"), std::string::npos) << csv;
    EXPECT_NE(csv.find("1500"), std::string::npos) << csv;
}

TEST_F(ExportTest, AFolderThatCannotBeWrittenIsNamedInTheMessage) {
    // Not even root may make a file in /proc.
    setenv("HOME", "/proc", 1);
    Command(ID_EXPORT_RESULTS).Press(VK_F1);
    EXPECT_EQ(Run(), 0);
    std::vector<platform::shelllib::ShownMessageBox> boxes =
        platform::shelllib::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    std::u16string failed = Text(IDS_EXPORT_FAILED);
    EXPECT_EQ(boxes[0].text, failed.replace(failed.find(u"{0}"), 3, u"/proc"));
}

// One athlete's page taken up again lies where a fresh start puts it: no strip above a lone
// tab, and no empty band where one would be.
TEST_F(SessionTest, ALoneTabTakenUpAgainShowsAsAtAFreshStart) {
    std::vector<std::uint32_t> fresh;
    RECT freshPage{};
    script.Call([&] {
        freshPage = ActivePageRect();
        fresh = ScreenPixels();
    });
    EXPECT_EQ(Run(), 0);
    script.Call([&] {
        EXPECT_EQ(Tabs().size(), 1u);
        EXPECT_EQ(TabStripHeight(), 0);
        RECT page = ActivePageRect();
        EXPECT_EQ(page.top, freshPage.top);
        EXPECT_EQ(page.bottom, freshPage.bottom);
        EXPECT_TRUE(ScreenPixels() == fresh) << "the screen differs";
    });
    EXPECT_EQ(Run(), 0);
}

// A start holds its own changes (the new session, its first tab) until its first frame is
// shown, then writes them at once: another program sees them from then on.
TEST_F(SessionTest, TheStartsOwnChangesAreWrittenOnceItsFirstFrameIsShown) {
    script.Call([this] {
        EXPECT_FALSE(Frame().Store().HoldsWrites());
        sqlite3* other = nullptr;
        // A separate read-only connection sees committed data only, so finding the page proves
        // that the start's changes were written, not just held in the program.
        ASSERT_EQ(sqlite3_open_v2(DataPath().c_str(), &other, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(other,
                           "SELECT count(*) FROM page JOIN session ON session.id = "
                           "session_id WHERE end_utc IS NULL",
                           -1, &count, nullptr);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(count, 0), 1);
        sqlite3_finalize(count);
        sqlite3_close(other);
    });
    EXPECT_EQ(Run(), 0);
}

// A database another program holds locked: the first action that cannot be written is told,
// the stopwatch goes on, and everything is written once the lock goes.
TEST_F(SessionTest, ALockedStoreIsToldOnceAndWrittenLater) {
    // With an empty script this start just creates the database, so that there is a file to lock
    // before the next one.
    EXPECT_EQ(Run(), 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DataPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    script.Press('1').Call([] {
        // Taking the boxes empties the list, so this one box covers everything up to this step,
        // and the later takes count only new ones.
        std::vector<platform::shelllib::ShownMessageBox> boxes =
            platform::shelllib::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(Text(IDS_STORE_CAUSE_LOCKED)), std::u16string::npos);
    });
    script.Press(VK_F1).Advance(1000).Press('3').Advance(1000).Press('3').Call([] {
        EXPECT_EQ(platform::shelllib::TakeShownMessageBoxes().size(), 0u) << "told once";
        EXPECT_EQ(Rows(0).size(), 3u) << "the stopwatch keeps working";
    });
    script.Call([other] { sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr); });
    // The split at 3000 ms comes after the lock is gone. The next start shows the heading and all
    // three splits, so the two made under the lock were written too.
    script.Advance(1000).Press('3');
    EXPECT_EQ(Run(), 0);
    sqlite3_close(other);
    script.Call([] {
        EXPECT_EQ(Rows(0).size(), 4u) << "every split was written in the end";
        EXPECT_EQ(platform::shelllib::TakeShownMessageBoxes().size(), 0u);
    });
    EXPECT_EQ(Run(), 0);
}

// make prepares the file at the path it is given, before the program has started in this test;
// message is the resource whose text the box must begin with.
struct BadFileCase {
    const char* what;
    std::function<void(const std::string&)> make;
    UINT message;
};

class SessionFileTest : public SessionTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(SessionFileTest, SaysWhatBecameOfTheFileAndStartsWithOneTab) {
    GetParam().make(DataPath());
    script.Call([] { EXPECT_EQ(Tabs(), std::vector<std::u16string>{u"Name0"}); });
    script.Press(VK_F1);
    EXPECT_EQ(Run(), 0);
    std::vector<platform::shelllib::ShownMessageBox> boxes =
        platform::shelllib::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the part before the first %1 is fixed; the file's path is looked for separately. A text
    // without %1 would be compared whole, as find then gives npos.
    std::u16string start = Text(GetParam().message);
    start = start.substr(0, start.find(u"%1"));
    EXPECT_EQ(boxes[0].text.substr(0, start.size()), start);
    EXPECT_NE(boxes[0].text.find(platform::kernel::FromUtf8(DataPath())), std::u16string::npos);
}

const BadFileCase kBadFiles[] = {
    {"not a database",
     [](const std::string& path) { std::ofstream(path) << "these are not the sessions"; },
     IDS_STORE_MOVED_ASIDE},
    {"a newer version",
     [](const std::string& path) {
         // Opening creates the file, and user_version is an integer SQLite keeps in the database
         // header for the application's use. The program must take 999 for a version newer than
         // its own.
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "PRAGMA user_version = 999", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     },
     IDS_STORE_NEWER_VERSION},
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, SessionFileTest, testing::ValuesIn(kBadFiles));

} // namespace
