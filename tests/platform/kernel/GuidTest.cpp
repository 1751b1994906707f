/*
 * Checks the conversion of GUIDs to and from their braced text form, and the creation of new ones.
 * The tests share one sample value, compare GUIDs bytewise through Same and format them through
 * Text, which itself expects the formatting to succeed.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

constexpr GUID sample = {
    0x9A6F50D7, 0x70DF, 0x4D5A, {0x89, 0xDF, 0x1A, 0x3A, 0xF9, 0xCD, 0x99, 0xBF}};

// The members of a GUID fill its 16 bytes without padding, so memcmp compares values only.
bool Same(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

std::u16string Text(const GUID& guid) {
    // 32 digits, 4 hyphens, 2 braces and the terminator make 39.
    WCHAR buffer[39];
    EXPECT_EQ(StringFromGUID2(guid, buffer, 39), 39);
    return buffer;
}

} // namespace

TEST(GuidText, RegistryFormInUpperCase) {
    EXPECT_EQ(Text(sample), u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}");
    EXPECT_EQ(Text(GUID{}), u"{00000000-0000-0000-0000-000000000000}");
}

TEST(GuidText, TooSmallABufferGetsNothing) {
    WCHAR buffer[39] = {u'x'};
    // One character short: the call returns 0 and leaves the buffer as it was.
    EXPECT_EQ(StringFromGUID2(sample, buffer, 38), 0);
    EXPECT_EQ(buffer[0], u'x');
}

TEST(GuidText, ParsesEitherCaseAndRoundTrips) {
    for (const char16_t* text :
         {u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}", u"{9a6f50d7-70df-4d5a-89df-1a3af9cd99bf}",
          u"{9A6F50D7-70DF-4d5a-89DF-1A3AF9CD99BF}"}) {
        GUID parsed{};
        EXPECT_EQ(CLSIDFromString(text, &parsed), S_OK) << Text(parsed).size();
        EXPECT_TRUE(Same(parsed, sample));
    }
    GUID created{};
    ASSERT_EQ(UuidCreate(&created), RPC_S_OK);
    GUID back{};
    EXPECT_EQ(CLSIDFromString(Text(created).c_str(), &back), S_OK);
    EXPECT_TRUE(Same(back, created));
}

TEST(GuidText, BadTextsAreRefusedAndLeaveTheGuidAlone) {
    const char16_t* badTexts[] = {
        u"",
        u"{}",
        u"9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF",
        u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF",
        u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}x",
        u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99B}",
        u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BFF}",
        u"{9A6F50D7 70DF-4D5A-89DF-1A3AF9CD99BF}",
        u"{9A6F50D7-70DF-4D5A-89DF1-A3AF9CD99BF}",
        u"{9A6F50G7-70DF-4D5A-89DF-1A3AF9CD99BF}",
        u"(9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF)",
        u"{+A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}",
    };
    for (const char16_t* text : badTexts) {
        // Starts from a known value so that a partly parsed text would show up as a change.
        GUID kept = sample;
        EXPECT_EQ(CLSIDFromString(text, &kept), CO_E_CLASSSTRING) << std::u16string(text).size();
        EXPECT_TRUE(Same(kept, sample));
    }
    GUID kept = sample;
    EXPECT_EQ(CLSIDFromString(nullptr, &kept), CO_E_CLASSSTRING);
    // The text is valid here, so only the null destination can cause the error.
    EXPECT_EQ(CLSIDFromString(u"{9A6F50D7-70DF-4D5A-89DF-1A3AF9CD99BF}", nullptr), E_INVALIDARG);
}

TEST(NewGuid, RandomVersionFourVariantOne) {
    std::set<std::u16string> seen;
    for (int i = 0; i < 64; ++i) {
        GUID guid{};
        ASSERT_EQ(UuidCreate(&guid), RPC_S_OK);
        // The version is the top four bits of Data3 and the variant the top two of Data4[0]:
        // 0x4D5A gives 4, 0x89 gives 2.
        EXPECT_EQ(guid.Data3 >> 12, 4) << "version";
        EXPECT_EQ(guid.Data4[0] >> 6, 2) << "variant";
        seen.insert(Text(guid));
    }
    // The set drops duplicates, so 64 entries mean that no GUID repeated.
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(UuidCreate(nullptr), RPC_S_UUID_NO_ADDRESS);
}
