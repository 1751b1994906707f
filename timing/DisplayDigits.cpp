/*
 * Splits three numbers from 0 to 99 into decimal digits, units first, so that 12, 34, 56 become 6,
 * 5, 4, 3, 2, 1.
 */
#include "timing/DisplayDigits.h"

DisplayDigits MinutesSecondsHundredths(Time time) {
    return ThreePairs(time.GetMinutes(), time.GetSeconds(), time.GetHundredths());
}

DisplayDigits ThreePairs(LONG first, LONG second, LONG third) {
    return {static_cast<BYTE>(third % 10),  static_cast<BYTE>(third / 10),
            static_cast<BYTE>(second % 10), static_cast<BYTE>(second / 10),
            static_cast<BYTE>(first % 10),  static_cast<BYTE>(first / 10)};
}
