// One athlete's profile, its stored defaults, the energy rate estimated from it and the
// energy counter shown for a timer's time.
#pragma once

#include "platform/WinTypes.h"
#include "text/String.h"

struct AthleteProfile {
    // Chosen by whoever makes the page: the stored "OptionName" or the default name text.
    String name;
    bool man = true;
    LONG age = 30;
    LONG height = 175;
    // 0 metre, 1 centimetre, 2 foot, 3 inch.
    LONG heightUnit = 1;
    LONG weight = 70;
    // 0 kilogram, 1 pound.
    LONG weightUnit = 0;
    LONG restingHeartRate = 60;
    LONG workingHeartRate = 165;
    // Energy per millisecond of timer time, in Cal; derived by EstimateRate.
    double energyRate = 0.0;

    // Sets the eight numeric and boolean fields to their built-in defaults, then to each
    // stored default that can be read; the name is left alone.
    static void LoadDefaults(AthleteProfile& profile);

    // The energy rate in Cal per millisecond. A working rate above 95 % of the maximal rate
    // is lowered to 95 % in the profile, for the next estimate. A profile that makes no sense
    // (a resting rate or an age of 0, an age of 220) can give an infinite or undefined rate.
    static double EstimateRate(AthleteProfile& profile);

    // The energy spent in time milliseconds at rate, in Cal, truncated towards zero. A rate
    // that gives no finite number shows 0; a finite number beyond the 32-bit range shows the
    // nearest end of the range.
    static LONG EnergyCounter(double rate, LONGLONG time);
};
