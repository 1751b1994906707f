// A memory DC on a small colour bitmap for pixel tests, and a way to read its pixels as
// text rows: '.' white, '#' black, letters from a legend, '?' anything else.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"

#include <map>
#include <string>
#include <vector>

namespace gdi_test {

using Legend = std::map<COLORREF, char>;

std::vector<std::string> Picture(const platform::gdi::Surface& surface, const Legend& legend = {});

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    platform::gdi::Surface& Pixels() const;
    COLORREF At(int x, int y) const;
    void Fill(COLORREF colour);
    std::vector<std::string> Rows(const Legend& legend = {}) const {
        return Picture(Pixels(), legend);
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

} // namespace gdi_test
