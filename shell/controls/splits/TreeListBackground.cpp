#include "shell/controls/splits/TreeListCtrl.h"

#include "shell/controls/Rects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace shell {

using controls::Intersection;
using controls::IsEmpty;

void CTreeListCtrl::SetBackground(HBITMAP picture) {
    if (picture_ != nullptr && picture_ != picture) {
        DeleteObject(picture_);
    }
    picture_ = picture;
    pictureSize_ = SIZE{};
    pictureCopied_ = false;
    BITMAP description{};
    if (picture_ != nullptr && GetObjectW(picture_, sizeof(description), &description) != 0) {
        pictureSize_ = SIZE{description.bmWidth, description.bmHeight};
    }
    if (Tree() != nullptr) {
        InvalidateRect(Tree(), nullptr, FALSE);
    }
}

void CTreeListCtrl::ReleaseImages() {
    image_.Release();
    combined_.Release();
    picturePixels_.Release();
    pictureCopied_ = false;
    imageSize_ = SIZE{};
}

// The tree paints into an off-screen image kept between paints, so that its rows never
// flicker: only what it invalidated itself, after the image has followed its scrolling. With
// a picture, the picture shows through the image's white pixels.
void CTreeListCtrl::PaintTree(HDC given) {
    RECT client{};
    GetClientRect(Tree(), &client);
    // What the tree invalidated itself, as a region: after a split its rows are apart (the
    // new row at the bottom, the line going on in the rows above).
    HRGN treeArea = CreateRectRgnIndirect(&client);
    if (given == nullptr) {
        TreeUpdateAfterScroll(client, treeArea);
    }
    PAINTSTRUCT paint{};
    HDC target = given != nullptr ? given : BeginPaint(Tree(), &paint);
    if (given != nullptr) {
        paint.rcPaint = client;
    }
    const RECT area = Intersection(paint.rcPaint, client);
    HDC image = IsEmpty(area) ? nullptr : image_.Prepare(target, client.right, client.bottom);
    if (image != nullptr) {
        if (imageSize_.cx != client.right || imageSize_.cy != client.bottom) {
            SetRectRgn(treeArea, 0, 0, client.right, client.bottom);
            imageSize_ = SIZE{client.right, client.bottom};
        }
        // The tree paints what the clip of the DC it is given holds.
        if (SelectClipRgn(image, treeArea) != NULLREGION) {
            paintClip_ = treeArea;
            tree_.CallDefault(WM_PAINT, reinterpret_cast<WPARAM>(image), 0);
            paintClip_ = nullptr;
            SetViewportOrgEx(image, 0, 0, nullptr);
        }
        SelectClipRgn(image, nullptr);
        ShowPainted(target, image, area);
    }
    if (given == nullptr) {
        EndPaint(Tree(), &paint);
    }
    DeleteObject(treeArea);
}

// What the tree itself invalidated. When it has scrolled (its first row shown changed, and
// that row now lies as far from the top as the tree scrolled), the kept image scrolls too;
// the picture stays put while the tree moved its pixels, so its corner is painted again and
// so is where its pixels went.
void CTreeListCtrl::TreeUpdateAfterScroll(const RECT& client, HRGN update) {
    GetUpdateRgn(Tree(), update, FALSE);
    auto first =
        reinterpret_cast<HTREEITEM>(SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    if (first != firstShown_) {
        RECT before{};
        std::memcpy(&before, &firstShown_, sizeof(firstShown_));
        bool known = firstShown_ != nullptr && SendMessageW(Tree(), TVM_GETITEMRECT, FALSE,
                                                            reinterpret_cast<LPARAM>(&before)) != 0;
        if (known) {
            ScrollImage(before.top, client);
        } else {
            SetRectRgn(update, 0, 0, client.right, client.bottom);
        }
        if (picture_ != nullptr) {
            // The corner and where its pixels went lie one above the other: one rectangle.
            const RECT corner = PictureRect();
            const RECT both{corner.left, corner.top + std::min<LONG>(0, before.top), corner.right,
                            corner.bottom + std::max<LONG>(0, before.top)};
            InvalidateRect(Tree(), known ? &both : nullptr, FALSE);
        }
    }
    firstShown_ = first;
}

// Moves the kept image's rows by dy as the tree moved its pixels; rows that come into view
// are the tree's to invalidate.
void CTreeListCtrl::ScrollImage(int dy, const RECT& client) {
    if (imageSize_.cx != client.right || imageSize_.cy != client.bottom || dy == 0) {
        return;
    }
    const int height = client.bottom;
    if (dy <= -height || dy >= height) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(client.right) * sizeof(std::uint32_t);
    if (dy < 0) {
        for (int y = 0; y < height + dy; ++y) {
            std::memmove(image_.Row(y), image_.Row(y - dy), bytes);
        }
    } else {
        for (int y = height - 1; y >= dy; --y) {
            std::memmove(image_.Row(y), image_.Row(y - dy), bytes);
        }
    }
}

// The picture lies in the bottom-right corner of the tree's client area.
RECT CTreeListCtrl::PictureRect() const {
    RECT client{};
    GetClientRect(Tree(), &client);
    return RECT{client.right - pictureSize_.cx, client.bottom - pictureSize_.cy, client.right,
                client.bottom};
}

namespace {

// A row of the combination: the tree's pixels that are not white, and the picture where
// the tree's pixels are white. Four pixels are worked out together, without branches.
void CombineRow(const std::uint32_t* tree, const std::uint32_t* picture, std::uint32_t* shown,
                int count) {
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    constexpr Quad kWhites{kWhite, kWhite, kWhite, kWhite};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Quad ours;
        Quad theirs;
        std::memcpy(&ours, tree + x, sizeof(ours));
        std::memcpy(&theirs, picture + x, sizeof(theirs));
        const Quad white = __builtin_convertvector((ours & kWhites) == kWhites, Quad);
        const Quad combined = (theirs & white) | (ours & ~white);
        std::memcpy(shown + x, &combined, sizeof(combined));
    }
    for (; x < count; ++x) {
        shown[x] = (tree[x] & kWhite) == kWhite ? picture[x] : tree[x];
    }
}

} // namespace

// Copies the painted area to the tree's window: the tree's image, and in the picture's
// corner (the bottom-right one) the image combined with the picture. Above the corner and
// left of it the image goes to the window as it is.
void CTreeListCtrl::ShowPainted(HDC target, HDC image, const RECT& area) {
    const auto copy = [target](HDC from, const RECT& part) {
        if (!IsEmpty(part)) {
            BitBlt(target, part.left, part.top, part.right - part.left, part.bottom - part.top,
                   from, part.left, part.top, SRCCOPY);
        }
    };
    RECT corner = picture_ != nullptr ? Intersection(area, PictureRect()) : RECT{};
    HDC combined =
        IsEmpty(corner) ? nullptr : combined_.Prepare(target, imageSize_.cx, imageSize_.cy);
    if (combined == nullptr || !CopyPicture(combined)) {
        copy(image, area);
        return;
    }
    CombineWithPicture(corner);
    copy(image, RECT{area.left, area.top, area.right, corner.top});
    copy(image, RECT{area.left, corner.top, corner.left, area.bottom});
    copy(combined, corner);
}

// A part of the picture's corner: the picture where the tree's image is white.
void CTreeListCtrl::CombineWithPicture(const RECT& part) {
    const RECT corner = PictureRect();
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* picture = picturePixels_.Row(y - corner.top) - corner.left;
        CombineRow(image_.Row(y) + part.left, picture + part.left, combined_.Row(y) + part.left,
                   part.right - part.left);
    }
}

// The picture's pixels, read once after each change of the picture.
bool CTreeListCtrl::CopyPicture(HDC like) {
    HDC copy = picturePixels_.Prepare(like, pictureSize_.cx, pictureSize_.cy);
    if (copy == nullptr) {
        return false;
    }
    if (!pictureCopied_) {
        HDC pictureDc = CreateCompatibleDC(like);
        HGDIOBJ previous = SelectObject(pictureDc, picture_);
        BitBlt(copy, 0, 0, pictureSize_.cx, pictureSize_.cy, pictureDc, 0, 0, SRCCOPY);
        SelectObject(pictureDc, previous);
        DeleteDC(pictureDc);
        pictureCopied_ = true;
    }
    return true;
}

} // namespace shell
