/*
 * Tiles a bitmap over a child window and also lends the same tiling to callers that draw
 * elsewhere. SetBitmap stores the bitmap and marks an existing window for repainting, and WM_PAINT
 * then reaches CopyTiled through Paint. A caller may pass its own device context to CopyTiled to
 * get the piece of picture at any offset. Both routes count from the picture's top-left corner, so
 * their pixels line up.
 */
#include "shell/dialogs/BackgroundPicture.h"

#include <algorithm>

namespace shell {

namespace {

// The first tile's offset into the picture for a point `position` pixels from its origin.
int Wrapped(int position, int size) {
    // The remainder takes the sign of position: -5 with size 100 gives -5, which becomes 95.
    int offset = position % size;
    return offset < 0 ? offset + size : offset;
}

} // namespace

BackgroundPicture::~BackgroundPicture() {
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
}

void BackgroundPicture::SetBitmap(HBITMAP bitmap) {
    if (bitmap_ != nullptr && bitmap_ != bitmap) {
        DeleteObject(bitmap_);
    }
    bitmap_ = bitmap;
    if (Window() != nullptr) {
        InvalidateRect(Window(), nullptr, FALSE);
    }
}

SIZE BackgroundPicture::BitmapSize() const {
    BITMAP description{};
    if (bitmap_ == nullptr || GetObjectW(bitmap_, sizeof description, &description) == 0) {
        return SIZE{0, 0};
    }
    return SIZE{description.bmWidth, description.bmHeight};
}

bool BackgroundPicture::Create(HWND dialog, SIZE size) {
    RECT rect{0, 0, size.cx, size.cy};
    return CreateHostWindow(dialog, rect, WS_CHILD | WS_VISIBLE, 0, 0, u"BG Picture") != nullptr;
}

void BackgroundPicture::CopyTiled(HDC destination, int left, int top, int width, int height) const {
    SIZE tile = BitmapSize();
    // No bitmap means a size of 0, which would divide by zero in Wrapped; destination is left
    // untouched.
    if (tile.cx <= 0 || tile.cy <= 0) {
        return;
    }
    HDC source = CreateCompatibleDC(destination);
    HGDIOBJ previous = SelectObject(source, bitmap_);
    for (int y = 0; y < height;) {
        int sourceY = Wrapped(top + y, tile.cy);
        int rows = std::min(tile.cy - sourceY, height - y);
        // Each step stops at the tile's edge or the area's end. With a 100-pixel tile, left 70 and
        // width 150, the columns copied are 30, 100 and 20.
        for (int x = 0; x < width;) {
            int sourceX = Wrapped(left + x, tile.cx);
            int columns = std::min(tile.cx - sourceX, width - x);
            BitBlt(destination, x, y, columns, rows, source, sourceX, sourceY, SRCCOPY);
            x += columns;
        }
        y += rows;
    }
    SelectObject(source, previous);
    DeleteDC(source);
}

bool BackgroundPicture::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase without drawing, so the background does not flash before the tiles
        // cover it.
        result = 1;
        return true;
    case WM_PAINT:
        Paint();
        result = 0;
        return true;
    default:
        return false;
    }
}

void BackgroundPicture::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Window(), &paint);
    RECT client{};
    GetClientRect(Window(), &client);
    CopyTiled(dc, 0, 0, client.right, client.bottom);
    EndPaint(Window(), &paint);
}

} // namespace shell
