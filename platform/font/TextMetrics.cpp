/*
 * Fills a TEXTMETRICW from two sources: the measured line metrics of the selected font's face, and
 * the LOGFONTW the font was made from, which supplies weight, style flags, family and character
 * set.
 */
#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/kernel/LastError.h"

BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
    platform::gdi::DeviceContext* context = platform::gdi::FromHandle(dc);
    if (context == nullptr || metrics == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const platform::font::Font* font = platform::font::SelectedFont(*context);
    if (font == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const platform::font::LineMetrics& line = font->Face().Metrics();
    const LOGFONTW& description = font->Description();
    *metrics = TEXTMETRICW{};
    // Fields not assigned below, such as tmExternalLeading and tmOverhang, stay zero.
    metrics->tmHeight = line.ascent + line.descent;
    metrics->tmAscent = line.ascent;
    metrics->tmDescent = line.descent;
    // The part of the cell beyond the em: a 15-pixel cell with a 12-pixel em gives 3.
    metrics->tmInternalLeading = metrics->tmHeight - line.emPixels;
    metrics->tmAveCharWidth = line.averageWidth;
    metrics->tmMaxCharWidth = line.maxWidth;
    metrics->tmWeight = description.lfWeight == FW_DONTCARE ? FW_NORMAL : description.lfWeight;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = u' ';
    metrics->tmLastChar = u'\xFFFC';
    metrics->tmDefaultChar = u'?';
    metrics->tmBreakChar = u' ';
    metrics->tmItalic = description.lfItalic != 0;
    metrics->tmUnderlined = description.lfUnderline != 0;
    metrics->tmStruckOut = description.lfStrikeOut != 0;
    // In Win32 a set TMPF_FIXED_PITCH bit means variable pitch, despite its name. The mask keeps
    // the family bits and drops the requested pitch.
    metrics->tmPitchAndFamily =
        TMPF_FIXED_PITCH | TMPF_TRUETYPE | (description.lfPitchAndFamily & 0xF0);
    metrics->tmCharSet = description.lfCharSet;
    return TRUE;
}
