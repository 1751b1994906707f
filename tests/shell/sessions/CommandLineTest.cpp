// The command line: what each option means, and --sessions and --export on a real store,
// in English (the program's own strings).
#include "shell/sessions/CommandLine.h"

#include "system/session/SessionStore.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include "shell/sessions/StoreTexts.h"

#include <gtest/gtest.h>

#include <string>

using platform::testing::ReadText;
using platform::testing::TempFolder;
using shell::CommandLine;

namespace {

// One command line and what parsing it must give. The label also becomes the test's name, so it
// may hold only letters, digits and underscores and must differ from case to case.
struct ParseCase {
    const char* label;
    std::vector<std::string> arguments;
    CommandLine::Action action;
    LONGLONG exportId;
    std::string exportFile;
    std::string dataPath;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// bytes when a case fails.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.label;
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, TellsWhatToDo) {
    CommandLine line = shell::ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action) << Utf8(line.error);
    EXPECT_EQ(line.exportId, GetParam().exportId);
    EXPECT_EQ(line.exportFile, GetParam().exportFile);
    // A missing path and an empty one look the same here, so a case with an empty dataPath covers
    // both.
    EXPECT_EQ(line.dataPath.value_or(""), GetParam().dataPath);
}

using Action = CommandLine::Action;

// After --export, a word that is neither "last" nor a positive number is taken as the file. "12
// out.csv" therefore gives id 12 and a file, while "0" gives id 0, the newest session, and a file
// named 0.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineParse,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::RunWindow, 0, "", ""},
        ParseCase{"Data", {"--data", "/d/s.db"}, Action::RunWindow, 0, "", "/d/s.db"},
        ParseCase{"DataWithoutFile", {"--data"}, Action::Invalid, 0, "", ""},
        ParseCase{"DataBeforeAnOption", {"--data", "--sessions"}, Action::Invalid, 0, "", ""},
        ParseCase{
            "Sessions", {"--sessions", "--data", "x.db"}, Action::ListSessions, 0, "", "x.db"},
        ParseCase{"ExportNewest", {"--export"}, Action::Export, 0, "", ""},
        ParseCase{"ExportLastToStdout", {"--export", "last", "-"}, Action::Export, 0, "-", ""},
        ParseCase{
            "ExportIdToFile", {"--export", "12", "out.csv"}, Action::Export, 12, "out.csv", ""},
        ParseCase{"ExportFileOnly", {"--export", "out.csv"}, Action::Export, 0, "out.csv", ""},
        ParseCase{"ExportZeroIsAFile", {"--export", "0"}, Action::Export, 0, "0", ""},
        ParseCase{"Help", {"--help"}, Action::Help, 0, "", ""},
        ParseCase{"Unknown", {"--sessions", "--bogus"}, Action::Invalid, 0, "", ""},
        ParseCase{"StrayWord", {"words"}, Action::Invalid, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

class StoreCommand : public ::testing::Test {
protected:
    std::string Path() const { return (folder_ / "sessions.db").string(); }
    // Leaves two sessions in the file: the first finished, with one page, run and split, the
    // second begun and never finished. The store goes out of scope before a command opens the same
    // file.
    void Record() {
        SessionStore store(shell::StoreMessageText);
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // line.
        ASSERT_EQ(store.Open(Path()).kind, OpenResult::Kind::Ok);
        store.BeginSession(WallTime{1767596400000LL, 60});
        // The comma in the name makes the export put this field in quotes.
        LONGLONG page =
            store.AddPage(0, 1, ProfileRecord{u"Zoé, B", true, 30, 180, 0, 75, 0, 60, 150, 0});
        LONGLONG run = store.StartRun(page, 1, WallTime{1767596401000LL, 60});
        // The split comes 1500 ms after the run's start, and its wall time is later by the same
        // amount: 1767596401000 + 1500 = 1767596402500.
        store.AddSplit(run, SplitRecord{1, 1500, 1500, WallTime{1767596402500LL, 60}});
        store.FinishSession(WallTime{1767596460000LL, 60});
        // With no FinishSession after it, this session is listed as "not ended" with zero counts.
        store.BeginSession(WallTime{1767600000000LL, 60});
    }
    // Puts --data and the test's own path before the arguments, so that no command reaches another
    // store. Returns the exit code: 0 for success, 1 when the store or file fails the command, 2
    // for a command line that does not parse.
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--data", Path()});
        // Both texts are emptied first, so each check sees the output of the latest command alone.
        out_.clear();
        err_.clear();
        return shell::RunStoreCommand(shell::ParseCommandLine(arguments), out_, err_);
    }

    TempFolder folder_;
    std::string out_;
    std::string err_;
};

TEST_F(StoreCommand, ListsEverySessionWithItsCounts) {
    Record();
    EXPECT_EQ(Run({"--sessions"}), 0);
    EXPECT_EQ(out_, "id\tstart\tend\tathletes\truns\tsplits\n"
                    "1\t2026-01-05T08:00:00.000+01:00\t2026-01-05T08:01:00.000+01:00\t1\t1\t1\n"
                    "2\t2026-01-05T09:00:00.000+01:00\tnot ended\t0\t0\t0\n");
}

TEST_F(StoreCommand, ExportsToAFileOrToStandardOutput) {
    Record();
    // Rows end in CR LF. The run starts at 08:00:01 local time, so its split at 1500 ms reads
    // 00:00:01.50 and falls at 08:00:02.500.
    const std::string csv = "athlete,run,split,split time,delta,elapsed ms,wall-clock time\r\n"
                            "\"Zoé, B\",1,1,00:00:01.50,00:00:01.50,1500,"
                            "2026-01-05T08:00:02.500+01:00\r\n";
    EXPECT_EQ(Run({"--export", "1", "-"}), 0);
    EXPECT_EQ(out_, csv);
    std::string file = (folder_ / "out.csv").string();
    EXPECT_EQ(Run({"--export", "1", file}), 0);
    EXPECT_EQ(ReadText(file), csv);
    // The confirmation goes to the error text even on success, which keeps it apart from exported
    // data.
    EXPECT_EQ(err_, "Session written to " + file + ".\n");
}

TEST_F(StoreCommand, RefusesWhatItCannotDoWithoutTouchingTheStore) {
    EXPECT_EQ(Run({"--sessions"}), 0);
    EXPECT_EQ(out_, "No session is recorded in " + Path() + ".\n");
    EXPECT_FALSE(std::filesystem::exists(Path())) << "listing makes no file";
    Record();
    // The file's bytes are kept here and compared after all the refused commands, so a write by
    // any one of them shows.
    std::string before = ReadText(Path());
    EXPECT_EQ(Run({"--export", "7", (folder_ / "x.csv").string()}), 1);
    EXPECT_EQ(err_, "There is no session 7 in " + Path() + ".\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "x.csv"));
    EXPECT_EQ(Run({"--export", "1", (folder_ / "missing" / "x.csv").string()}), 1);
    EXPECT_EQ(err_, "Cannot write " + (folder_ / "missing" / "x.csv").string() +
                        ": No such file or directory.\n");
    EXPECT_EQ(Run({"--frobnicate"}), 2);
    EXPECT_EQ(err_, "Unknown option: --frobnicate. pacelot --help lists the options.\n");
    // "abc" is accepted as the file name, which leaves "-" as one word too many; that is why the
    // message names "-" and not "abc".
    EXPECT_EQ(Run({"--export", "abc", "-"}), 2);
    EXPECT_EQ(err_, "Unexpected argument: -. pacelot --help lists the options.\n");
    EXPECT_TRUE(ReadText(Path()) == before);

    platform::testing::WriteText(Path(), "not a database");
    EXPECT_EQ(Run({"--sessions"}), 1);
    // rfind from position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the reason in brackets open.
    EXPECT_EQ(err_.rfind("The file of recorded sessions " + Path() + " cannot be read (", 0), 0u)
        << err_;
    EXPECT_EQ(ReadText(Path()), "not a database") << "a damaged file is left for the program";
}

TEST_F(StoreCommand, HelpNamesEveryOption) {
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* option :
         {"--data FILE", "--sessions", "--export [ID|last] [FILE|-]", "--help"}) {
        EXPECT_NE(out_.find(option), std::string::npos) << option;
    }
}

} // namespace
