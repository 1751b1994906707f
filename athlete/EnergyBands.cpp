/*
 * Turns a percentage, a sex and an age into one pair of table values. A caller first obtains an
 * intensity band and an age band, which are elements of the two constant arrays, and then passes
 * both back to get the pair. The address of a band, not its bounds, selects the table entry, so a
 * copy of a Band must not be passed.
 */
#include "athlete/EnergyBands.h"

#include <iterator>

namespace {

constexpr Band intensityBands[] = {{88, 95}, {80, 88}, {73, 80}, {66, 73}, {59, 66}};
constexpr Band ageBands[] = {{10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, 60}, {60, 100}};
constexpr int AgeBandCount = std::size(ageBands);

// [intensity band][0 man, 1 woman][age band], in the order of the band arrays.
constexpr EnergyPair energyTable[std::size(intensityBands)][2][AgeBandCount] = {
    {{{11.1, 11.8}, {10.5, 11.7}, {9.9, 11.1}, {9.3, 10.2}, {8.4, 9.6}, {7.8, 8.7}},
     {{8.7, 9.7}, {8.4, 9.6}, {8.1, 9.3}, {7.5, 8.4}, {6.9, 7.5}, {6.3, 6.9}}},
    {{{9.3, 10.3}, {9.0, 10.2}, {8.7, 9.6}, {8.1, 9.0}, {7.5, 8.1}, {6.9, 7.5}},
     {{7.7, 8.2}, {7.5, 8.1}, {7.2, 7.8}, {6.6, 7.2}, {6.0, 6.6}, {5.7, 6.3}}},
    {{{7.9, 8.8}, {7.8, 8.7}, {7.5, 8.4}, {6.9, 7.8}, {6.3, 7.2}, {5.7, 6.6}},
     {{6.4, 7.3}, {6.3, 7.2}, {6.3, 6.9}, {5.7, 6.3}, {5.1, 5.7}, {4.8, 5.4}}},
    {{{6.8, 7.7}, {6.6, 7.5}, {6.3, 7.2}, {5.7, 6.6}, {5.4, 6.0}, {4.8, 5.4}},
     {{5.7, 6.1}, {5.4, 6.0}, {5.1, 6.0}, {4.8, 5.4}, {4.2, 4.8}, {3.9, 4.5}}},
    {{{5.3, 6.4}, {5.1, 6.3}, {4.8, 6.0}, {4.5, 5.7}, {4.2, 5.1}, {3.9, 4.5}},
     {{4.3, 5.2}, {4.2, 5.1}, {4.2, 4.8}, {3.9, 4.5}, {3.3, 3.9}, {3.0, 3.6}}},
};

} // namespace

const Band* IntensityBandOf(double percent) {
    for (const Band& band : intensityBands) {
        if (percent >= band.low) {
            return &band;
        }
    }
    return nullptr;
}

const Band& AgeBandOf(LONG age) {
    // The last band takes every age from its low end up.
    for (int i = 0; i + 1 < AgeBandCount; ++i) {
        // The high end is exclusive: 20 falls in the second band, while 5 falls in the first.
        if (age < ageBands[i].high) {
            return ageBands[i];
        }
    }
    return ageBands[AgeBandCount - 1];
}

const EnergyPair& EnergyPairOf(const Band& intensity, bool man, const Band& age) {
    // Subtracting the array start gives the index: the bands 80 to 88 and 30 to 40 for a man
    // select [1][0][2], the pair 8.7 and 9.6.
    return energyTable[&intensity - intensityBands][man ? 0 : 1][&age - ageBands];
}
