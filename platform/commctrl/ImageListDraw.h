// Drawing one image of an image list (platform/module/ImageList.h) on a device context.
#pragma once

#include "platform/module/ImageList.h"

#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001

// Draws image `index` with its top-left corner at (x, y); with ILD_TRANSPARENT the list's
// transparent colour is left
// undrawn. FALSE for a bad list, index or device context.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
