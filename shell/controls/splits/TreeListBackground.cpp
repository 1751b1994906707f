#include "shell/controls/splits/TreeListCtrl.h"

namespace shell {

namespace {

// A memory device context with a bitmap of its own selected, compatible with a paint DC.
class OffScreen {
public:
    OffScreen(HDC like, int width, int height, UINT bitsPerPixel = 0)
        : dc_(CreateCompatibleDC(like)),
          bitmap_(bitsPerPixel == 1 ? CreateBitmap(width, height, 1, 1, nullptr)
                                    : CreateCompatibleBitmap(like, width, height)),
          previous_(SelectObject(dc_, bitmap_)) {}
    ~OffScreen() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// Leaves pattern out and takes destination AND NOT source.
constexpr DWORD kDestinationAndNotSource = 0x00220326;

} // namespace

void CTreeListCtrl::SetBackground(HBITMAP picture) {
    if (picture_ != nullptr && picture_ != picture) {
        DeleteObject(picture_);
    }
    picture_ = picture;
    pictureSize_ = SIZE{};
    BITMAP description{};
    if (picture_ != nullptr && GetObjectW(picture_, sizeof(description), &description) != 0) {
        pictureSize_ = SIZE{description.bmWidth, description.bmHeight};
    }
    if (Tree() != nullptr) {
        InvalidateRect(Tree(), nullptr, FALSE);
    }
}

// The tree always paints into an off-screen image first, so that its rows never flicker;
// with a picture, the picture shows through the image's white pixels.
void CTreeListCtrl::PaintTree(HDC given) {
    PAINTSTRUCT paint{};
    HDC target = given != nullptr ? given : BeginPaint(Tree(), &paint);
    RECT client{};
    GetClientRect(Tree(), &client);
    if (given != nullptr) {
        paint.rcPaint = client;
    }
    if (client.right > 0 && client.bottom > 0) {
        OffScreen image(target, client.right, client.bottom);
        tree_.CallDefault(WM_PAINT, reinterpret_cast<WPARAM>(image.Dc()), 0);
        SetViewportOrgEx(image.Dc(), 0, 0, nullptr);
        if (picture_ != nullptr) {
            CombineWithPicture(image.Dc(), client.right, client.bottom);
        }
        const RECT& area = paint.rcPaint;
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
               image.Dc(), area.left, area.top, SRCCOPY);
    }
    if (given == nullptr) {
        EndPaint(Tree(), &paint);
    }
}

// Where the tree's image is white the backdrop (white with the picture in the bottom-right
// corner) shows; elsewhere the tree's pixels stay.
void CTreeListCtrl::CombineWithPicture(HDC treeImage, int width, int height) {
    OffScreen mask(treeImage, width, height, 1);
    SetBkColor(treeImage, RGB(255, 255, 255));
    BitBlt(mask.Dc(), 0, 0, width, height, treeImage, 0, 0, SRCCOPY);

    OffScreen backdrop(treeImage, width, height);
    PatBlt(backdrop.Dc(), 0, 0, width, height, WHITENESS);
    HDC pictureDc = CreateCompatibleDC(treeImage);
    HGDIOBJ previous = SelectObject(pictureDc, picture_);
    BitBlt(backdrop.Dc(), width - pictureSize_.cx, height - pictureSize_.cy, pictureSize_.cx,
           pictureSize_.cy, pictureDc, 0, 0, SRCCOPY);
    SelectObject(pictureDc, previous);
    DeleteDC(pictureDc);

    // A 1-bit source turns into the destination's text colour (0) and background colour (1).
    for (HDC colour : {backdrop.Dc(), treeImage}) {
        SetTextColor(colour, RGB(0, 0, 0));
        SetBkColor(colour, RGB(255, 255, 255));
    }
    BitBlt(backdrop.Dc(), 0, 0, width, height, mask.Dc(), 0, 0, SRCAND);
    BitBlt(treeImage, 0, 0, width, height, mask.Dc(), 0, 0, kDestinationAndNotSource);
    BitBlt(treeImage, 0, 0, width, height, backdrop.Dc(), 0, 0, SRCPAINT);
}

} // namespace shell
