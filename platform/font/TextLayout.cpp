/*
 * Turns UTF-16 text into whole characters and splits them into measured lines. Decode comes first,
 * since the line breaker and the measuring work on its characters, and its marks are indexes into
 * that same string. BreakLines cuts the text into paragraphs at line breaks and, for WordBreak,
 * passes each non-empty one on to be wrapped. Lines are index ranges and hold no text, so the
 * decoded string must outlive their use.
 */
#include "platform/font/TextLayout.h"

namespace platform::font {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character at text[i], advancing i past it.
char32_t NextCharacter(std::u16string_view text, std::size_t& i) {
    const char16_t unit = text[i++];
    if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
        const char16_t low = text[i++];
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
    // Only the lone unit has been consumed, so the unit after it is decoded on its own.
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        return kReplacement;
    }
    return unit;
}

bool IsLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// The end of the line starting at begin, and where the next one starts.
std::size_t ParagraphEnd(std::u32string_view text, std::size_t begin, std::size_t& next) {
    std::size_t end = begin;
    while (end < text.size() && !IsLineBreak(text[end])) {
        ++end;
    }
    next = end;
    if (next < text.size()) {
        // CR LF counts as one break, while LF CR counts as two.
        next += (text[next] == U'\r' && next + 1 < text.size() && text[next + 1] == U'\n') ? 2 : 1;
    }
    return end;
}

TextLine LineOf(ScaledFace& face, std::u32string_view text, std::size_t begin, std::size_t end) {
    // Only the recorded range shrinks; the caller resumes from its own line end, so the trimmed
    // spaces do not open the next line.
    while (end > begin && text[end - 1] == U' ') {
        --end;
    }
    return TextLine{begin, end, MeasureRun(face, text.substr(begin, end - begin))};
}

// Breaks text[begin, end) into lines no wider than maxWidth where words allow.
void WrapParagraph(ScaledFace& face, std::u32string_view text, std::size_t begin, std::size_t end,
                   int maxWidth, std::vector<TextLine>& lines) {
    std::size_t lineStart = begin;
    while (lineStart < end) {
        std::size_t wordStart = lineStart; // the last place the line may break
        int width = 0;
        std::size_t i = lineStart;
        for (; i < end; ++i) {
            const int advance = face.Advance(text[i]);
            // A space never forces a break, so spaces may run past maxWidth.
            if (text[i] != U' ') {
                if (i > lineStart && text[i - 1] == U' ') {
                    wordStart = i;
                }
                // The test on i keeps at least one character on each line, so the loop advances
                // even when maxWidth is 0.
                if (width + advance > maxWidth && i > lineStart) {
                    break;
                }
            }
            width += advance;
        }
        // With 10-pixel characters and maxWidth 40, "ab cd" overflows at d (i = 4) and breaks at
        // wordStart 3, giving "ab" and "cd". With no earlier word start, the break falls at i,
        // inside the word.
        const std::size_t lineEnd = i == end || wordStart == lineStart ? i : wordStart;
        lines.push_back(LineOf(face, text, lineStart, lineEnd));
        lineStart = lineEnd;
    }
}

} // namespace

DisplayText Decode(std::u16string_view text, Prefixes prefixes) {
    DisplayText display;
    display.characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (prefixes == Prefixes::Resolved && text[i] == u'&') {
            if (++i == text.size()) {
                break;
            }
            if (text[i] != u'&') {
                // The mark is the index the next character will get: "a&bc" marks 1.
                display.marked.push_back(display.characters.size());
            }
        }
        display.characters.push_back(NextCharacter(text, i));
    }
    return display;
}

int MeasureRun(ScaledFace& face, std::u32string_view text) {
    int width = 0;
    for (char32_t c : text) {
        width += face.Advance(c);
    }
    return width;
}

std::vector<TextLine> BreakLines(ScaledFace& face, std::u32string_view text, Wrap wrap,
                                 int maxWidth) {
    if (wrap == Wrap::SingleLine) {
        return {TextLine{0, text.size(), MeasureRun(face, text)}};
    }
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    // Runs once even for empty text, which gives one empty line. A final break adds none: "a\n" is
    // one line, "a\n\n" two.
    do {
        std::size_t next = 0;
        const std::size_t end = ParagraphEnd(text, begin, next);
        // An empty paragraph takes the other branch, because wrapping it would add no line and the
        // blank line would vanish.
        if (wrap == Wrap::WordBreak && begin < end) {
            WrapParagraph(face, text, begin, end, maxWidth, lines);
        } else {
            lines.push_back(
                TextLine{begin, end, MeasureRun(face, text.substr(begin, end - begin))});
        }
        begin = next;
    } while (begin < text.size());
    return lines;
}

} // namespace platform::font
