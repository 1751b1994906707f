/*
 * Checks that LoadDefaults fills eight profile fields from the application settings, takes the
 * built-in default for a value that is absent or no number, and leaves the name alone. The tests
 * store settings through the key, as raw values or as a whole file, then load a profile and
 * compare its fields as one tuple.
 */
#include "athlete/AthleteProfile.h"
#include "tests/system/SettingsRegistry.h"

#include <tuple>

using systemtesting::DwordBytes;
using systemtesting::SettingsRegistryTest;
using systemtesting::TextBytes;

namespace {

using LoadDefaultsTest = SettingsRegistryTest;

// The eight fields that LoadDefaults fills, in the profile's order.
auto StoredFields(const AthleteProfile& p) {
    return std::tuple(p.man, p.age, p.height, p.heightUnit, p.weight, p.weightUnit,
                      p.restingHeartRate, p.workingHeartRate);
}

void ExpectBuiltInDefaults(const AthleteProfile& profile) {
    // A man of 30, 175 cm, 70 kg, resting rate 60, working rate 165; the 1 and the 0 are the
    // units.
    EXPECT_EQ(StoredFields(profile), std::tuple(true, 30, 175, 1, 70, 0, 60, 165));
}

// A profile whose every field differs from the defaults, as a page might hold it.
AthleteProfile Scrambled() {
    AthleteProfile profile;
    profile.name = u"Lane 3";
    profile.man = false;
    // -7 is no default, so a field that LoadDefaults passed over would show.
    profile.age = profile.height = profile.heightUnit = profile.weight = profile.weightUnit =
        profile.restingHeartRate = profile.workingHeartRate = -7;
    return profile;
}

TEST_F(LoadDefaultsTest, WithoutSettingsTheBuiltInDefaultsHoldAndTheNameIsKept) {
    AthleteProfile profile = Scrambled();
    AthleteProfile::LoadDefaults(profile);
    ExpectBuiltInDefaults(profile);
    EXPECT_EQ(profile.name, u"Lane 3");
}

TEST_F(LoadDefaultsTest, ReadsEveryStoredValue) {
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    key->SetBoolean(u"OptionIsMan", false);
    key->SetLong(u"OptionAge", 41);
    key->SetLong(u"OptionHeight", 6);
    key->SetLong(u"OptionHeightUnit", 2);
    key->SetLong(u"OptionWeight", 150);
    key->SetLong(u"OptionWeightUnit", 1);
    key->SetLong(u"OptionFCRepos", 52);
    key->SetLong(u"OptionFCTravail", 150);
    key.Reset();

    AthleteProfile profile;
    AthleteProfile::LoadDefaults(profile);
    EXPECT_EQ(StoredFields(profile), std::tuple(false, 41, 6, 2, 150, 1, 52, 150));
}

TEST_F(LoadDefaultsTest, EachValueIsReadOnItsOwnAndTakenAsItComes) {
    SetRaw(u"OptionAge", REG_SZ, TextBytes(u"41"));
    // Anything but 0 reads as true.
    SetRaw(u"OptionIsMan", REG_DWORD, DwordBytes(7));
    SetRaw(u"OptionWeight", REG_BINARY, {80, 0, 0, 0});
    // All bits set come back as -1, since loading applies no range check.
    SetRaw(u"OptionFCRepos", REG_DWORD, DwordBytes(0xFFFFFFFF));
    AthleteProfile profile = Scrambled();
    AthleteProfile::LoadDefaults(profile);
    EXPECT_EQ(profile.age, 30) << "a string is no number";
    EXPECT_TRUE(profile.man);
    EXPECT_EQ(profile.weight, 70) << "binary data is no number";
    EXPECT_EQ(profile.restingHeartRate, -1);
    EXPECT_EQ(profile.workingHeartRate, 165);
}

TEST_F(LoadDefaultsTest, ADamagedSettingsFileGivesTheBuiltInDefaults) {
    // The age line is complete (0x29 is 41), but the file breaks off inside the next string, and
    // then not even the age is taken from it.
    WriteRegistryFile("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad]\n"
                      "\"OptionAge\"=dword:00000029\n\"OptionName\"=\"La");
    AthleteProfile profile = Scrambled();
    AthleteProfile::LoadDefaults(profile);
    ExpectBuiltInDefaults(profile);
}

} // namespace
