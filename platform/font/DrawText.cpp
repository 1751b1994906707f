/*
 * DrawTextW decodes the text, breaks it into lines with the selected font's face, and then either
 * measures the lines or paints them from top to bottom. The format flags steer each stage:
 * prefixes, wrapping, placement and clipping. The lines are positions in the decoded characters,
 * so both breaking and painting must work on that same decoded text.
 */
#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/font/TextLayout.h"
#include "platform/font/TextPainter.h"
#include "platform/kernel/LastError.h"

#include <algorithm>

namespace {

using platform::font::TextLine;

// A negative count means that the text ends at its zero; otherwise exactly count units are taken.
std::u16string_view TextOf(LPCWSTR text, int count) {
    return count < 0 ? std::u16string_view(text) : std::u16string_view(text, count);
}

platform::font::Wrap WrapOf(UINT format) {
    // Tested first, so DT_SINGLELINE wins over DT_WORDBREAK.
    if (format & DT_SINGLELINE) {
        return platform::font::Wrap::SingleLine;
    }
    return (format & DT_WORDBREAK) ? platform::font::Wrap::WordBreak : platform::font::Wrap::Lines;
}

// Where the first line's cell starts: vertical placement applies to single lines only.
int FirstLineTop(const RECT& rect, UINT format, int lineHeight) {
    if (!(format & DT_SINGLELINE)) {
        return rect.top;
    }
    if (format & DT_VCENTER) {
        // A 20 high line between 10 and 50 starts at 10 + (40 - 20) / 2 = 20. A line taller than
        // the rectangle starts above its top.
        return rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    }
    if (format & DT_BOTTOM) {
        return rect.bottom - lineHeight;
    }
    return rect.top;
}

// Applied to each line with its own width; DT_CENTER wins over DT_RIGHT.
int LineLeft(const RECT& rect, UINT format, int width) {
    if (format & DT_CENTER) {
        return rect.left + (rect.right - rect.left - width) / 2;
    }
    if (format & DT_RIGHT) {
        return rect.right - width;
    }
    return rect.left;
}

// Keeps the top left corner and moves the other two edges: widths 30 and 55 with a line height of
// 12 give 55 across and 24 down.
int CalculateRect(const std::vector<TextLine>& lines, int lineHeight, RECT& rect) {
    int widest = 0;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    const int height = static_cast<int>(lines.size()) * lineHeight;
    rect.right = rect.left + widest;
    rect.bottom = rect.top + height;
    return height;
}

} // namespace

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    platform::gdi::DeviceContext* context = platform::gdi::FromHandle(dc);
    if (context == nullptr || text == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    platform::font::Font* font = platform::font::SelectedFont(*context);
    if (font == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    platform::font::ScaledFace& face = font->Face();
    const platform::font::DisplayText display = platform::font::Decode(
        TextOf(text, count), (format & DT_NOPREFIX) ? platform::font::Prefixes::Shown
                                                    : platform::font::Prefixes::Resolved);
    // Wraps at the width the caller passed in, so it has to come before CalculateRect changes
    // rect.
    const std::vector<TextLine> lines = platform::font::BreakLines(
        face, display.characters, WrapOf(format), rect->right - rect->left);
    const int lineHeight = face.Height();
    // Measuring only: nothing is painted, and the placement flags have no effect on the result.
    if (format & DT_CALCRECT) {
        return CalculateRect(lines, lineHeight, *rect);
    }
    const int top = FirstLineTop(*rect, format, lineHeight);
    platform::font::TextPainter painter(
        *context, *font, (format & DT_NOCLIP) ? std::nullopt : std::optional<RECT>(*rect));
    int y = top;
    for (const TextLine& line : lines) {
        painter.DrawLine(display.characters, line.begin, line.end,
                         LineLeft(*rect, format, line.width), y, display.marked);
        y += lineHeight;
    }
    // Measured from the top of the rectangle, not of the text: in the centred example above y ends
    // at 40 and the result is 30.
    return y - rect->top;
}
