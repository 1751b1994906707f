/*
 * Tests how typed values are stored in the registry and read back. The fixture's raw access writes
 * and reads type and bytes past the key class, so each direction is checked on its own: a typed
 * write against the raw bytes, and raw bytes against a typed read. A parameterized part stores a
 * value of one type, reads it as another and compares the whole message. After a refused read the
 * key must still work and the value must be unchanged.
 */
#include "tests/system/SettingsRegistry.h"

#include "text/Guid.h"

#include <functional>

using systemtesting::DwordBytes;
using systemtesting::RawValue;
using systemtesting::SettingsKeyTest;
using systemtesting::SettingsRegistryTest;
using systemtesting::TextBytes;
using testsupport::ThrowsMessage;

namespace {

// Starts with the quote that closes the value name, so a message is written as the operation, the
// name, this macro and the reason.
#define UNDER_KEY u"\" under key \"HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad\" :\n"
#define NOT_FOUND u"The system cannot find the file specified."

using RegistryValueTest = SettingsKeyTest;

TEST_F(RegistryValueTest, DoubleWordsKeepTheirBits) {
    key_->SetBoolean(u"yes", true);
    key_->SetBoolean(u"no", false);
    EXPECT_EQ(GetRaw(u"yes"), (RawValue{REG_DWORD, DwordBytes(1)}));
    EXPECT_EQ(GetRaw(u"no"), (RawValue{REG_DWORD, DwordBytes(0)}));

    // Stored raw, because SetBoolean itself stores just 1 or 0; reading must accept another
    // non-zero number as true.
    SetRaw(u"seven", REG_DWORD, DwordBytes(7));
    EXPECT_TRUE(key_->GetBoolean(u"seven"));
    EXPECT_FALSE(key_->GetBoolean(u"no"));

    // The same 32 bits read as -1 when signed and as 4294967295 when unsigned.
    SetRaw(u"allOnes", REG_DWORD, DwordBytes(0xFFFFFFFF));
    EXPECT_EQ(key_->GetLong(u"allOnes"), -1);
    EXPECT_EQ(key_->GetUnsignedLong(u"allOnes"), 0xFFFFFFFFu);

    key_->SetLong(u"negative", -2);
    EXPECT_EQ(GetRaw(u"negative"), (RawValue{REG_DWORD, DwordBytes(0xFFFFFFFE)}));
    key_->SetUnsignedLong(u"large", 0x80000000u);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // have a wider type.
    EXPECT_EQ(key_->GetLong(u"large"), -2147483647 - 1);
}

TEST_F(RegistryValueTest, StringsAreStoredWithoutTerminatorAndReadEitherWay) {
    key_->SetString(u"text", u"Piste 4");
    // Seven characters give 14 bytes, with no terminating zero behind them.
    EXPECT_EQ(GetRaw(u"text"), (RawValue{REG_SZ, TextBytes(u"Piste 4")}));
    EXPECT_EQ(key_->GetString(u"text"), u"Piste 4");

    key_->SetString(u"empty", String());
    EXPECT_EQ(GetRaw(u"empty"), (RawValue{REG_SZ, {}}));
    EXPECT_EQ(key_->GetString(u"empty"), u"");

    // The length 5 keeps the final zero in the stored bytes; reading must drop it and give four
    // characters.
    SetRaw(u"terminated", REG_SZ, TextBytes(std::u16string_view(u"0409\0", 5)));
    EXPECT_EQ(key_->GetString(u"terminated"), u"0409");
    // Three bytes are one and a half characters. The missing high byte of the last one counts as
    // zero, so 'B' is kept.
    SetRaw(u"oddSize", REG_SZ, {'A', 0, 'B'});
    EXPECT_EQ(key_->GetString(u"oddSize"), String(u"A") + WCHAR(u'B'));
    // Reading ends at the first zero, so "cd" is stored but not returned.
    SetRaw(u"twoParts", REG_SZ, TextBytes(std::u16string_view(u"ab\0cd", 5)));
    EXPECT_EQ(key_->GetString(u"twoParts"), u"ab");
}

TEST_F(RegistryValueTest, AGuidIsStoredAsItsBracedTextAndReadBack) {
    const GUID guid = MakeGuid("9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF");
    key_->SetGuid(u"id", guid);
    EXPECT_EQ(GetRaw(u"id"),
              (RawValue{REG_SZ, TextBytes(u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}")}));
    GUID read{};
    key_->GetGuid(u"id", read);
    EXPECT_TRUE(GuidsEqual(read, guid));

    // Stored in lower case, while SetGuid writes upper case; both texts must give the same GUID.
    SetRaw(u"lower", REG_SZ, TextBytes(u"{9a6f50d7-70df-4d5a-89df-1a3af9cd99bf}"));
    GUID lower{};
    key_->GetGuid(u"lower", lower);
    EXPECT_TRUE(GuidsEqual(lower, guid));
}

TEST_F(RegistryValueTest, BinaryDataComesBackByteForByte) {
    Array<BYTE> bytes(5);
    for (INT i = 0; i < bytes.Length(); ++i) {
        // Counts down from 0xFE to 0xFA. These bytes all have the top bit set, and no two are
        // alike, so a changed order or sign would show.
        bytes[i] = static_cast<BYTE>(0xFE - i);
    }
    key_->SetBinary(u"blob", bytes);
    EXPECT_EQ(GetRaw(u"blob"), (RawValue{REG_BINARY, {0xFE, 0xFD, 0xFC, 0xFB, 0xFA}}));
    Array<BYTE> read = key_->GetBinary(u"blob");
    ASSERT_EQ(read.Length(), 5);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), bytes.begin()));

    // An empty array is stored as a value without bytes and must read back as length 0, not as an
    // error.
    key_->SetBinary(u"none", Array<BYTE>());
    EXPECT_EQ(key_->GetBinary(u"none").Length(), 0);
}

// A value stored with one type and read as another (or missing), with the message.
struct ReadCase {
    const char* label;
    DWORD storedType; // REG_NONE: nothing stored
    // The bytes go into the registry as they stand, so a case can pair a type with data that the
    // key class would not write.
    std::vector<BYTE> stored;
    std::function<void(IRegKey&)> read;
    const WCHAR* message;
};

// Prints the label in GoogleTest's messages in place of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.label;
}

class RefusedRead : public RegistryValueTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RefusedRead, ThrowsTheExactMessage) {
    const ReadCase& c = GetParam();
    // For the "Missing" cases nothing is written, so the read meets a name that does not exist.
    if (c.storedType != REG_NONE) {
        SetRaw(u"v", c.storedType, c.stored);
    }
    EXPECT_TRUE(ThrowsMessage([&] { c.read(*key_); }, c.message));
    // A write and a read on the same key object, to show that the refusal did not close it.
    key_->SetLong(u"after", 3);
    EXPECT_EQ(key_->GetLong(u"after"), 3) << "the key stays usable";
}

// A named function because several cases share it and GetGuid needs a variable to write into.
void ReadGuid(IRegKey& key) {
    GUID guid{};
    key.GetGuid(u"v", guid);
}

#define NOT_A_STRING u"Cannot get string value \"v" UNDER_KEY u"Registry value is not a string."
#define NOT_A_DWORD u"Cannot get value \"v" UNDER_KEY u"Registry value is not a DWORD."
// This reason reads "not string", without the article that GetString uses. The missing GUID and
// the overlong one get it as well, not just values of another type.
#define GUID_NOT_A_STRING u"Cannot get GUID value \"v" UNDER_KEY u"Registry value is not string."

// The DWORD cases test the type on both sides of the four-byte size: "thirty" takes 12 bytes, "3"
// takes 2, and an empty string none. The binary {1, 0, 0, 0} has exactly the bytes of the number 1
// and is still refused. Among the GUID cases, text of another form or without braces is "not a
// GUID", while a text that is too long counts as "not string". Expandable and multi-part strings
// are not accepted by GetString either.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedRead,
    ::testing::Values(
        ReadCase{"StringOfDword", REG_DWORD, DwordBytes(1), [](IRegKey& k) { k.GetString(u"v"); },
                 NOT_A_STRING},
        ReadCase{"StringOfExpandable", REG_EXPAND_SZ, TextBytes(u"%HOME%"),
                 [](IRegKey& k) { k.GetString(u"v"); }, NOT_A_STRING},
        ReadCase{"StringOfMultiString", REG_MULTI_SZ, TextBytes(std::u16string_view(u"a\0b\0", 4)),
                 [](IRegKey& k) { k.GetString(u"v"); }, NOT_A_STRING},
        ReadCase{"StringOfBinary",
                 REG_BINARY,
                 {1, 2},
                 [](IRegKey& k) { k.GetString(u"v"); },
                 NOT_A_STRING},
        ReadCase{"LongOfLongString", REG_SZ, TextBytes(u"thirty"),
                 [](IRegKey& k) { k.GetLong(u"v"); }, NOT_A_DWORD},
        ReadCase{"LongOfShortString", REG_SZ, TextBytes(u"3"), [](IRegKey& k) { k.GetLong(u"v"); },
                 NOT_A_DWORD},
        ReadCase{"BooleanOfBinary",
                 REG_BINARY,
                 {1, 0, 0, 0},
                 [](IRegKey& k) { k.GetBoolean(u"v"); },
                 NOT_A_DWORD},
        ReadCase{"UnsignedOfEmptyString",
                 REG_SZ,
                 {},
                 [](IRegKey& k) { k.GetUnsignedLong(u"v"); },
                 NOT_A_DWORD},
        ReadCase{"GuidOfDword", REG_DWORD, DwordBytes(1), ReadGuid, GUID_NOT_A_STRING},
        ReadCase{"GuidOfOverlongString", REG_SZ,
                 TextBytes(u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF} and more"), ReadGuid,
                 GUID_NOT_A_STRING},
        ReadCase{"GuidOfOtherText", REG_SZ, TextBytes(u"not a guid"), ReadGuid,
                 u"Cannot get GUID value \"v" UNDER_KEY u"Registry value is not a GUID."},
        ReadCase{"GuidWithoutBraces", REG_SZ, TextBytes(u"9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF"),
                 ReadGuid, u"Cannot get GUID value \"v" UNDER_KEY u"Registry value is not a GUID."},
        ReadCase{"BinaryOfString", REG_SZ, TextBytes(u"x"), [](IRegKey& k) { k.GetBinary(u"v"); },
                 u"Cannot get data value \"v" UNDER_KEY u"Registry value is not binary data."},
        ReadCase{"BinaryOfDword", REG_DWORD, DwordBytes(1), [](IRegKey& k) { k.GetBinary(u"v"); },
                 u"Cannot get data value \"v" UNDER_KEY u"Registry value is not binary data."},
        ReadCase{"MissingString",
                 REG_NONE,
                 {},
                 [](IRegKey& k) { k.GetString(u"v"); },
                 u"Cannot get string value \"v" UNDER_KEY NOT_FOUND},
        ReadCase{"MissingLong",
                 REG_NONE,
                 {},
                 [](IRegKey& k) { k.GetLong(u"v"); },
                 u"Cannot get value \"v" UNDER_KEY NOT_FOUND},
        ReadCase{"MissingGuid", REG_NONE, {}, ReadGuid, GUID_NOT_A_STRING},
        ReadCase{"MissingBinary",
                 REG_NONE,
                 {},
                 [](IRegKey& k) { k.GetBinary(u"v"); },
                 u"Cannot get data value \"v" UNDER_KEY NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryValueTest, AWrongTypeReadLeavesTheValueAsItWas) {
    SetRaw(u"v", REG_SZ, TextBytes(u"thirty"));
    EXPECT_TRUE(ThrowsMessage([&] { key_->GetLong(u"v"); }, NOT_A_DWORD));
    // Both the type and the bytes are compared, so a read that converted the value in place would
    // be noticed.
    EXPECT_EQ(GetRaw(u"v"), (RawValue{REG_SZ, TextBytes(u"thirty")}));
}

// The name comes back in the message with its tab character as it is, not escaped or cut.
TEST_F(RegistryValueTest, ARefusedWriteNamesTheValueAndTheSystemsReason) {
    // The system stores no value name with a control character in it.
    EXPECT_TRUE(ThrowsMessage(
        [&] { key_->SetLong(u"tab\there", 1); },
        u"Cannot set long value \"tab\there" UNDER_KEY u"The parameter is incorrect."));
}

} // namespace
