/*
 * Builds the text by whole-number division, appending left to right to the object's one buffer;
 * each append advances the length, so call order is text order.
 */
#include "shell/dialogs/overview/GlanceText.h"

GlanceText::GlanceText(Time time) {
    LONGLONG total = time < Time() ? 0 : time.GetTotalMilliseconds();
    LONGLONG hours = total / 3'600'000;
    if (hours > 0) {
        Number(hours);
        Mark(u':');
        TwoDigits(total / 60'000 % 60);
    } else {
        Number(total / 60'000 % 60);
    }
    Mark(u':');
    TwoDigits(total / 1'000 % 60);
    Mark(u'.');
    if (hours > 0) {
        Number(total / 100 % 10);
    } else {
        TwoDigits(total / 10 % 100);
    }
}

void GlanceText::Number(LONGLONG value) {
    WCHAR digits[20];
    int count = 0;
    do {
        // Digits come out lowest first: 120 is stored as 0, 2, 1 and appended backwards, while
        // zero still yields one digit.
        digits[count++] = static_cast<WCHAR>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        Mark(digits[--count]);
    }
}

void GlanceText::TwoDigits(LONGLONG value) {
    Mark(static_cast<WCHAR>(u'0' + value / 10));
    Mark(static_cast<WCHAR>(u'0' + value % 10));
}
