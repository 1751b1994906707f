/*
 * Checks that a time in milliseconds is shown as minutes with hundredths below one hour and as
 * hours with tenths from there on, and that a text made without a time is empty.
 */
#include "shell/dialogs/overview/GlanceText.h"

#include <gtest/gtest.h>

namespace {

TEST(GlanceText, MinutesWithHundredthsThenHoursWithTenths) {
    struct Case {
        LONGLONG milliseconds;
        std::u16string_view shown;
    };
    for (const Case& c : {
             Case{0, u"0:00.00"},
             Case{-1'500, u"0:00.00"}, // a clock set back reads zero, not a negative time
             Case{9, u"0:00.00"},      // truncated as the digits are
             Case{61'239, u"1:01.23"},
             Case{3'599'999, u"59:59.99"},
             Case{3'600'000, u"1:00:00.0"},
             Case{3'723'489, u"1:02:03.4"},
             Case{360'000'000, u"100:00:00.0"},
         }) {
        EXPECT_EQ(GlanceText(Time(c.milliseconds)).View(), c.shown) << c.milliseconds;
    }
}

TEST(GlanceText, NoTimeIsEmptyAndEqualTextsCompareEqual) {
    EXPECT_TRUE(GlanceText().View().empty());
    EXPECT_EQ(GlanceText().ToString(), String());
    // Both 1230 and 1239 ms are cut to 0:01.23, so the texts are equal; 1240 ms is the first to
    // show another digit.
    EXPECT_EQ(GlanceText(Time(1'230)), GlanceText(Time(1'239)));
    EXPECT_FALSE(GlanceText(Time(1'230)) == GlanceText(Time(1'240)));
    EXPECT_EQ(GlanceText(Time(1'230)).ToString(), String(u"0:01.23"));
}

} // namespace
