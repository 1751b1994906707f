// Image lists loaded from bitmap resources: a strip of equally wide images cut from one
// bitmap, with the colour that counts as transparent. The common controls draw from them.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <optional>

#define CLR_NONE 0xFFFFFFFF
#define CLR_DEFAULT 0xFF000000

// Loads bitmap `name` (IMAGE_BITMAP only) as images `cx` pixels wide; the bitmap's width must
// be a whole number of images. `mask` is the transparent colour, CLR_DEFAULT for the colour
// of the top-left pixel, CLR_NONE for none. Null with the last error set when the bitmap is
// missing or cannot be cut so.
HIMAGELIST ImageList_LoadImage(HINSTANCE instance, LPCWSTR name, int cx, int grow, COLORREF mask,
                               UINT type, UINT flags);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);

namespace platform::module {

struct ImageListImages {
    HBITMAP strip = nullptr; // every image side by side, owned by the list
    int imageWidth = 0;
    int imageHeight = 0;
    int count = 0;
    std::uint32_t maskColour = 0; // 0x00RRGGBB, meaningful when hasMask
    bool hasMask = false;
};

// The images of a list, for the controls that draw them; nothing for a bad handle.
std::optional<ImageListImages> ImageListFromHandle(HIMAGELIST list);

} // namespace platform::module
