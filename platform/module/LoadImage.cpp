/*
 * Loads bitmaps and icons from a module's resources, choosing the path by image type. Bitmaps are
 * found, decoded and built here, while icons go to LoadGroupIcon.
 */
#include "platform/kernel/LastError.h"
#include "platform/module/DibImage.h"
#include "platform/module/Icon.h"
#include "platform/module/Module.h"
#include "platform/module/ResourceLookup.h"

namespace {

HBITMAP LoadBitmapResource(HINSTANCE instance, LPCWSTR name, int width, int height) {
    const platform::module::ResourceEntry* entry =
        platform::module::FindModuleResource(instance, name, RT_BITMAP);
    // The last error stays as the lookup left it; ERROR_INVALID_DATA below is for a resource that
    // exists but cannot be decoded or built.
    if (entry == nullptr) {
        return nullptr;
    }
    auto image = platform::module::ReadDib(entry->data);
    HBITMAP bitmap = image ? platform::module::CreateBitmapFromDib(*image, width, height) : nullptr;
    if (bitmap == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
    }
    return bitmap;
}

} // namespace

// The flags are ignored, so `name` is looked up as a resource whatever they ask for.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT) {
    if (cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (type) {
    case IMAGE_BITMAP:
        return LoadBitmapResource(instance, name, cx, cy);
    case IMAGE_ICON:
        return platform::module::LoadGroupIcon(instance, name, cx, cy);
    default:
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
}
