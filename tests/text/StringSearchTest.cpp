/*
 * Checks searching in a String, forwards, backwards and at its ends. One table holds deferred
 * searches with the index they must return, -1 meaning not found, and another holds calls whose
 * start or count must be refused. Forward searches take the start as the first index looked at,
 * while backward searches take it as the end, so the two directions have different limits. The
 * last test covers prefixes and suffixes.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::ThrowsOutOfRange;

namespace {

struct SearchCase {
    const char* label;
    // Runs when the loop calls it, so a failure is reported with its label.
    std::function<INT()> search;
    INT expected;
};

TEST(StringSearch, FindsPositions) {
    String abca(u"abca");
    // The word one stands at 0 and 8 in these 11 characters, and the vowels are at 0, 2, 6, 8 and
    // 10.
    String text(u"one two one");
    Array<WCHAR> vowels = CharArray(u"aeiou");
    // A match must lie wholly inside the range: one at 8 is found with count 3 but not with 2.
    // Backwards, the range covers the count characters before start, and start itself is left out.
    // With 10, the match at 8 would end at 11, so the result is 0; with 10 and 9 the range is 1 to
    // 9, so nothing is found. An empty text is found at start in both directions, but an empty set
    // matches nothing.
    const SearchCase cases[] = {
        {"IndexOf char", [&] { return abca.IndexOf(u'a'); }, 0},
        {"IndexOf char from start", [&] { return abca.IndexOf(u'a', 1); }, 3},
        {"IndexOf char at the end", [&] { return abca.IndexOf(u'a', 4); }, -1},
        {"IndexOf char in a range", [&] { return abca.IndexOf(u'a', 1, 2); }, -1},
        {"IndexOf text", [&] { return text.IndexOf(String(u"one")); }, 0},
        {"IndexOf text from start", [&] { return text.IndexOf(String(u"one"), 1); }, 8},
        {"IndexOf text must fit the range", [&] { return text.IndexOf(String(u"one"), 8, 2); }, -1},
        {"IndexOf text fitting exactly", [&] { return text.IndexOf(String(u"one"), 8, 3); }, 8},
        {"IndexOf empty text", [&] { return text.IndexOf(String(), 4); }, 4},
        {"IndexOf longer text", [&] { return abca.IndexOf(String(u"abcab")); }, -1},
        {"IndexOfAny", [&] { return text.IndexOfAny(vowels); }, 0},
        {"IndexOfAny from start", [&] { return text.IndexOfAny(vowels, 3); }, 6},
        {"IndexOfAny in a range", [&] { return text.IndexOfAny(vowels, 3, 3); }, -1},
        {"IndexOfAny empty set", [&] { return text.IndexOfAny(Array<WCHAR>()); }, -1},
        {"LastIndexOf char", [&] { return abca.LastIndexOf(u'a'); }, 3},
        {"LastIndexOf char of abc", [] { return String(u"abc").LastIndexOf(u'a'); }, 0},
        {"LastIndexOf char before 1", [&] { return abca.LastIndexOf(u'a', 1); }, 0},
        {"LastIndexOf char before 0", [&] { return abca.LastIndexOf(u'a', 0); }, -1},
        {"LastIndexOf char in a range", [&] { return abca.LastIndexOf(u'a', 3, 2); }, -1},
        {"LastIndexOf text", [&] { return text.LastIndexOf(String(u"one")); }, 8},
        {"LastIndexOf text ending at start", [&] { return text.LastIndexOf(String(u"one"), 10); },
         0},
        {"LastIndexOf text within count", [&] { return text.LastIndexOf(String(u"one"), 11, 3); },
         8},
        {"LastIndexOf text not within count",
         [&] { return text.LastIndexOf(String(u"one"), 10, 9); }, -1},
        {"LastIndexOf empty text", [&] { return text.LastIndexOf(String(), 5); }, 5},
        {"LastIndexOf longer than start", [&] { return text.LastIndexOf(String(u"one"), 2); }, -1},
        {"LastIndexOfAny", [&] { return text.LastIndexOfAny(vowels); }, 10},
        {"LastIndexOfAny before start", [&] { return text.LastIndexOfAny(vowels, 8); }, 6},
        {"LastIndexOfAny in a range", [&] { return text.LastIndexOfAny(vowels, 6, 2); }, -1},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(c.search(), c.expected) << c.label;
    }
}

TEST(StringSearch, ChecksStartAndCount) {
    // With three characters, 3 is the largest start allowed in either direction.
    String text(u"abc");
    Array<WCHAR> set = CharArray(u"b");
    // Forwards, the count may not exceed what follows the start: from 1 there are 2 characters, so
    // 3 fails. Backwards, it may not exceed the start itself, because that many characters lie
    // before it: start 2 with count 3 fails. Negative counts are refused in both directions, and
    // the error names the method called.
    const RangeErrorCase cases[] = {
        {"IndexOf start", [&] { text.IndexOf(u'a', 4); }, u"String::IndexOf", u"start"},
        {"IndexOf negative start", [&] { text.IndexOf(u'a', -1, 0); }, u"String::IndexOf",
         u"start"},
        {"IndexOf count", [&] { text.IndexOf(u'a', 1, 3); }, u"String::IndexOf", u"count"},
        {"IndexOf negative count", [&] { text.IndexOf(u'a', 0, -1); }, u"String::IndexOf",
         u"count"},
        {"IndexOf text start", [&] { text.IndexOf(String(u"a"), 4); }, u"String::IndexOf",
         u"start"},
        {"IndexOf text count", [&] { text.IndexOf(String(u"a"), 0, 4); }, u"String::IndexOf",
         u"count"},
        {"IndexOfAny start", [&] { text.IndexOfAny(set, 5); }, u"String::IndexOfAny", u"start"},
        {"IndexOfAny count", [&] { text.IndexOfAny(set, 2, 2); }, u"String::IndexOfAny", u"count"},
        {"LastIndexOf start", [&] { text.LastIndexOf(u'a', 4); }, u"String::LastIndexOf", u"start"},
        {"LastIndexOf count beyond start", [&] { text.LastIndexOf(u'a', 2, 3); },
         u"String::LastIndexOf", u"count"},
        {"LastIndexOf negative count", [&] { text.LastIndexOf(u'a', 2, -1); },
         u"String::LastIndexOf", u"count"},
        {"LastIndexOf text start", [&] { text.LastIndexOf(String(u"a"), -1); },
         u"String::LastIndexOf", u"start"},
        {"LastIndexOfAny start", [&] { text.LastIndexOfAny(set, 4); }, u"String::LastIndexOfAny",
         u"start"},
        {"LastIndexOfAny count", [&] { text.LastIndexOfAny(set, 1, 2); }, u"String::LastIndexOfAny",
         u"count"},
    };
    for (const RangeErrorCase& c : cases) {
        EXPECT_TRUE(ThrowsOutOfRange(c.action, c.method, c.argument)) << c.label;
    }
}

TEST(StringSearch, PrefixAndSuffix) {
    String text(u"Pacelot_040C.dll");
    EXPECT_TRUE(text.StartsWith(u"Pacelot"));
    // An empty text counts as both a prefix and a suffix.
    EXPECT_TRUE(text.StartsWith(String()));
    // Case matters for prefixes, and likewise for suffixes below.
    EXPECT_FALSE(text.StartsWith(u"pacelot"));
    EXPECT_TRUE(text.EndsWith(u".dll"));
    EXPECT_TRUE(text.EndsWith(String()));
    EXPECT_FALSE(text.EndsWith(u".DLL"));
    // The suffix has 4 characters and the text 3, so the answer must be false without an error.
    EXPECT_FALSE(String(u"dll").EndsWith(u".dll"));
}

} // namespace
