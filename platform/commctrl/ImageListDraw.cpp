/*
 * Draws one image out of a bitmap strip in which the images of a list lie side by side.
 * ImageList_Draw selects the strip into a memory context and either copies the whole rectangle or,
 * for a masked list drawn with ILD_TRANSPARENT, lets DrawMasked copy only the pixels that differ
 * from the mask colour.
 */
#include "platform/commctrl/ImageListDraw.h"

#include "platform/gdi/Gdi.h"

namespace platform::commctrl {

namespace {

// The input has red in the high byte, while COLORREF has it in the low one: 0x112233 becomes
// 0x00332211.
COLORREF ToColourRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Copies the pixels that are not the transparent colour, one row run at a time.
void DrawMasked(HDC target, int x, int y, HDC source, int sourceX, int width, int height,
                COLORREF transparent) {
    for (int row = 0; row < height; ++row) {
        int run = 0;
        // Runs one step past the last column so that a run reaching the edge is still copied. With
        // width 5 and columns 2 to 4 opaque, column 5 ends a run of 3 that starts at 2.
        for (int column = 0; column <= width; ++column) {
            // The width test comes first, so the extra step does not read a pixel of the
            // neighbouring image.
            bool opaque = column < width && GetPixel(source, sourceX + column, row) != transparent;
            if (opaque) {
                ++run;
                continue;
            }
            if (run > 0) {
                int start = column - run;
                BitBlt(target, x + start, y + row, run, 1, source, sourceX + start, row, SRCCOPY);
                run = 0;
            }
        }
    }
}

} // namespace

} // namespace platform::commctrl

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    auto images = platform::module::ImageListFromHandle(list);
    if (!images || index < 0 || index >= images->count || dc == nullptr) {
        return FALSE;
    }
    HDC source = CreateCompatibleDC(dc);
    if (source == nullptr) {
        return FALSE;
    }
    HGDIOBJ previous = SelectObject(source, images->strip);
    // Image 2 of a list 16 wide starts at 32 in the strip.
    int sourceX = index * images->imageWidth;
    BOOL done = TRUE;
    if (images->hasMask && (style & ILD_TRANSPARENT) != 0) {
        platform::commctrl::DrawMasked(dc, x, y, source, sourceX, images->imageWidth,
                                       images->imageHeight,
                                       platform::commctrl::ToColourRef(images->maskColour));
    } else {
        done =
            BitBlt(dc, x, y, images->imageWidth, images->imageHeight, source, sourceX, 0, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
    return done;
}
