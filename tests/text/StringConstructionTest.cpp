/*
 * Checks how String objects come into being and what they share. A table runs the constructors and
 * FromObject and compares text, length and terminator, and a second table names the argument that
 * bad positions and counts must report. The remaining tests cover buffer sharing between copies,
 * access up to the terminator, embedded zeros, assignment, and the message for a resource string
 * that cannot be found.
 */
#include "platform/kernel/WideString.h"
#include "runtime/Exceptions.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::CatchException;
using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;

namespace {

TEST(StringConstruction, BuildsTheText) {
    // The byte E9 is expected to read as U+00E9, which depends on the machine's ANSI code page, as
    // with 1252.
    const char narrowText[] = "caf\xE9";
    // After a character the number is a repeat count. After a text or an array, one number is the
    // start and two are start and count, so abcdef with 1, 3 gives bcd. A null pointer gives an
    // empty string, but FromObject turns an empty object into (null).
    const TextCase cases[] = {
        {"default", [] { return String(); }, u""},
        {"wide char", [] { return String(u'x'); }, u"x"},
        {"wide char repeated", [] { return String(u'-', 3); }, u"---"},
        {"wide text", [] { return String(u"abc"); }, u"abc"},
        {"null wide text", [] { return String(static_cast<const WCHAR*>(nullptr)); }, u""},
        {"wide text from start", [] { return String(u"abcdef", 2); }, u"cdef"},
        {"wide text from its end", [] { return String(u"abc", 3); }, u""},
        {"wide text range", [] { return String(u"abcdef", 1, 3); }, u"bcd"},
        {"narrow char", [] { return String('y'); }, u"y"},
        {"narrow char repeated", [] { return String('z', 2); }, u"zz"},
        {"narrow text in the ANSI code page", [&] { return String(narrowText); }, u"caf\u00E9"},
        {"null narrow text", [] { return String(static_cast<const char*>(nullptr)); }, u""},
        {"narrow text from start", [] { return String("abcdef", 4); }, u"ef"},
        {"narrow text range", [] { return String("abcdef", 1, 2); }, u"bc"},
        {"narrow text empty range at its end", [] { return String("abc", 3, 0); }, u""},
        {"array up to its first 0", [] { return String(CharArray(u"ab\0cd")); }, u"ab"},
        {"array without a 0", [] { return String(CharArray(u"abc")); }, u"abc"},
        {"empty array", [] { return String(Array<WCHAR>()); }, u""},
        {"array from start", [] { return String(CharArray(u"abcd"), 1); }, u"bcd"},
        {"array range", [] { return String(CharArray(u"abcd"), 1, 2); }, u"bc"},
        {"object", [] { return String::FromObject(Box(42)); }, u"42"},
        {"empty object", [] { return String::FromObject(nullptr); }, u"(null)"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        String built = c.build();
        EXPECT_EQ(built, String(c.expected));
        // The length is checked apart from the text, so characters beyond the expected end are
        // noticed.
        EXPECT_EQ(built.Length(), static_cast<INT>(wcslen(c.expected)));
        // The buffer must hold a 0 right behind the last character, outside the counted length.
        EXPECT_EQ(built.GetBuffer()[built.Length()], 0);
    }
}

TEST(StringConstruction, RejectsBadPositionsAndCounts) {
    // The limits differ by source. A text may start at its length, so 4 is the first bad start for
    // abc, but an array may not: start 2 fails for two elements, and start 0 fails for an empty
    // array. Chars reaches the terminator, so for ab index 3 is the first bad one, while the array
    // itself already refuses index 2.
    const RangeErrorCase cases[] = {
        {"wide char count", [] { String(u'a', -1); }, u"String::String", u"length"},
        {"narrow char count", [] { String('a', -1); }, u"String::String", u"length"},
        {"wide start past the end", [] { String(u"abc", 4); }, u"String::String", u"start"},
        {"wide start negative", [] { String(u"abc", -1); }, u"String::String", u"start"},
        {"wide range start", [] { String(u"abc", -1, 1); }, u"String::String", u"start"},
        {"wide range count", [] { String(u"abc", 0, -1); }, u"String::String", u"count"},
        {"narrow start", [] { String("abc", 4); }, u"String::String", u"start"},
        {"narrow range start", [] { String("abc", 4, 0); }, u"String::String", u"start"},
        {"narrow range count negative", [] { String("abc", 0, -1); }, u"String::String", u"count"},
        {"narrow range past the end", [] { String("abc", 2, 2); }, u"String::String", u"count"},
        {"array start at its length", [] { String(CharArray(u"ab"), 2); }, u"String::String",
         u"start"},
        {"empty array start", [] { String(Array<WCHAR>(), 0, 0); }, u"String::String", u"start"},
        {"array range past the end", [] { String(CharArray(u"ab"), 1, 2); }, u"String::String",
         u"count"},
        {"Chars past the terminator", [] { String(u"ab").Chars(3); }, u"String::Chars", u"index"},
        {"Chars negative", [] { String(u"ab").Chars(-1); }, u"String::Chars", u"index"},
        {"array element", [] { CharArray(u"ab")[2]; }, u"Array", u"index"},
        {"array negative element", [] { CharArray(u"ab")[-1]; }, u"Array", u"index"},
    };
    for (const RangeErrorCase& c : cases) {
        EXPECT_TRUE(ThrowsOutOfRange(c.action, c.method, c.argument)) << c.label;
    }
}

TEST(StringConstruction, NullTextWithACountIsRefused) {
    InterfacePtr<IException> thrown =
        CatchException([] { String(static_cast<const WCHAR*>(nullptr), 0, 2); });
    // A null pointer alone gives an empty string, but asking for 2 characters from it raises the
    // null argument exception. TryQuery gives an empty pointer if the exception is of another
    // kind.
    EXPECT_FALSE(TryQuery<IArgumentNullException>(thrown).IsEmpty());
}

TEST(StringBuffers, CopiesShareAndEmptyStringsShareOneBuffer) {
    String empty;
    String copy = empty;
    EXPECT_TRUE(copy.SharesBufferWith(String(u"")));
    // A range of no characters ends up on the shared empty buffer too.
    EXPECT_TRUE(String(u"abc", 1, 0).SharesBufferWith(empty));
    // A repeat count of 0 makes a buffer of its own.
    String ownEmpty(u'a', 0);
    EXPECT_TRUE(ownEmpty.IsEmpty());
    EXPECT_FALSE(ownEmpty.SharesBufferWith(empty));

    String text(u"shared");
    String other = text;
    EXPECT_TRUE(other.SharesBufferWith(text));
    String& sameString = other;
    other = sameString; // self-assignment keeps the text alive
    EXPECT_EQ(other, String(u"shared"));
    String copied = String::Copy(text);
    // Copy gives equal text in a separate buffer, unlike the copy constructor above.
    EXPECT_FALSE(copied.SharesBufferWith(text));
    EXPECT_EQ(copied, text);
}

TEST(StringAccess, CharsReachesTheTerminator) {
    String text(u"abc");
    EXPECT_EQ(text.Chars(0), u'a');
    // Index 3 equals the length and reads the terminating 0 instead of throwing.
    EXPECT_EQ(text.Chars(3), 0);
}

TEST(StringAccess, EmbeddedZerosCountAsCharacters) {
    String zeros(u'\0', 3);
    EXPECT_EQ(zeros.Length(), 3);
    // The joined text has 2 + 3 + 2 = 7 characters, but Copy stops at the first 0 and keeps just
    // ab.
    EXPECT_TRUE(String::Copy(String(u"ab") + zeros + u"cd").Equals(String(u"ab")));
}

TEST(StringAssignment, FromCharactersAndTexts) {
    String text;
    text = u'q';
    EXPECT_EQ(text, String(u"q"));
    text = 'r';
    EXPECT_EQ(text, String(u"r"));
    text = u"wide";
    EXPECT_EQ(text, String(u"wide"));
    text = "narrow";
    EXPECT_EQ(text, String(u"narrow"));
    // Assigning a null pointer empties the string, in line with constructing from one.
    text = static_cast<const WCHAR*>(nullptr);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(StringResources, MissingStringNamesIdAndModule) {
    // The id appears in decimal and in hexadecimal, 60999 being 0xEE47, and the null module prints
    // as 0 in both forms.
    EXPECT_TRUE(ThrowsMessage([] { String::LoadResource(nullptr, 60999); },
                              u"String (id: 60999d,0x0000EE47)could not be found in resources "
                              u"(module: 0d,0x00000000."));
}

} // namespace
