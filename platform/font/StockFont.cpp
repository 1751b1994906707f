/*
 * Supplies stock fonts by two routes: a factory that answers only for SYSTEM_FONT, and a function
 * that creates a font from a description and then marks it as stock.
 */
#include "platform/font/StockFont.h"

#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

#include <algorithm>

namespace platform::font {

LOGFONTW SystemFontDescription() {
    LOGFONTW description{};
    description.lfHeight = -12;
    description.lfWeight = FW_NORMAL;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    constexpr std::u16string_view kFace = u"System";
    // The copy brings no terminator; the zeroed description already holds one after the six
    // letters.
    std::ranges::copy(kFace, description.lfFaceName);
    return description;
}

std::unique_ptr<gdi::GdiObject> MakeStockFont(int stockIndex) {
    if (stockIndex != SYSTEM_FONT) {
        return nullptr;
    }
    return Font::Create(SystemFontDescription());
}

HFONT CreateDesktopFont(const LOGFONTW& description) {
    HFONT font = CreateFontIndirectW(&description);
    gdi::MakeStock(gdi::ToObjectHandle(font));
    return font;
}

} // namespace platform::font
