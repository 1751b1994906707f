/*
 * Keeps each image list as one bitmap strip plus the numbers needed to cut it. ImageList_LoadImage
 * decodes a bitmap resource, makes an unscaled strip and stores the record in a shared map, where
 * the other calls find it by handle. A lookup returns a copy of the record, but the strip inside
 * it is still the list's own and is gone after ImageList_Destroy.
 */
#include "platform/module/ImageList.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/kernel/LastError.h"
#include "platform/module/DibImage.h"
#include "platform/module/HandleMap.h"
#include "platform/module/ResourceLookup.h"
#include "platform/module/ResourceTypes.h"

namespace platform::module {

namespace {

HandleMap<HIMAGELIST, ImageListImages>& Lists() {
    static HandleMap<HIMAGELIST, ImageListImages> lists(0x7D000000);
    return lists;
}

} // namespace

std::optional<ImageListImages> ImageListFromHandle(HIMAGELIST list) {
    return Lists().Find(list);
}

} // namespace platform::module

using platform::module::ImageListImages;

HIMAGELIST ImageList_LoadImage(HINSTANCE instance, LPCWSTR name, int cx, int, COLORREF mask,
                               UINT type, UINT) {
    if (type != IMAGE_BITMAP || cx <= 0) {
        SetLastError(type != IMAGE_BITMAP ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto* entry = platform::module::FindModuleResource(instance, name, RT_BITMAP);
    if (entry == nullptr) {
        return nullptr;
    }
    auto image = platform::module::ReadDib(entry->data);
    // A width of 96 cut at 16 gives 6 images, while 100 leaves 4 pixels over and is refused. The
    // earlier check that cx is positive keeps this from dividing by zero.
    if (!image || image->width % cx != 0) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    ImageListImages images;
    images.strip = platform::module::CreateBitmapFromDib(*image, 0, 0);
    if (images.strip == nullptr) {
        return nullptr;
    }
    images.imageWidth = cx;
    images.imageHeight = image->height;
    images.count = image->width / cx;
    images.hasMask = mask != CLR_NONE;
    // Pixels of the decoded image are already 0x00RRGGBB, but a COLORREF has red in its low byte
    // and needs converting. ReadDib refuses empty images, so pixel (0, 0) exists.
    images.maskColour = mask == CLR_DEFAULT ? image->Pixel(0, 0) : platform::gdi::ToPixel(mask);
    return platform::module::Lists().Add(images);
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    std::optional<ImageListImages> images = platform::module::Lists().Remove(list);
    if (!images) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DeleteObject(images->strip);
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    std::optional<ImageListImages> images = platform::module::ImageListFromHandle(list);
    // A loaded list has at least one image, so 0 can only mean a bad handle.
    return images ? images->count : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    std::optional<ImageListImages> images = platform::module::ImageListFromHandle(list);
    // Nothing is written unless the handle and both pointers are good.
    if (!images || cx == nullptr || cy == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *cx = images->imageWidth;
    *cy = images->imageHeight;
    return TRUE;
}
