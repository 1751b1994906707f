/*
 * Formats a time through the composite formatter in one of two layouts, chosen by whether a full
 * hour has passed; fields are cut, not rounded, so 3,599,999 ms gives 59:59.99.
 */
#include "shell/dialogs/overview/GlanceTime.h"

#include "text/Box.h"

String GlanceTime(Time time) {
    if (time < Time()) {
        time = Time();
    }
    LONGLONG total = time.GetTotalMilliseconds();
    LONGLONG hours = total / 3'600'000;
    auto minutes = static_cast<LONG>(total / 60'000 % 60);
    auto seconds = static_cast<LONG>(total / 1'000 % 60);
    if (hours == 0) {
        return String::Format(u"{0:D}:{1:D2}.{2:D2}", Box(minutes), Box(seconds),
                              Box(static_cast<LONG>(total / 10 % 100)));
    }
    return String::Format(u"{0:D}:{1:D2}:{2:D2}.{3:D}", Box(static_cast<LONG>(hours)), Box(minutes),
                          Box(seconds), Box(static_cast<LONG>(total / 100 % 10)));
}
