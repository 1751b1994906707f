// The picture behind a skinned dialog: a child window of its own class, "BG Picture", that
// tiles its bitmap from its top-left corner. It owns the bitmap.
#pragma once

#include "shell/window/WindowHost.h"

namespace shell {

class BackgroundPicture : public WindowHost {
public:
    BackgroundPicture() = default;
    ~BackgroundPicture() override;

    // Takes over the bitmap, deleting the one held before; null shows nothing.
    void SetBitmap(HBITMAP bitmap);
    HBITMAP Bitmap() const { return bitmap_; }
    SIZE BitmapSize() const;

    // Creates the window, visible, as a child of the dialog at (0, 0) with the given size.
    bool Create(HWND dialog, SIZE size);

    // Copies the tiled picture into destination from the picture's point (left, top) on,
    // wrapping at its edges, over width x height pixels.
    void CopyTiled(HDC destination, int left, int top, int width, int height) const;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Paint();

    HBITMAP bitmap_ = nullptr;
};

} // namespace shell
