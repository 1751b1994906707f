/*
 * Checks how daily alarms are read from text, written back and inserted into a list. Times are
 * minutes after midnight, so 07:30 is 450, and each alarm pairs a time with an on or off flag.
 * Parsing gives an empty optional for bad input, while an empty stored value is a valid empty
 * list. The list stays sorted by time and holds one alarm for each time.
 */
#include "shell/dialogs/alarms/DailyAlarms.h"

#include <gtest/gtest.h>

namespace {

using shell::DailyAlarm;
using shell::DailyAlarms;

std::u16string Text(const String& text) {
    return std::u16string(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
}

TEST(DailyAlarmsTest, TimesOfDayReadAsHoursAndTwoDigitsOfMinutes) {
    const struct {
        const char16_t* text;
        // Left empty for a text that must be refused, which keeps a refusal apart from midnight,
        // whose value is 0.
        std::optional<int> minutes;
    } cases[] = {
        {u"07:30", 7 * 60 + 30},
        {u"7:30", 7 * 60 + 30},
        {u" 23:59 ", 23 * 60 + 59},
        {u"00:00", 0},
        {u"24:00", {}},
        {u"12:60", {}},
        {u"7:5", {}},
        {u"0730", {}},
        {u"07:300", {}},
        {u"123:00", {}},
        {u"-1:00", {}},
        {u"", {}},
        {u":30", {}},
        {u"07:3a", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::ParseTimeOfDay(c.text), c.minutes) << testing::PrintToString(c.text);
    }
    EXPECT_EQ(Text(shell::TimeOfDayText(7 * 60 + 5)), u"07:05");
    EXPECT_EQ(Text(shell::TimeOfDayText(23 * 60 + 59)), u"23:59");
}

TEST(DailyAlarmsTest, TheStoredFormGoesBothWaysInTheOrderOfTheDay) {
    // The later alarm comes first in the input, so the result shows that parsing sorts: 450 on,
    // then 1080 off.
    std::optional<DailyAlarms> read = shell::ParseDailyAlarms(u"18:00,0;07:30,1");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (DailyAlarms{{7 * 60 + 30, true}, {18 * 60, false}}));
    EXPECT_EQ(Text(shell::FormatDailyAlarms(*read)), u"07:30,1;18:00,0");
    EXPECT_EQ(shell::ParseDailyAlarms(u""), DailyAlarms{});
    EXPECT_EQ(Text(shell::FormatDailyAlarms({})), u"");
}

TEST(DailyAlarmsTest, AMalformedValueIsRefusedWhole) {
    for (const char16_t* bad : {u"07:30", u"07:30,2", u"07:30,1;", u";07:30,1", u"07:30,1;25:00,1",
                                u"7h30,1", u"07:30,1,1", u"07:30;1"}) {
        EXPECT_EQ(shell::ParseDailyAlarms(bad), std::nullopt) << testing::PrintToString(bad);
    }
}

TEST(DailyAlarmsTest, AnAlarmAtATimeAlreadyListedTakesItsPlace) {
    DailyAlarms alarms;
    EXPECT_EQ(shell::InsertDailyAlarm(alarms, {600, true}), 0u);
    EXPECT_EQ(shell::InsertDailyAlarm(alarms, {300, true}), 0u);
    EXPECT_EQ(shell::InsertDailyAlarm(alarms, {900, false}), 2u);
    // 600 is already listed at index 1, after 300, so its flag turns to false and the list stays
    // three long.
    EXPECT_EQ(shell::InsertDailyAlarm(alarms, {600, false}), 1u);
    EXPECT_EQ(alarms, (DailyAlarms{{300, true}, {600, false}, {900, false}}));
}

} // namespace
