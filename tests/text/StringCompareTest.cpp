/*
 * Checks how strings are ordered, tested for equality and hashed. One table gives the expected
 * sign with and without case, and a loop puts it to the Compare overloads, the operators and
 * Equals, so these must agree with each other. Further tests cover ranges, boxed objects and hash
 * values.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;

namespace {

int Sign(int value) {
    // Reduces a result to -1, 0 or 1, because the table fixes just the sign: for -7 this is 0 - 1.
    return (value > 0) - (value < 0);
}

struct OrderCase {
    const WCHAR* a;
    const WCHAR* b;
    int ordinal;    // sign of the ordinal comparison
    int ignoreCase; // sign without case
};

TEST(StringCompare, OrdinalAndWithoutCase) {
    // Ordinal order goes by code unit, so abc is greater than ABC because a is 97 and A is 65. A
    // text that is a prefix of the other comes first.
    const OrderCase cases[] = {
        {u"abc", u"abc", 0, 0},  {u"abc", u"abd", -1, -1}, {u"abc", u"ABC", 1, 0},
        {u"ab", u"abc", -1, -1}, {u"", u"a", -1, -1},      {u"\u00E9", u"\u00C9", 1, 0},
        {u"\uFFFF", u"a", 1, 1}, // code units compare as unsigned numbers
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(Utf8(c.a) + " / " + Utf8(c.b));
        String a(c.a);
        String b(c.b);
        EXPECT_EQ(Sign(String::Compare(a, b)), c.ordinal);
        EXPECT_EQ(Sign(String::Compare(a, b, false)), c.ordinal);
        EXPECT_EQ(Sign(String::Compare(a, b, true)), c.ignoreCase);
        EXPECT_EQ(Sign(a.Compare(c.b)), c.ordinal);
        EXPECT_EQ(Sign(a.CompareNoCase(c.b)), c.ignoreCase);
        EXPECT_EQ(a == b, c.ordinal == 0);
        EXPECT_EQ(a != c.b, c.ordinal != 0);
        // The raw pointer stands on the left here and on the right in other lines, so different
        // operator overloads are used.
        EXPECT_EQ(c.a < b, c.ordinal < 0);
        EXPECT_EQ(a > b, c.ordinal > 0);
        EXPECT_EQ(a <= c.b, c.ordinal <= 0);
        EXPECT_EQ(c.a >= b, c.ordinal >= 0);
        EXPECT_EQ(String::Equals(a, b), c.ordinal == 0);
    }
}

TEST(StringCompare, RangesAreChecked) {
    String a(u"xxHELLOyy");
    String b(u"hello");
    EXPECT_EQ(String::Compare(a, 2, b, 0, 5, true), 0);
    EXPECT_NE(String::Compare(a, 2, b, 0, 5), 0);
    // Both starts equal the lengths, 9 and 5, which is allowed and compares two empty ranges.
    EXPECT_EQ(String::Compare(a, 9, b, 5, 0), 0);

    const WCHAR* method = u"String::Compare";
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, 10, b, 0, 0); }, method, u"indexA"));
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, -1, b, 0, 0); }, method, u"indexA"));
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, 0, b, 6, 0); }, method, u"indexB"));
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, 0, b, 0, -1); }, method, u"length"));
    // From index 5 the first text has 4 characters left, so 5 is refused rather than cut short.
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, 5, b, 0, 5); }, method, u"length"));
    EXPECT_TRUE(ThrowsOutOfRange([&] { String::Compare(a, 0, b, 1, 5); }, method, u"length"));
}

TEST(StringCompare, AgainstObjects) {
    String text(u"beta");
    // A null object sorts before a text, even an existing one is not needed to compare.
    EXPECT_EQ(text.CompareTo(nullptr), 1);
    EXPECT_LT(text.CompareTo(Box(u"gamma")), 0);
    EXPECT_EQ(text.CompareTo(Box(u"beta")), 0);
    // CompareTo throws for a boxed number, whereas Equals below just returns false.
    EXPECT_TRUE(ThrowsMessage([&] { text.CompareTo(Box(5)); }, u"Bad class cast"));

    EXPECT_TRUE(text.Equals(Box(u"beta")));
    EXPECT_FALSE(text.Equals(Box(u"Beta")));
    EXPECT_FALSE(text.Equals(Box(5)));
    EXPECT_FALSE(text.Equals(static_cast<IObject*>(nullptr)));
}

TEST(StringHash, MultipliesAndXorsOverTheWholeLength) {
    EXPECT_EQ(String().GetHashCode(), 5381);
    // Each step multiplies by 33 and then applies xor: 5381 * 33 is 177573, and xor with 97 gives
    // 177604.
    EXPECT_EQ(String(u"a").GetHashCode(), (5381 * 33) ^ 'a');
    // Embedded zeros take part, and the top bit is always clear.
    EXPECT_NE(String(u'\0', 1).GetHashCode(), String().GetHashCode());
    // Forty large code units overflow 32 bits, yet the result must not be negative.
    String long_(u'\uFFFF', 40);
    EXPECT_GE(long_.GetHashCode(), 0);
}

} // namespace
