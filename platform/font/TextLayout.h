// Text as the drawing functions see it: characters decoded from UTF-16, "&" prefixes
// resolved, and lines broken to fit a width.
#pragma once

#include "platform/font/ScaledFace.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::font {

struct DisplayText {
    std::u32string characters;
    std::vector<std::size_t> marked; // characters a "&" prefix underlines, ascending
};

enum class Prefixes { Shown, Resolved };

// Surrogate pairs become one character and a lone surrogate U+FFFD. With Prefixes::Resolved
// "&&" becomes "&", "&x" becomes a marked x and a final lone "&" disappears.
DisplayText Decode(std::u16string_view text, Prefixes prefixes);

// The sum of the characters' advances: the width both measuring and drawing use.
int MeasureRun(ScaledFace& face, std::u32string_view text);

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
};

enum class Wrap { SingleLine, Lines, WordBreak };

// SingleLine: the whole text on one line (line breaks have no width). Lines: a line per
// CR, LF or CR LF. WordBreak: as Lines, and a line wider than maxWidth breaks after the
// spaces before the word that does not fit, or inside a word too long for a line of its own;
// spaces at the end of a broken line do not count.
std::vector<TextLine> BreakLines(ScaledFace& face, std::u32string_view text, Wrap wrap,
                                 int maxWidth);

} // namespace platform::font
