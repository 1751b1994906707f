// The CSV a coach opens in a spreadsheet: quoting, times, one row per split and a row for a
// run without splits.
#include "system/session/CsvWriter.h"
#include "tests/system/session/StoreFixture.h"

#include <optional>
#include <string>

using namespace storetesting;

namespace {

struct FieldCase {
    const char* text;
    const char* written;
};

class CsvField : public ::testing::TestWithParam<FieldCase> {};

// Compares the whole written field, so needless quotes fail as surely as missing ones.
TEST_P(CsvField, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(csv::Field(GetParam().text), GetParam().written);
}

// A comma, a double quote, a line feed or a carriage return forces quotes, and quotes inside are
// doubled. Apostrophes, letters outside ASCII and the empty text stay bare.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvField,
    ::testing::Values(FieldCase{"Anna", "Anna"}, FieldCase{"", ""},
                      FieldCase{"O'Brien-Groß", "O'Brien-Groß"},
                      FieldCase{"Smith, John", "\"Smith, John\""},
                      FieldCase{"the \"fast\" one", "\"the \"\"fast\"\" one\""},
                      FieldCase{"two\nlines", "\"two\nlines\""}, FieldCase{"cr\r", "\"cr\r\""}));

TEST(CsvTimes, DurationsAndWallClockWithItsOffset) {
    EXPECT_EQ(csv::Duration(0), "00:00:00.00");
    // 3723456 ms is 1 h, 2 min, 3 s and 456 ms. The hundredths are cut, not rounded, or the end
    // would read .46.
    EXPECT_EQ(csv::Duration(3723456), "01:02:03.45");
    EXPECT_EQ(csv::Duration(-1500), "-00:00:01.50");
    // Hours run on past 24 and may take more than two digits.
    EXPECT_EQ(csv::Duration(100LL * 3600000), "100:00:00.00");
    EXPECT_EQ(csv::IsoTime(At(12, 60)), "2026-01-05T08:00:12.000+01:00");
    // The offset is in minutes and is added to UTC: 07:00 less 330 minutes is 01:30, while the 7
    // ms stay as they are.
    EXPECT_EQ(csv::IsoTime(WallTime{At(0).utcMs + 7, -330}), "2026-01-05T01:30:00.007-05:30");
    EXPECT_EQ(csv::IsoTime(At(0, 0)), "2026-01-05T07:00:00.000+00:00");
}

class CsvExport : public StoreTest {};

TEST_F(CsvExport, WritesEveryAthleteRunAndSplitOfTheSessionClosedPagesIncluded) {
    auto store = OpenStore();
    store->BeginSession(At(0));
    // This name holds quotes, a comma and a line feed, so it has to be quoted in each of its rows.
    LONGLONG zoe = store->AddPage(0, 1, Profile(u"Zoé \"Z\", Groß\nB"));
    LONGLONG anna = store->AddPage(1, 1, Profile(u"Anna"));
    LONGLONG run = store->StartRun(zoe, 1, At(10));
    store->AddSplit(run, SplitRecord{1, 12340, 12340, At(22)});
    store->AddSplit(run, SplitRecord{2, 25000, 12660, At(35)});
    store->StartRun(anna, 1, At(40));
    // Closed before the export, yet both of its splits are still expected in the text.
    store->ClosePage(zoe);
    std::optional<std::string> out = store->ExportCsv(0);
    ASSERT_TRUE(out);
    // The second delta is 25000 - 12340 = 12660 ms, shown as 12.66. Anna's run has no splits, so
    // its four split columns are empty and the last one holds the run's start, At(40).
    EXPECT_EQ(*out, "athlete,run,split,split time,delta,elapsed ms,wall-clock time\r\n"
                    "\"Zoé \"\"Z\"\", Groß\nB\",1,1,00:00:12.34,00:00:12.34,12340,"
                    "2026-01-05T08:00:22.000+01:00\r\n"
                    "\"Zoé \"\"Z\"\", Groß\nB\",1,2,00:00:25.00,00:00:12.66,25000,"
                    "2026-01-05T08:00:35.000+01:00\r\n"
                    "Anna,1,,,,,2026-01-05T08:00:40.000+01:00\r\n");
}

TEST_F(CsvExport, ChoosesTheSessionByIdOrTheNewestAndRefusesAnUnknownOne) {
    auto store = OpenStore();
    LONGLONG first = store->BeginSession(At(0));
    store->AddPage(0, 1, Profile(u"First"));
    // The literal 1 is the id of the page just added, the first in a new file.
    store->StartRun(1, 1, At(1));
    store->FinishSession(At(5));
    store->BeginSession(At(10));
    store->AddPage(0, 1, Profile(u"Second"));
    std::optional<std::string> newest = store->ExportCsv(0);
    ASSERT_TRUE(newest);
    // An id of 0 picks the newest session. Its page has no run, so only the header line comes out.
    EXPECT_EQ(*newest, "athlete,run,split,split time,delta,elapsed ms,wall-clock time\r\n");
    std::optional<std::string> chosen = store->ExportCsv(first);
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen->find("First,1,"), std::string::npos);
    // An unknown id gives no text at all, which differs from the header alone for a session
    // without runs.
    EXPECT_FALSE(store->ExportCsv(99));
}

} // namespace
