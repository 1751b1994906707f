/*
 * Turns an icon-group resource into a handle backed by one bitmap. LoadGroupIcon goes from the
 * group to the number of its first image, then to that image's bytes, decodes the colour rows and
 * registers the scaled bitmap in a shared map. The map holds a bare HBITMAP, so code that takes an
 * entry out must delete the bitmap, as DestroyIcon does.
 */
#include "platform/module/Icon.h"

#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"
#include "platform/module/ByteReader.h"
#include "platform/module/DibImage.h"
#include "platform/module/HandleMap.h"
#include "platform/module/Module.h"
#include "platform/module/ResourceLookup.h"

namespace platform::module {

namespace {

constexpr WORD IconGroupType = 1;
constexpr std::size_t GroupEntrySize = 14;

// Each icon keeps the bitmap of its colours.
HandleMap<HICON, HBITMAP>& Icons() {
    static HandleMap<HICON, HBITMAP> icons(0x7C000000);
    return icons;
}

// The number of the first image of an icon group, or 0 when the group is damaged.
WORD FirstImageOfGroup(std::span<const BYTE> group) {
    ByteReader reader(group);
    WORD reserved = reader.ReadWord();
    WORD type = reader.ReadWord();
    WORD count = reader.ReadWord();
    // The image number is the last word of the 14-byte entry, so the 12 bytes before it are passed
    // over.
    reader.Skip(GroupEntrySize - 2);
    WORD image = reader.ReadWord();
    bool sound = reader.Ok() && reserved == 0 && type == IconGroupType && count > 0;
    // 0 doubles as the failure value, so an entry that names image 0 is treated like a damaged
    // group.
    return sound ? image : 0;
}

} // namespace

HICON LoadGroupIcon(HINSTANCE instance, LPCWSTR name, int width, int height) {
    std::span<const BYTE> group = ModuleResourceBytes(instance, name, RT_GROUP_ICON);
    if (group.empty()) {
        return nullptr;
    }
    WORD imageId = FirstImageOfGroup(group);
    std::span<const BYTE> image =
        imageId == 0 ? std::span<const BYTE>()
                     : ModuleResourceBytes(instance, MAKEINTRESOURCEW(imageId), RT_ICON);
    // An icon image stores its colour rows and then as many mask rows; only colours are kept.
    ByteReader header(image);
    // Steps over the header size and the width to reach the height. A height of 64 means 32 colour
    // rows and 32 mask rows. A missing image is an empty span, fails this read and ends in the
    // same error as a damaged one.
    header.Skip(8);
    auto storedRows = static_cast<LONG>(header.ReadDword());
    std::optional<DibImage> colours;
    if (header.Ok() && storedRows > 0 && storedRows % 2 == 0) {
        colours = ReadDib(image, storedRows / 2);
    }
    HBITMAP bitmap = colours ? CreateBitmapFromDib(*colours, width, height) : nullptr;
    if (bitmap == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return Icons().Add(bitmap);
}

HBITMAP IconColourBitmap(HICON icon) {
    return Icons().Find(icon).value_or(nullptr);
}

} // namespace platform::module

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    return platform::module::LoadGroupIcon(instance, name, 0, 0);
}

BOOL DestroyIcon(HICON icon) {
    // Taking the entry out before deleting lets just one of two competing calls get the bitmap;
    // the other finds a bad handle.
    std::optional<HBITMAP> colours = platform::module::Icons().Remove(icon);
    if (!colours) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DeleteObject(*colours);
    return TRUE;
}
