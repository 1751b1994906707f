/*
 * Checks conversions from String to numbers, to narrow and wide arrays, and into an existing
 * array. Number parsing is tested for its bases and limits and for the exception raised when text
 * is left over. The array tests count the terminator as an element, and a closing table names the
 * argument reported for bad positions and counts.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"
#include "text/Int32.h"
#include "text/UInt32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using testsupport::CatchException;
using testsupport::ThrowsOutOfRange;

namespace {

struct NumberCase {
    const WCHAR* text;
    LONG value;
};

TEST(StringConvert, ToInt32ReadsDecimalHexadecimalAndOctal) {
    // The prefix picks the base: 0x1F is 31 and 010 is octal, so 8. Blanks and a sign may come
    // first, an empty text gives 0, and values out of range stop at the nearest limit, so
    // 99999999999 becomes 2147483647.
    const NumberCase cases[] = {
        {u"0x1F", 31},
        {u"0X1f", 31},
        {u"010", 8},
        {u"42", 42},
        {u"-17", -17},
        {u"  +5", 5},
        {u"", 0},
        {u"0", 0},
        {u"99999999999", 2147483647},
        {u"-99999999999", -2147483647 - 1},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(String(c.text).ToInt32(), c.value) << Utf8(c.text);
    }
    EXPECT_EQ(String(u"4294967295").ToUInt32(), 4294967295u);
    EXPECT_EQ(String(u"0xFFFFFFFF").ToUInt32(), 0xFFFFFFFFu);
}

TEST(StringConvert, TextLeftOverIsAnInvalidCast) {
    // Parsing must use up the whole text: 12a leaves the a, and a blank behind the digits is
    // refused although leading blanks are accepted. A lone blank fails, unlike the empty text.
    for (const WCHAR* text : {u"12a", u"abc", u"1 ", u" ", u"0x"}) {
        SCOPED_TRACE(Utf8(text));
        InterfacePtr<IException> thrown = CatchException([&] { String(text).ToInt32(); });
        auto cast = TryQuery<IInvalidCastException>(thrown);
        // The next lines dereference cast, so the test must stop if the exception is of another
        // kind.
        ASSERT_FALSE(cast.IsEmpty());
        // The reported iid is the class guid of the number type asked for, and the component is
        // String.
        EXPECT_TRUE(GuidsEqual(*cast->GetIid(), Int32::ClassDescriptor().guid));
        EXPECT_EQ(cast->GetComponentType()->GetName(), String(u"String"));
        EXPECT_EQ(thrown->GetMessage(),
                  String(u"Invalid cast Exception : component \"String\" does not expose "
                         u"interface of iid {25178804-6A68-410E-A514-185FCC94AA00}."));
    }
    InterfacePtr<IException> unsignedCast = CatchException([] { String(u"7x").ToUInt32(); });
    EXPECT_TRUE(GuidsEqual(*TryQuery<IInvalidCastException>(unsignedCast)->GetIid(),
                           UInt32::ClassDescriptor().guid));
}

std::string Bytes(const Array<BYTE>& bytes) {
    // The length is passed along so that the terminating 0 takes part in comparisons.
    return std::string(reinterpret_cast<const char*>(bytes.Data()),
                       static_cast<std::size_t>(bytes.Length()));
}

TEST(StringConvert, ToNarrowAndWideArrays) {
    String text(u"caf\u00E9s");
    // Five characters and the terminator make six bytes.
    EXPECT_EQ(Bytes(text.ToAChar()), std::string("caf\xE9s", 6));
    // Exactly the range, terminated: the character after it is not taken.
    EXPECT_EQ(Bytes(text.ToAChar(1, 2)), std::string("af", 3));
    // Index 5 equals the length, so an empty range there still yields one byte, the terminator.
    EXPECT_EQ(Bytes(text.ToAChar(5, 0)), std::string("", 1));

    Array<WCHAR> all = text.ToChar();
    ASSERT_EQ(all.Length(), 6);
    EXPECT_EQ(all[5], 0);
    EXPECT_EQ(String(all), text);
    Array<WCHAR> part = text.ToChar(3, 2);
    ASSERT_EQ(part.Length(), 3);
    EXPECT_EQ(String(part), String(u"\u00E9s"));
}

TEST(StringConvert, CopyToNeverWritesTheLastElement) {
    String text(u"abcde");
    Array<WCHAR> destination(5);
    // The marker shows whether the last element is ever written.
    destination[4] = u'#';
    EXPECT_TRUE(
        ThrowsOutOfRange([&] { text.CopyTo(0, destination, 0, 5); }, u"String::CopyTo", u"count"));
    // Four characters are the most that five elements accept from index 0.
    text.CopyTo(0, destination, 0, 4);
    EXPECT_EQ(String(destination, 0, 5), String(u"abcd#"));
    // Takes de from index 3 and writes it at 1 and 2, so abcd# becomes aded#; no terminator is
    // added.
    text.CopyTo(3, destination, 1, 2);
    EXPECT_EQ(String(destination, 0, 5), String(u"ade"
                                                u"d#"));
}

TEST(StringConvert, ChecksPositionsAndCounts) {
    String text(u"abc");
    Array<WCHAR> destination(4);
    // For the count past the source, the destination could take 2 characters, but from index 2 the
    // text has just 1 left.
    const RangeErrorCase cases[] = {
        {"ToAChar index", [&] { text.ToAChar(4, 0); }, u"String::ToAChar", u"index"},
        {"ToAChar length", [&] { text.ToAChar(1, 3); }, u"String::ToAChar", u"length"},
        {"ToChar index", [&] { text.ToChar(-1, 0); }, u"String::ToChar", u"index"},
        {"ToChar length", [&] { text.ToChar(0, -1); }, u"String::ToChar", u"length"},
        {"CopyTo srcIndex", [&] { text.CopyTo(4, destination, 0, 0); }, u"String::CopyTo",
         u"srcIndex"},
        {"CopyTo dstIndex", [&] { text.CopyTo(0, destination, 4, 0); }, u"String::CopyTo",
         u"dstIndex"},
        {"CopyTo count past the source", [&] { text.CopyTo(2, destination, 0, 2); },
         u"String::CopyTo", u"count"},
        {"CopyTo negative count", [&] { text.CopyTo(0, destination, 0, -1); }, u"String::CopyTo",
         u"count"},
    };
    for (const RangeErrorCase& c : cases) {
        EXPECT_TRUE(ThrowsOutOfRange(c.action, c.method, c.argument)) << c.label;
    }
}

} // namespace
