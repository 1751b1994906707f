/*
 * Backs pixel tests with a 32-bit bitmap selected into a memory DC. Tests draw through the DC, but
 * pixels are read and filled straight on the bitmap's surface, so the DC's clip and viewport do
 * not affect what a test sees.
 */
#include "Canvas.h"

#include "platform/gdi/Bitmap.h"

namespace gdi_test {

std::vector<std::string> Picture(const platform::gdi::Surface& surface, const Legend& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF colour = platform::gdi::ToColorRef(surface.Pixel(x, y));
            // The legend is asked first, so it can give white and black other letters too.
            const auto named = legend.find(colour);
            if (named != legend.end()) {
                row += named->second;
            } else if (colour == RGB(255, 255, 255)) {
                row += '.';
            } else if (colour == RGB(0, 0, 0)) {
                row += '#';
            } else {
                row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

Canvas::Canvas(int width, int height, COLORREF fill)
    : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmap(width, height, 1, 32, nullptr)),
      previous_(SelectObject(dc_, bitmap_)) {
    // The bitmap was created without initial bits; this gives each pixel a known colour.
    Fill(fill);
}

Canvas::~Canvas() {
    // Takes the bitmap out of the DC, so nothing holds it when it is deleted.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

platform::gdi::Surface& Canvas::Pixels() const {
    return platform::gdi::FromHandle<platform::gdi::Bitmap>(bitmap_)->Pixels();
}

COLORREF Canvas::At(int x, int y) const {
    return platform::gdi::ToColorRef(Pixels().Pixel(x, y));
}

void Canvas::Fill(COLORREF colour) {
    for (int y = 0; y < Pixels().Height(); ++y) {
        for (int x = 0; x < Pixels().Width(); ++x) {
            Pixels().SetPixel(x, y, platform::gdi::ToPixel(colour));
        }
    }
}

} // namespace gdi_test
