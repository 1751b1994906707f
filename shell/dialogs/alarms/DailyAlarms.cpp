/*
 * Turns the daily alarms into the text kept in the settings and back. Reading splits the text into
 * items, checks each and passes it to InsertDailyAlarm, so the list comes out sorted with one
 * alarm per time, whatever order the text had. One malformed item rejects the whole text, and
 * loading then gives an empty list. InsertDailyAlarm searches by halves and so needs a list that
 * is already in order of time.
 */
#include "shell/dialogs/alarms/DailyAlarms.h"

#include "system/ApplicationSettings.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

constexpr const WCHAR* kAlarmsSetting = u"Alarms";

// Cuts off spaces only, not tabs, and returns a view into the caller's text, which must outlive
// it.
std::u16string_view Trimmed(std::u16string_view text) {
    std::size_t start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(u' ') - start + 1);
}

// A number of one or two digits up to highest; -1 for anything else.
int SmallNumber(std::u16string_view digits, std::size_t minDigits, int highest) {
    // Checking the length first limits the value to 99, so the sum below cannot overflow; it also
    // refuses an empty text.
    if (digits.size() < minDigits || digits.size() > 2) {
        return -1;
    }
    int value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value <= highest ? value : -1;
}

} // namespace

std::optional<int> ParseTimeOfDay(std::u16string_view text) {
    text = Trimmed(text);
    std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) {
        return std::nullopt;
    }
    int hours = SmallNumber(text.substr(0, colon), 1, 23);
    std::u16string_view minuteDigits = text.substr(colon + 1);
    int minutes = minuteDigits.size() == 2 ? SmallNumber(minuteDigits, 2, 59) : -1;
    if (hours < 0 || minutes < 0) {
        return std::nullopt;
    }
    // "7:05" gives 7 * 60 + 5 = 425, while "7:5" is refused for its single minute digit.
    return hours * 60 + minutes;
}

String TimeOfDayText(int minutes) {
    // For 450 the digits are 450 / 600 = 0, 450 / 60 % 10 = 7, 450 % 60 / 10 = 3 and 450 % 10 = 0,
    // giving "07:30". The last needs no % 60, as 60 is a multiple of 10. Each place holds one
    // digit for 0 to 1439, the range ParseTimeOfDay returns.
    WCHAR text[6] = {static_cast<WCHAR>(u'0' + minutes / 600),
                     static_cast<WCHAR>(u'0' + minutes / 60 % 10),
                     u':',
                     static_cast<WCHAR>(u'0' + minutes % 60 / 10),
                     static_cast<WCHAR>(u'0' + minutes % 10),
                     0};
    return String(text);
}

std::optional<DailyAlarms> ParseDailyAlarms(std::u16string_view text) {
    DailyAlarms alarms;
    // Items between separators, none of them empty: "" has none, "07:30,1;" an empty last.
    for (bool more = !text.empty(); more;) {
        std::size_t end = text.find(u';');
        // For the last item end is npos, and substr then takes all the rest.
        std::u16string_view item = text.substr(0, end);
        more = end != std::u16string_view::npos;
        text = more ? text.substr(end + 1) : std::u16string_view();
        std::size_t comma = item.find(u',');
        if (comma == std::u16string_view::npos) {
            return std::nullopt;
        }
        std::optional<int> minutes = ParseTimeOfDay(item.substr(0, comma));
        std::u16string_view on = item.substr(comma + 1);
        if (!minutes || (on != u"0" && on != u"1")) {
            return std::nullopt;
        }
        // A repeated time keeps the later switch: "07:30,1;07:30,0" gives one alarm, off.
        InsertDailyAlarm(alarms, DailyAlarm{*minutes, on == u"1"});
    }
    return alarms;
}

String FormatDailyAlarms(const DailyAlarms& alarms) {
    std::u16string text;
    for (const DailyAlarm& alarm : alarms) {
        // The separator goes between items only, because ParseDailyAlarms refuses an empty last
        // item.
        if (!text.empty()) {
            text += u';';
        }
        String time = TimeOfDayText(alarm.minutes);
        text.append(time.GetBuffer(), static_cast<std::size_t>(time.Length()));
        text += alarm.on ? u",1" : u",0";
    }
    return String(text.c_str());
}

std::size_t InsertDailyAlarm(DailyAlarms& alarms, DailyAlarm alarm) {
    // Finds the first alarm that is not earlier: with 420 and 480 in the list, 450 goes in at
    // index 1.
    auto place = std::lower_bound(
        alarms.begin(), alarms.end(), alarm,
        [](const DailyAlarm& a, const DailyAlarm& b) { return a.minutes < b.minutes; });
    if (place != alarms.end() && place->minutes == alarm.minutes) {
        place->on = alarm.on;
    } else {
        // Inserting can move the vector's storage, so the iterator is taken anew from the result
        // before the index is worked out.
        place = alarms.insert(place, alarm);
    }
    return static_cast<std::size_t>(place - alarms.begin());
}

DailyAlarms LoadDailyAlarms() {
    // A missing value reads as the empty default, which parses as no alarms.
    String stored = ApplicationSettings::ReadString(kAlarmsSetting, String());
    std::optional<DailyAlarms> alarms = ParseDailyAlarms(
        std::u16string_view(stored.GetBuffer(), static_cast<std::size_t>(stored.Length())));
    return alarms ? *alarms : DailyAlarms();
}

void StoreDailyAlarms(const DailyAlarms& alarms) {
    ApplicationSettings::CreateKey()->SetString(kAlarmsSetting, FormatDailyAlarms(alarms));
}

} // namespace shell
