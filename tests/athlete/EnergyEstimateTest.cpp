/*
 * Checks how age, heart rates and body size turn into an energy rate, and how that rate and a time
 * in milliseconds turn into a whole-number counter. EstimateRate takes the working heart rate as a
 * percentage P of M = 220 - age; from 59 percent up a table of bands gives the rate, below that a
 * resting formula does. The call may also lower the profile's own working heart rate, so several
 * tests look at that field afterwards or estimate a second time.
 */
#include "athlete/AthleteProfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

constexpr LONGLONG OneMinute = 60000;

AthleteProfile DefaultProfile() {
    return AthleteProfile{};
}

// Sets the two fields that decide the intensity; the others keep their initial values, the weight
// of 70 among them.
AthleteProfile WithAgeAndWork(LONG age, LONG working) {
    AthleteProfile profile;
    profile.age = age;
    profile.workingHeartRate = working;
    return profile;
}

// The tolerance grows with the expected value: for 0.17665 it is about 1.8e-13, tight enough to
// tell one formula from another.
void ExpectRelativelyNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12);
}

TEST(EnergyEstimate, TheDefaultProfileRunsInTheBandOf80To88) {
    AthleteProfile profile = DefaultProfile();
    double rate = AthleteProfile::EstimateRate(profile);
    // P = 16500 / 190; pP = (P - 80) * 100 / 8; m = 8.7 + pP * 0.5 * 0.9 * 0.01.
    double percent = 16500.0 / 190.0;
    // The 0 is the age term, since 30 is the start of the age band 30 to 40; 0.9 is that band's
    // width, 9.6 - 8.7.
    double m = 8.7 + ((((percent - 80) * 100 / 8) + 0) * 0.5 * 0.9) * 0.01;
    ExpectRelativelyNear(rate, 70 * m / 3600);
    EXPECT_NEAR(rate, 0.17665, 1e-5);
    // The rate times 60000 times 1.35 is about 14308.7, and the fraction is dropped.
    EXPECT_EQ(AthleteProfile::EnergyCounter(rate, OneMinute), 14308);
    EXPECT_EQ(profile.workingHeartRate, 165);
}

TEST(EnergyEstimate, BelowTheLowestBandTheRestingFormulaCounts) {
    // 80 of 190 is 42 percent, under the lowest band's start at 59.
    AthleteProfile profile = WithAgeAndWork(30, 80);
    double rate = AthleteProfile::EstimateRate(profile);
    EXPECT_NEAR(rate, 0.026088, 1e-6);
    EXPECT_EQ(AthleteProfile::EnergyCounter(rate, OneMinute), 2113);
}

// Profiles whose intensity falls exactly on a band's low end, so that the rate is the
// table's low value (plus the age position) and a wrong band shows at once.
struct BandCase {
    const char* label;
    LONG age;
    LONG working;
    bool man;
    // Times the weight of 70 and divided by 3600, this is the expected rate per second.
    double perKilogramHour;
};

TEST(EnergyEstimate, BandsStartAtTheirLowEndAndAgesInterpolate) {
    // With P on a low end the intensity term is 0 and the age term alone moves the value: for age
    // 5 it is -50 * 0.5 * 1.0 * 0.01 = -0.25, where 1.0 is 10.3 - 9.3.
    const BandCase cases[] = {
        // M = 200: P = 88 and 59 exactly, age 20 at the start of its band.
        {"88 is the top band", 20, 176, true, 10.5},
        {"59 is the lowest band", 20, 118, true, 5.1},
        {"80 for a woman", 20, 160, false, 7.5},
        // M = 215, P = 80, age 5: pA = -50 in the band 10 to 20 (9.3, 10.3).
        {"age 5 extrapolates", 5, 172, true, 9.3 - 0.25},
        // M = 185, P = 80, age 35: pA = 50 in the band 30 to 40 (8.7, 9.6).
        {"age 35 halfway", 35, 148, true, 8.7 + 0.225},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.label);
        AthleteProfile profile = WithAgeAndWork(c.age, c.working);
        profile.man = c.man;
        ExpectRelativelyNear(AthleteProfile::EstimateRate(profile), 70 * c.perKilogramHour / 3600);
    }
}

TEST(EnergyEstimate, AnAgeAbove100CountsAs100InTheOldestBand) {
    // M = 119 and k = 119: P = 100, above the top band; pP = 1200 / 7, pA = 100 in the band
    // 60 to 100 (7.8, 8.7).
    AthleteProfile profile = WithAgeAndWork(101, 119);
    // The limit of 100 applies to the age band; M is still 220 - 101 = 119.
    double m = 7.8 + (((1200.0 / 7) + 100) * 0.5 * 0.9) * 0.01;
    ExpectRelativelyNear(AthleteProfile::EstimateRate(profile), 70 * m / 3600);
    // 119 * 0.95 is 113.05, cut to 113.
    EXPECT_EQ(profile.workingHeartRate, 113);
}

TEST(EnergyEstimate, AnIntensityAbove95IsLoweredForTheNextEstimateOnly) {
    AthleteProfile profile = WithAgeAndWork(30, 200);
    double first = AthleteProfile::EstimateRate(profile);
    // The first estimate still counts with 200, which is 105.3 percent; the lowered value, 190 *
    // 0.95 = 180.5 cut to 180, is written back for later calls.
    double percent = 20000.0 / 190;
    ExpectRelativelyNear(first, 70 * (9.9 + ((percent - 88) * 100 / 7 * 0.5 * 1.2) * 0.01) / 3600);
    EXPECT_EQ(profile.workingHeartRate, 180);

    // 180 is 94.7 percent of 190, so this call has nothing left to lower.
    double second = AthleteProfile::EstimateRate(profile);
    percent = 18000.0 / 190;
    ExpectRelativelyNear(second, 70 * (9.9 + ((percent - 88) * 100 / 7 * 0.5 * 1.2) * 0.01) / 3600);
    EXPECT_EQ(profile.workingHeartRate, 180);
}

TEST(EnergyEstimate, AMaximalRateThat95PercentDividesIsNotCutABeatShort) {
    // M = 20: 20 * 0.95 is 19 only with the factor just above 0.95.
    AthleteProfile profile = WithAgeAndWork(200, 30);
    // Called for its effect on the profile: 30 is 150 percent of M, so the field is lowered.
    AthleteProfile::EstimateRate(profile);
    EXPECT_EQ(profile.workingHeartRate, 19);
}

TEST(EnergyEstimate, PoundsBecomeKilogramsInBothFormulas) {
    const double kilograms = 69.85440154;
    // 165 leads to the bands, 80 to the resting formula.
    for (LONG working : {165, 80}) {
        SCOPED_TRACE(working);
        AthleteProfile metric = WithAgeAndWork(30, working);
        metric.weight = 154;
        AthleteProfile imperial = metric;
        imperial.weightUnit = 1;
        double metricRate = AthleteProfile::EstimateRate(metric);
        // The band formula is proportional to the weight, while the resting formula raises it to
        // the power 0.48, so the same change of unit scales the two rates differently.
        double exponent = working == 165 ? 1.0 : 0.48;
        ExpectRelativelyNear(AthleteProfile::EstimateRate(imperial),
                             metricRate * std::pow(kilograms / 154, exponent));
    }
}

TEST(EnergyEstimate, HeightUnitsBecomeMetresInTheRestingFormula) {
    AthleteProfile reference = WithAgeAndWork(30, 80);
    const double referenceRate = AthleteProfile::EstimateRate(reference); // 1.75 m
    // Unit 0 is metres, 1 centimetres, 2 feet and 3 inches; an unknown unit such as 9 counts as
    // metres.
    const struct {
        LONG unit;
        LONG height;
        double metres;
    } cases[] = {{0, 2, 2.0}, {1, 175, 1.75}, {2, 6, 1.82879994}, {3, 70, 1.778}, {9, 2, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        AthleteProfile profile = WithAgeAndWork(30, 80);
        profile.heightUnit = c.unit;
        profile.height = c.height;
        // The resting rate follows the square root of the height, so the ratio to the 1.75 m
        // reference shows the conversion by itself.
        EXPECT_NEAR(AthleteProfile::EstimateRate(profile),
                    referenceRate * std::sqrt(c.metres / 1.75), 1e-12);
    }
}

// Profiles the dialog accepts but no estimate can make sense of, and stored values far
// outside its ranges: whatever the rate, the counter is a plain number.
TEST(EnergyEstimate, AMeaninglessProfileShowsACounterOf0) {
    // Age 220 makes M zero, the divisor of the intensity; with a working rate of 0 that is even 0
    // / 0.
    const struct {
        const char* label;
        LONG age;
        LONG resting;
        LONG working;
    } cases[] = {
        {"resting rate 0", 30, 0, 80},   {"resting and working 0", 30, 0, 0},
        {"age 0 at rest", 0, 60, 80},    {"age 220", 220, 60, 165},
        {"age 220 at rest", 220, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AthleteProfile profile = WithAgeAndWork(c.age, c.working);
        profile.restingHeartRate = c.resting;
        // An estimate may rewrite the working heart rate, so the second round runs on what the
        // first one left.
        for (int estimate = 0; estimate < 2; ++estimate) {
            double rate = AthleteProfile::EstimateRate(profile);
            EXPECT_EQ(AthleteProfile::EnergyCounter(rate, OneMinute), 0);
            EXPECT_EQ(AthleteProfile::EnergyCounter(rate, 0), 0);
        }
    }
}

TEST(EnergyEstimate, StoredValuesFarOutOfRangeDoNotOverflow) {
    // Age 221 makes M negative, and 220 - INT_MIN does not fit 32 bits.
    for (LONG age : {INT_MIN, INT_MAX, -1, 221}) {
        for (LONG working : {INT_MIN, INT_MAX, -1}) {
            SCOPED_TRACE(testing::Message() << age << " " << working);
            AthleteProfile profile = WithAgeAndWork(age, working);
            profile.height = INT_MIN;
            double rate = AthleteProfile::EstimateRate(profile);
            LONG counter = AthleteProfile::EnergyCounter(rate, OneMinute);
            EXPECT_TRUE(std::isfinite(rate) || counter == 0);
        }
    }
}

TEST(EnergyCounter, TruncatesTowardsZeroAndStaysInRange) {
    // The counter is rate * time * 1.35, cut towards zero and held within the range of LONG: 1.0 *
    // 10'000'000'000 * 1.35 ends at INT_MAX. An infinite rate or NAN gives 0, even at time 0.
    const struct {
        double rate;
        LONGLONG time;
        LONG counter;
    } cases[] = {
        {1.0, 1000, 1350},
        {0.001, 1000, 1},   // 1.35
        {-0.001, 1000, -1}, // -1.35
        {1.0, 0, 0},
        {0.17665, -OneMinute, -14308},
        {1.0, 10'000'000'000LL, INT_MAX},
        {1.0, -10'000'000'000LL, INT_MIN},
        {INFINITY, OneMinute, 0},
        {-INFINITY, OneMinute, 0},
        {NAN, OneMinute, 0},
        {INFINITY, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AthleteProfile::EnergyCounter(c.rate, c.time), c.counter)
            << c.rate << " x " << c.time;
    }
}

} // namespace
