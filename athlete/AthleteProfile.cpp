// Sections: stored defaults; the rate estimate; the energy counter.
#include "athlete/AthleteProfile.h"

#include "athlete/EnergyBands.h"
#include "system/ApplicationSettings.h"

#include <cmath>
#include <limits>

// ---- Stored defaults

void AthleteProfile::LoadDefaults(AthleteProfile& profile) {
    // A freshly constructed profile supplies each fallback, so the built-in values stand only in
    // the header's initialisers and what these fields held before has no influence.
    const AthleteProfile builtIn;
    profile.man = ApplicationSettings::ReadBoolean(u"OptionIsMan", builtIn.man);
    profile.age = ApplicationSettings::ReadLong(u"OptionAge", builtIn.age);
    profile.height = ApplicationSettings::ReadLong(u"OptionHeight", builtIn.height);
    profile.heightUnit = ApplicationSettings::ReadLong(u"OptionHeightUnit", builtIn.heightUnit);
    profile.weight = ApplicationSettings::ReadLong(u"OptionWeight", builtIn.weight);
    profile.weightUnit = ApplicationSettings::ReadLong(u"OptionWeightUnit", builtIn.weightUnit);
    profile.restingHeartRate =
        ApplicationSettings::ReadLong(u"OptionFCRepos", builtIn.restingHeartRate);
    profile.workingHeartRate =
        ApplicationSettings::ReadLong(u"OptionFCTravail", builtIn.workingHeartRate);
}

// ---- The rate estimate

namespace {

constexpr double PoundsToKilograms = 0.45360001;
// The double just above 0.95, so that a maximal rate that 0.95 divides exactly is not
// truncated one beat short.
constexpr double HighestIntensity = 0.9500000000000001;
// An hour has 3,600,000 milliseconds, so this factor also multiplies by 1000. RestingRate carries
// the same thousand as a separate factor, which keeps both estimates in one unit.
constexpr double PerHourToPerMillisecond = 1.0 / 3600;
constexpr double PerDayToPerMillisecond = 1.0 / 86400000;

double WeightInKilograms(const AthleteProfile& profile) {
    double weight = profile.weight;
    return profile.weightUnit == 1 ? weight * PoundsToKilograms : weight;
}

double HeightInMetres(const AthleteProfile& profile) {
    double height = profile.height;
    switch (profile.heightUnit) {
    case 1:
        return height * 0.01;
    case 2:
        return height * 0.30479999;
    case 3:
        return height * 0.0254;
    default:
        return height;
    }
}

// The interpolation inside the table's bands; positions outside 0 to 100 extrapolate.
double BandRate(double percent, const Band& intensity, const AthleteProfile& profile,
                double weight) {
    const Band& ageBand = AgeBandOf(profile.age);
    const EnergyPair& pair = EnergyPairOf(intensity, profile.man, ageBand);
    // The last age band accepts ages above 100, and the cap holds their position at 100. An age
    // under 10 gives a negative position in the first band.
    double age = profile.age > 100 ? 100 : profile.age;
    double intensityPosition = ((percent - intensity.low) * 100) / (intensity.high - intensity.low);
    double agePosition = ((age - ageBand.low) * 100) / (ageBand.high - ageBand.low);
    // With the built-in profile, 165 of 190 beats is 86.84 %, position 85.5 in the band 80 to 88;
    // age 30 is position 0 in 30 to 40. Their mean, 42.8, lies between 8.7 and 9.6 at 9.085, and
    // 70 kg then give about 0.1767 per millisecond.
    double perKilogramHour =
        pair.low + (((intensityPosition + agePosition) * 0.5) * (pair.high - pair.low)) * 0.01;
    return weight * perKilogramHour * PerHourToPerMillisecond;
}

// The basal rate scaled by the heart rates, below the table's lowest intensity.
double RestingRate(const AthleteProfile& profile, double weight) {
    double sexFactor = profile.man ? 1.083 : 0.963;
    double age = profile.age;
    // The product is already a double when the resting rate divides it, so a resting rate of 0
    // raises no integer division fault.
    return std::pow(age, -0.13) * std::pow(HeightInMetres(profile), 0.5) * std::pow(weight, 0.48) *
           sexFactor * 238.9200811 * 1000.0 * static_cast<double>(profile.workingHeartRate) /
           profile.restingHeartRate * PerDayToPerMillisecond;
}

} // namespace

double AthleteProfile::EstimateRate(AthleteProfile& profile) {
    double weight = WeightInKilograms(profile);
    // 64-bit integers, so that stored values far outside the dialog's ranges cannot overflow.
    LONGLONG maximalRate = 220 - static_cast<LONGLONG>(profile.age);
    LONGLONG working = static_cast<LONGLONG>(profile.workingHeartRate) * 100;
    double percent = static_cast<double>(working) / static_cast<double>(maximalRate);
    // Only the profile changes here; percent keeps its value and extrapolates in the top band. At
    // age 30 a working rate of 185 is 97.4 %, so 180 is stored and the next call computes 94.7 %.
    if (percent > 95) {
        profile.workingHeartRate =
            static_cast<LONG>(static_cast<double>(maximalRate) * HighestIntensity);
    }
    const Band* intensity = IntensityBandOf(percent);
    return intensity != nullptr ? BandRate(percent, *intensity, profile, weight)
                                : RestingRate(profile, weight);
}

// ---- The energy counter

LONG AthleteProfile::EnergyCounter(double rate, LONGLONG time) {
    double energy = (rate * static_cast<double>(time)) * 1.35;
    // This test comes first because an undefined number fails both comparisons below and would
    // reach the cast.
    if (!std::isfinite(energy)) {
        return 0;
    }
    constexpr double Highest = std::numeric_limits<LONG>::max();
    constexpr double Lowest = std::numeric_limits<LONG>::min();
    // Converting a double outside the range of LONG is undefined, so both ends are handled before
    // the cast.
    if (energy >= Highest) {
        return std::numeric_limits<LONG>::max();
    }
    if (energy <= Lowest) {
        return std::numeric_limits<LONG>::min();
    }
    return static_cast<LONG>(energy);
}
