/*
 * Draws and measures single runs of text on a DC. Each call resolves the handle to a context and
 * its selected font, then decodes the UTF-16 text before using it. TextOutW goes through
 * ExtTextOutW, which hands the characters to a TextPainter; GetTextExtentPoint32W only sums
 * advances. Failures set the last error and return FALSE.
 */
#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/font/TextLayout.h"
#include "platform/font/TextPainter.h"
#include "platform/kernel/LastError.h"

#include <limits>

namespace {

// Takes the result of FromHandle unchecked: a null context is reported here, so callers need test
// only the returned font.
platform::font::Font* FontOf(platform::gdi::DeviceContext* context) {
    if (context == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    platform::font::Font* font = platform::font::SelectedFont(*context);
    if (font == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return font;
}

} // namespace

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* spacing) {
    platform::gdi::DeviceContext* context = platform::gdi::FromHandle(dc);
    platform::font::Font* font = FontOf(context);
    if (font == nullptr) {
        return FALSE;
    }
    // A null text is accepted when count is 0, which lets a call fill the rectangle alone.
    if ((text == nullptr && count > 0) || count > std::numeric_limits<int>::max()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // This comes before the check for an empty text, so the fill happens without any characters,
    // and whatever the background mode.
    if (rect != nullptr && (options & ETO_OPAQUE)) {
        context->FillOpaque(*rect, context->BackgroundColour());
    }
    if (count == 0) {
        return TRUE;
    }
    // Ampersands are drawn as they stand; no prefix is resolved here.
    const platform::font::DisplayText display =
        platform::font::Decode(std::u16string_view(text, count), platform::font::Prefixes::Shown);
    // The spacing array has one entry per UTF-16 unit; it fits one entry per character only
    // when the text has no surrogate pairs, otherwise the font's advances are used.
    std::span<const int> advances;
    if (spacing != nullptr && display.characters.size() == count) {
        advances = std::span<const int>(spacing, count);
    }
    // A rectangle passed without ETO_CLIPPED does not limit the text.
    const std::optional<RECT> clip =
        (rect != nullptr && (options & ETO_CLIPPED)) ? std::optional<RECT>(*rect) : std::nullopt;
    platform::font::TextPainter painter(*context, *font, clip);
    painter.DrawLine(display.characters, 0, display.characters.size(), x, y, {}, advances);
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    // Checked before the cast, which would turn -1 into 4294967295.
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOutW(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    platform::font::Font* font = FontOf(platform::gdi::FromHandle(dc));
    if (font == nullptr) {
        return FALSE;
    }
    if (size == nullptr || count < 0 || (text == nullptr && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const platform::font::DisplayText display =
        platform::font::Decode(std::u16string_view(text, static_cast<std::size_t>(count)),
                               platform::font::Prefixes::Shown);
    // The same advances DrawLine uses when no spacing is given, so the measured width matches the
    // drawn one.
    size->cx = platform::font::MeasureRun(font->Face(), display.characters);
    // The cell height does not depend on the text: an empty string has width 0 but full height.
    size->cy = font->Face().Height();
    return TRUE;
}
