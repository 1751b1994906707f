// A font object: the LOGFONTW it was made from and the scaled face that draws it.
#pragma once

#include "platform/font/FontTypes.h"
#include "platform/font/ScaledFace.h"
#include "platform/font/StockFont.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObject.h"

#include <memory>

namespace platform::font {

class Font : public gdi::GdiObject {
public:
    static constexpr gdi::ObjectKind kKind = gdi::ObjectKind::Font;

    // Nothing when no installed font can be opened.
    static std::unique_ptr<Font> Create(const LOGFONTW& description);

    const LOGFONTW& Description() const { return description_; }
    ScaledFace& Face() const { return *face_; }
    bool Underlined() const { return description_.lfUnderline != 0; }
    bool StruckOut() const { return description_.lfStrikeOut != 0; }

    int Describe(int bufferSize, void* buffer) const override;

private:
    Font(const LOGFONTW& description, std::shared_ptr<ScaledFace> face);

    LOGFONTW description_;
    std::shared_ptr<ScaledFace> face_;
};

// The font selected into a DC, or the stock system font when none is; nullptr only when
// no font can be made at all.
Font* SelectedFont(const gdi::DeviceContext& dc);

} // namespace platform::font
