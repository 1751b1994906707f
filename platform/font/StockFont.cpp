#include "platform/font/StockFont.h"

#include "platform/font/Font.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace platform::font {

LOGFONTW SystemFontDescription() {
    LOGFONTW description{};
    description.lfHeight = -12;
    description.lfWeight = FW_NORMAL;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    constexpr std::u16string_view kFace = u"System";
    std::ranges::copy(kFace, description.lfFaceName);
    return description;
}

std::unique_ptr<gdi::GdiObject> MakeStockFont(int stockIndex) {
    if (stockIndex != SYSTEM_FONT) {
        return nullptr;
    }
    return Font::Create(SystemFontDescription());
}

} // namespace platform::font
