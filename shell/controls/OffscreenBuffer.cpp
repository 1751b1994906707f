/*
 * Keeps one memory DC and its bitmap between paints, which Prepare replaces only when the size
 * asked for no longer fits and CopyTo copies to the target.
 */
#include "shell/controls/OffscreenBuffer.h"

namespace shell::controls {

OffscreenBuffer::~OffscreenBuffer() {
    Release();
}

HDC OffscreenBuffer::Prepare(HDC like, int width, int height) {
    // Both sides must fit: a 100 x 50 buffer serves 80 x 40 but is replaced for 80 x 60. A reused
    // buffer keeps its old pixels and its own width_, which Row steps by.
    if (dc_ != nullptr && width <= width_ && height <= height_) {
        return dc_;
    }
    Release();
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top, as Row expects.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(like);
    bitmap_ = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    if (dc_ == nullptr || bitmap_ == nullptr || bits_ == nullptr) {
        Release();
        return nullptr;
    }
    previous_ = SelectObject(dc_, bitmap_);
    width_ = width;
    height_ = height;
    return dc_;
}

void OffscreenBuffer::CopyTo(HDC target, const RECT& part) const {
    if (dc_ != nullptr) {
        BitBlt(target, part.left, part.top, part.right - part.left, part.bottom - part.top, dc_,
               part.left, part.top, SRCCOPY);
    }
}

void OffscreenBuffer::Release() {
    if (dc_ != nullptr && previous_ != nullptr) {
        // The bitmap must leave the DC before it can be deleted.
        SelectObject(dc_, previous_);
    }
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
    if (dc_ != nullptr) {
        DeleteDC(dc_);
    }
    dc_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
}

} // namespace shell::controls
