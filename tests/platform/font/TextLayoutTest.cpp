/*
 * Checks how text with ampersand prefixes is decoded into characters and marks, and how characters
 * are broken into lines. The line tests take their widths by measuring with the same face that
 * does the breaking, so they need no pixel widths of their own.
 */
#include "platform/font/TextLayout.h"
#include "platform/font/FaceCache.h"

#include <gtest/gtest.h>

namespace platform::font {
namespace {

TEST(Decode, PrefixesAndSurrogates) {
    struct Case {
        std::u16string text;
        Prefixes prefixes;
        std::u32string characters;
        std::vector<std::size_t> marked;
    };
    // Marks index the decoded characters, not the input: "&&&x" gives "&x" with the mark at 1, on
    // the x. A surrogate pair counts as one character, and a lone half becomes U+FFFD.
    const Case cases[] = {
        {u"&File", Prefixes::Resolved, U"File", {0}},
        {u"Save &as", Prefixes::Resolved, U"Save as", {5}},
        {u"a&&b", Prefixes::Resolved, U"a&b", {}},
        {u"end&", Prefixes::Resolved, U"end", {}},
        {u"&&&x", Prefixes::Resolved, U"&x", {1}},
        {u"&File", Prefixes::Shown, U"&File", {}},
        {u"\U0001F600!", Prefixes::Shown, U"\U0001F600!", {}},
        {u"&\U0001F600", Prefixes::Resolved, U"\U0001F600", {0}},
        {std::u16string{u'a', char16_t(0xD800), u'b'}, Prefixes::Shown, U"a\uFFFDb", {}},
        {std::u16string{char16_t(0xDC00)}, Prefixes::Shown, U"\uFFFD", {}},
    };
    for (const Case& c : cases) {
        const DisplayText display = Decode(c.text, c.prefixes);
        EXPECT_EQ(display.characters, c.characters);
        EXPECT_EQ(display.marked, c.marked);
    }
}

class BreakLinesTest : public testing::Test {
protected:
    std::shared_ptr<ScaledFace> face_ =
        FaceFor({"DejaVu Sans", Weight::Regular, Slant::Upright, {SizeRequest::Measure::Em, 12}});

    std::vector<std::u32string> Break(std::u32string_view text, Wrap wrap, int width) {
        std::vector<std::u32string> texts;
        for (const TextLine& line : BreakLines(*face_, text, wrap, width)) {
            texts.emplace_back(text.substr(line.begin, line.end - line.begin));
            // The stored width has to be that of exactly the range from begin up to end, without
            // the break characters left out of it.
            EXPECT_EQ(line.width, MeasureRun(*face_, texts.back()));
        }
        return texts;
    }
    int Width(std::u32string_view text) { return MeasureRun(*face_, text); }
};

TEST_F(BreakLinesTest, LineBreaksAndWordBreaks) {
    using Lines = std::vector<std::u32string>;
    // A carriage return with its line feed is one break, so four lines come out, not five. The
    // width of 0 plays no part without WordBreak.
    EXPECT_EQ(Break(U"a\nb\r\nc\rd", Wrap::Lines, 0), (Lines{U"a", U"b", U"c", U"d"}));
    EXPECT_EQ(Break(U"a\n\nb", Wrap::Lines, 0), (Lines{U"a", U"", U"b"}));
    EXPECT_EQ(Break(U"a\nb", Wrap::SingleLine, 0), (Lines{U"a\nb"}));
    EXPECT_EQ(Break(U"one two three", Wrap::Lines, 1), (Lines{U"one two three"}));

    const int oneTwo = Width(U"one two");
    EXPECT_EQ(Break(U"one two three", Wrap::WordBreak, oneTwo), (Lines{U"one two", U"three"}));
    // The space before the broken word does not count, so "one two" still fits exactly.
    EXPECT_EQ(Break(U"one two   three", Wrap::WordBreak, oneTwo), (Lines{U"one two", U"three"}));
    // One unit less than "one two" needs, so the second word moves down.
    EXPECT_EQ(Break(U"one two three", Wrap::WordBreak, oneTwo - 1),
              (Lines{U"one", U"two", U"three"}));
    EXPECT_EQ(Break(U"one two\nthree", Wrap::WordBreak, 1000), (Lines{U"one two", U"three"}));
}

TEST_F(BreakLinesTest, WordTooLongForALineBreaksInside) {
    const std::u32string word = U"Chronometer";
    const int width = Width(U"Chrono");
    const std::vector<std::u32string> lines = Break(word, Wrap::WordBreak, width);
    ASSERT_GT(lines.size(), 1u);
    std::u32string joined;
    // Where the word breaks is left open, but each piece must fit and the pieces joined must lose
    // or repeat nothing.
    for (const std::u32string& line : lines) {
        EXPECT_LE(Width(line), width);
        joined += line;
    }
    EXPECT_EQ(joined, word);
    // A width of nothing still moves forward: one character a line.
    EXPECT_EQ(Break(U"abc", Wrap::WordBreak, 0).size(), 3u);
}

} // namespace
} // namespace platform::font
