/*
 * Checks the String operations that build new text: cutting, inserting, replacing, trimming,
 * padding, joining, appending and splitting. Tables pair a deferred call with its expected text or
 * with the method and argument that a range error must name, and a loop runs them and reports the
 * label on failure. Two further tests look at buffers: appending must leave earlier copies alone,
 * and concatenating empty strings must give the shared empty one.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::ThrowsOutOfRange;

namespace {

TEST(StringBuild, NewStrings) {
    // The lambdas capture this one object by reference, so an operation that changed it in place
    // would break the cases after it.
    String hello(u"hello");
    // Replace goes on behind each match, so aaaa with aa replaced by b gives bb, and an empty
    // search text changes nothing. The number given to PadLeft and PadRight is the total width: 7
    // padded to 3 gains two characters, and hello padded to 2 stays as it is. Trim without a set
    // also removes U+200B and U+FEFF.
    const TextCase cases[] = {
        {"SubString from index", [&] { return hello.SubString(1); }, u"ello"},
        {"SubString at the end", [&] { return hello.SubString(5); }, u""},
        {"SubString range", [&] { return hello.SubString(1, 3); }, u"ell"},
        {"SubString empty range", [&] { return hello.SubString(2, 0); }, u""},
        {"Insert", [&] { return hello.Insert(2, u"--"); }, u"he--llo"},
        {"Insert at the end", [&] { return hello.Insert(5, u"!"); }, u"hello!"},
        {"Remove", [&] { return hello.Remove(1, 3); }, u"ho"},
        {"Remove nothing", [&] { return hello.Remove(5, 0); }, u"hello"},
        {"Replace char", [&] { return hello.Replace(u'l', u'L'); }, u"heLLo"},
        {"Replace text", [] { return String(u"a-b-c").Replace(u"-", u" - "); }, u"a - b - c"},
        {"Replace without overlap", [] { return String(u"aaaa").Replace(u"aa", u"b"); }, u"bb"},
        {"Replace missing text", [&] { return hello.Replace(u"x", u"y"); }, u"hello"},
        {"Replace empty text", [&] { return hello.Replace(String(), u"y"); }, u"hello"},
        {"Replace by nothing", [&] { return hello.Replace(u"l", String()); }, u"heo"},
        {"ToLower", [] { return String(u"MiXed \u00C9").ToLower(); }, u"mixed \u00E9"},
        {"ToUpper", [] { return String(u"MiXed \u00E9").ToUpper(); }, u"MIXED \u00C9"},
        {"Trim A", [] { return String(u"A").Trim(); }, u"A"},
        {"Trim spaces around A", [] { return String(u"  A  ").Trim(); }, u"A"},
        {"Trim only spaces", [] { return String(u"   ").Trim(); }, u""},
        {"Trim every white space",
         [] { return String(u"\t\n\v\f\r \u00A0\u2000\u200B\u3000\uFEFFx\u2005\uFEFF").Trim(); },
         u"x"},
        {"Trim a set", [] { return String(u"xxabxx").Trim(CharArray(u"x")); }, u"ab"},
        {"TrimStart", [] { return String(u"xxabxx").TrimStart(CharArray(u"x")); }, u"abxx"},
        {"TrimEnd", [] { return String(u"xxabxx").TrimEnd(CharArray(u"x")); }, u"xxab"},
        {"TrimEnd everything", [] { return String(u"xx").TrimEnd(CharArray(u"x")); }, u""},
        {"PadLeft", [] { return String(u"7").PadLeft(3); }, u"  7"},
        {"PadLeft with zeros", [] { return String(u"7").PadLeft(3, u'0'); }, u"007"},
        {"PadLeft narrower", [&] { return hello.PadLeft(2); }, u"hello"},
        {"PadRight", [] { return String(u"7").PadRight(3, u'.'); }, u"7.."},
        {"Concat of two", [] { return String::Concat(u"a", u"b"); }, u"ab"},
        {"Concat of four", [] { return String::Concat(u"a", u"b", u"c", u"d"); }, u"abcd"},
        {"Concat of an array",
         [] {
             // The empty middle element adds nothing, so three elements give xy.
             return String::Concat(StringArray({u"x", u"", u"y"}));
         },
         u"xy"},
        {"Join",
         [] {
             return String::Join(u", ", StringArray({u"a", u"b", u"c"}));
         },
         u"a, b, c"},
        {"Join a range",
         [] {
             // The two numbers are start and count: from index 1, two elements give b+c, with no
             // separator before the first.
             return String::Join(u"+", StringArray({u"a", u"b", u"c"}), 1, 2);
         },
         u"b+c"},
        {"Join nothing", [] { return String::Join(u",", StringArray({u"a"}), 0, 0); }, u""},
        {"Join one", [] { return String::Join(u",", StringArray({u"only"})); }, u"only"},
        {"operators", [] { return u'<' + (String(u"a") + u"b") + u'>' + String(u"!"); }, u"<ab>!"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.build(), String(c.expected)) << c.label;
    }
}

TEST(StringBuild, AppendingBuildsANewBufferEachTime) {
    String text(u"a");
    // This copy still refers to the text before the appends. It must stay a, so += may not write
    // into the old buffer.
    String kept = text;
    text += String(u"b");
    text += u"c";
    // A null pointer appends nothing, which is why the result has six letters after seven steps.
    text += static_cast<const WCHAR*>(nullptr);
    text += u'd';
    text += "e";
    text += 'f';
    EXPECT_EQ(text, String(u"abcdef"));
    EXPECT_EQ(kept, String(u"a"));
}

TEST(StringBuild, ConcatOfNothingIsTheSharedEmptyString) {
    // Comparing buffers, not texts, shows that no new empty buffer is made.
    EXPECT_TRUE(String::Concat(String(), String()).SharesBufferWith(String()));
}

struct SplitCase {
    const WCHAR* text;
    // Largest number of pieces; the last piece takes the rest unsplit.
    INT maximum;
    std::initializer_list<const WCHAR*> pieces;
};

TEST(StringBuild, Split) {
    // With a maximum of 2, a,,b is cut once, into a and ,b. A maximum of 0 acts like 1 here and
    // returns the whole text. Neighbouring and trailing separators produce empty pieces, and an
    // empty text gives one empty piece.
    const SplitCase cases[] = {
        {u"a,,b", 2147483647, {u"a", u"", u"b"}},
        {u"a,,b", 2, {u"a", u",b"}},
        {u"a,,b", 1, {u"a,,b"}},
        {u"a,,b", 0, {u"a,,b"}},
        {u"a;b,c", 2147483647, {u"a", u"b", u"c"}},
        {u"", 2147483647, {u""}},
        {u"a,", 2147483647, {u"a", u""}},
    };
    // Either character separates on its own, so a;b,c gives three pieces.
    Array<WCHAR> separators = CharArray(u",;");
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(Utf8(c.text) + " max " + std::to_string(c.maximum));
        Array<String> pieces = String(c.text).Split(separators, c.maximum);
        // The counts must match before the loop below indexes pieces by the expected list.
        ASSERT_EQ(pieces.Length(), static_cast<INT>(c.pieces.size()));
        INT i = 0;
        for (const WCHAR* piece : c.pieces) {
            EXPECT_EQ(pieces[i++], String(piece));
        }
    }
    EXPECT_EQ(String(u"x,y").Split(separators).Length(), 2);
}

TEST(StringBuild, ChecksPositionsAndCounts) {
    String text(u"abc");
    Array<String> values = StringArray({u"a", u"b"});
    // A start equal to the length is allowed, so 4 is the first bad index for abc. A count must
    // fit what is left: from index 1 two characters remain, so a length of 3 fails. Join applies
    // the same rule to elements, where start 3 exceeds the two values.
    const RangeErrorCase cases[] = {
        {"SubString index", [&] { text.SubString(4); }, u"String::SubString", u"index"},
        {"SubString length past the end", [&] { text.SubString(1, 3); }, u"String::SubString",
         u"length"},
        {"SubString negative length", [&] { text.SubString(1, -1); }, u"String::SubString",
         u"length"},
        {"Insert index", [&] { text.Insert(4, u"x"); }, u"String::Insert", u"index"},
        {"Remove start", [&] { text.Remove(-1, 0); }, u"String::Remove", u"start"},
        {"Remove count", [&] { text.Remove(2, 2); }, u"String::Remove", u"count"},
        {"Join start", [&] { String::Join(u",", values, 3, 0); }, u"String::Join", u"start"},
        {"Join count", [&] { String::Join(u",", values, 1, 2); }, u"String::Join", u"count"},
        {"Join negative count", [&] { String::Join(u",", values, 0, -1); }, u"String::Join",
         u"count"},
    };
    for (const RangeErrorCase& c : cases) {
        EXPECT_TRUE(ThrowsOutOfRange(c.action, c.method, c.argument)) << c.label;
    }
}

} // namespace
