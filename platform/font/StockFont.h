// The stock system font, which the drawing core obtains through its stock font hook.
#pragma once

#include "platform/font/FontTypes.h"
#include "platform/gdi/StockObjects.h"

namespace platform::font {

// The description of the stock SYSTEM_FONT: the default sans, 12 pixels to the em.
LOGFONTW SystemFontDescription();

std::unique_ptr<gdi::GdiObject> MakeStockFont(int stockIndex);

// A font of the desktop's own (status bar, menus, soft keys), made on first use: a stock
// object, which lives until exit and which no program is counted as leaking.
HFONT CreateDesktopFont(const LOGFONTW& description);

// Installed by every part of the font area that draws or measures, so that whichever of
// them the program links, GetStockObject(SYSTEM_FONT) finds its font.
inline const bool kStockFontInstalled = (gdi::SetStockFontFactory(MakeStockFont), true);

} // namespace platform::font
