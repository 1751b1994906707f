/*
 * Checks how String::Format turns a format and its boxed arguments into text, and which exception
 * a malformed format raises. Good formats run from a table of labelled cases; bad ones are told
 * apart by the exception's type or by the method and parameter it names. That shows whether the
 * argument array, the format string or a number conversion refused the input.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::CatchException;
using testsupport::ThrowsOutOfRange;

namespace {

TEST(CompositeFormat, PlaceholdersBracesAndAlignment) {
    // Captured by reference in one case below, so it must outlive the loop that runs the cases.
    InterfacePtr<NumberFormatInfo> info = FixedNumberFormat();
    // Alignment is a minimum width applied after formatting: {0,6:X} with 255 makes FF, then adds
    // four spaces on the left. A negative width pads on the right. An index may be written in
    // hexadecimal, so {0x1} picks the second argument.
    const TextCase cases[] = {
        {"literal text", [] { return String::Format(u"plain"); }, u"plain"},
        {"X4", [] { return String::Format(u"{0:X4}", Box(1033)); }, u"0409"},
        {"X8", [] { return String::Format(u"{0:X8}", Box(255)); }, u"000000FF"},
        {"escaped braces", [] { return String::Format(u"{{0}}", Box(1)); }, u"{0}"},
        {"a closing brace drops itself", [] { return String::Format(u"a}b"); }, u"ab"},
        {"right alignment", [] { return String::Format(u"{0,5}", Box(u"ab")); }, u"   ab"},
        {"left alignment", [] { return String::Format(u"{0,-5}|", Box(u"ab")); }, u"ab   |"},
        {"alignment and format", [] { return String::Format(u"[{0,6:X}]", Box(255)); },
         u"[    FF]"},
        {"text ignores the format", [] { return String::Format(u"{0:s}", Box(u"text")); }, u"text"},
        {"UInt32 ignores the format", [] { return String::Format(u"{0:X8}", Box(255u)); }, u"255"},
        {"order and repetition",
         [] { return String::Format(u"{1}-{0}-{1}", Box(u"a"), Box(u"b")); }, u"b-a-b"},
        {"hexadecimal index", [] { return String::Format(u"{0x1}", Box(1), Box(2)); }, u"2"},
        {"empty index is 0", [] { return String::Format(u"{}", Box(u"zero")); }, u"zero"},
        {"four arguments",
         [] { return String::Format(u"{0}{1}{2}{3}", Box(1), Box(2), Box(3), Box(4)); }, u"1234"},
        {"the id and module quirk {0}d",
         [] { return String::Format(u"(id: {0}d,0x{0:X8})", Box(26)); }, u"(id: 26d,0x0000001A)"},
        {"empty argument", [] { return String::Format(u"<{0}>", nullptr); }, u"<(null)>"},
        {"provider reaches the arguments",
         [&] { return String::Format(info, u"{0:N0}", Box(1234567)); }, u"1,234,567"},
        {"an array of arguments",
         [] {
             // Passing the array itself supplies its elements as the arguments, so {0} is x and
             // {1} is true.
             Array<InterfacePtr<IObject>> args(2);
             args[0] = Box(u"x");
             args[1] = Box(true);
             return String::Format(u"{0}={1}", args);
         },
         u"x=true"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.build(), String(c.expected)) << c.label;
    }
}

TEST(CompositeFormat, BadFormatsThrow) {
    // The index is checked by the argument array, hence an error that names Array. Even -1 parses
    // as a number and fails only there.
    EXPECT_TRUE(ThrowsOutOfRange([] { String::Format(u"{0}"); }, u"Array", u"index"));
    EXPECT_TRUE(ThrowsOutOfRange([] { String::Format(u"{1}", Box(0)); }, u"Array", u"index"));
    EXPECT_TRUE(ThrowsOutOfRange([] { String::Format(u"{-1}", Box(0)); }, u"Array", u"index"));
    // A placeholder or a lone '}' at the very end reads past the format string.
    EXPECT_TRUE(
        ThrowsOutOfRange([] { String::Format(u"{0", Box(0)); }, u"String::Chars", u"index"));
    EXPECT_TRUE(ThrowsOutOfRange([] { String::Format(u"ab}"); }, u"String::Chars", u"index"));
    // The text x is not a number, so this fails in conversion, before any argument is looked up;
    // the alignment w fails the same way.
    InterfacePtr<IException> badIndex = CatchException([] { String::Format(u"{x}", Box(0)); });
    EXPECT_FALSE(TryQuery<IInvalidCastException>(badIndex).IsEmpty());
    InterfacePtr<IException> badAlignment =
        CatchException([] { String::Format(u"{0,w}", Box(0)); });
    EXPECT_FALSE(TryQuery<IInvalidCastException>(badAlignment).IsEmpty());
}

} // namespace
