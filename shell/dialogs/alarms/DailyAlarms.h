// The clocks' daily alarms as the settings keep them: one REG_SZ value "Alarms" of the
// application's key, "HH:MM,1;HH:MM,0" (1 on, 0 off), in the order of the time of day.
// A value that does not read as that is ignored: the clocks then have no alarms, and the
// next change writes the value anew.
#pragma once

#include "text/String.h"

#include <optional>
#include <string_view>
#include <vector>

namespace shell {

struct DailyAlarm {
    int minutes = 0; // since midnight
    bool on = true;

    bool operator==(const DailyAlarm&) const = default;
};

using DailyAlarms = std::vector<DailyAlarm>;

// "07:30" as minutes since midnight; nothing for anything else (one or two digits of hours
// up to 23, two of minutes up to 59, surrounding spaces allowed).
std::optional<int> ParseTimeOfDay(std::u16string_view text);
String TimeOfDayText(int minutes);

// The stored form; nothing when text is malformed. An empty text is no alarms.
std::optional<DailyAlarms> ParseDailyAlarms(std::u16string_view text);
String FormatDailyAlarms(const DailyAlarms& alarms);

// Puts the alarm in its place by time; one already at that time takes its switch instead.
// The index of the alarm in the list.
std::size_t InsertDailyAlarm(DailyAlarms& alarms, DailyAlarm alarm);

// The stored alarms; none when the value is missing, unreadable or malformed.
DailyAlarms LoadDailyAlarms();
// Throws the registry's exception when the value cannot be written.
void StoreDailyAlarms(const DailyAlarms& alarms);

} // namespace shell
