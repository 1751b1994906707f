// The table of energy use per kilogram and hour by intensity, sex and age, and the bands
// that index it.
#pragma once

#include "platform/WinTypes.h"

// A band of intensity (percent of the maximal heart rate) or of age (years).
struct Band {
    LONG low;
    LONG high;
};

// The energy use at the two ends of an age band.
struct EnergyPair {
    double low;
    double high;
};

// The intensity band that percent falls in, tested from the highest down; nullptr below the
// lowest band (and for an undefined percentage).
const Band* IntensityBandOf(double percent);
// The age band of age: 10 to 20 below 20, then by decades, 60 to 100 from 60 on.
const Band& AgeBandOf(LONG age);
// The table's pair for an intensity band from IntensityBandOf and an age band from AgeBandOf.
const EnergyPair& EnergyPairOf(const Band& intensity, bool man, const Band& age);
