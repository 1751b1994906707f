// The stock objects, and the hook through which the font area supplies the stock font:
// the drawing core knows nothing about glyphs.
#pragma once

#include "platform/gdi/GdiObject.h"

#include <memory>

namespace platform::gdi {

// Makes the font of a stock index (SYSTEM_FONT); nullptr when it cannot.
using StockFontFactory = std::unique_ptr<GdiObject> (*)(int stockIndex);

// The font area installs its factory once, before the first GetStockObject(SYSTEM_FONT)
// (a static initialiser beside its DrawTextW does it). The font made is kept as stock.
void SetStockFontFactory(StockFontFactory factory);

// The stock object of an index (GetStockObject), nullptr for an unknown index.
HGDIOBJ StockObject(int index);

// Whether the handle is one of the stock objects StockObject hands out (pens, brushes, fonts;
// not the default bitmap), without taking any lock.
bool IsStockObject(HGDIOBJ handle);

// The one-pixel black-and-white bitmap a new memory DC holds until it gets one of its own.
HGDIOBJ DefaultMemoryBitmap();

} // namespace platform::gdi
