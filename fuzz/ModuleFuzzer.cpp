// The PE module reader on any bytes a library file could hold. The bytes become the
// executable's own resource image, as the embedded English module does; when the reader
// accepts them, every template and picture reader reads every resource found, whatever its
// type, and the resource functions load each resource as its type says.
#include "fuzz/FuzzCheck.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/image/Image.h"
#include "platform/module/DialogTemplate.h"
#include "platform/module/DibImage.h"
#include "platform/module/MenuBarTemplate.h"
#include "platform/module/MenuTemplate.h"
#include "platform/module/Module.h"
#include "platform/module/ModuleRegistration.h"
#include "platform/module/ModuleTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using platform::module::ResourceEntry;
using platform::module::ResourceName;

constexpr UINT kStringsPerBlock = 16;

bool Is(const ResourceName& name, LPCWSTR type) {
    return name.IsId() && name.id == static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
}

LPCWSTR Argument(const ResourceName& name) {
    return name.IsId() ? MAKEINTRESOURCEW(name.id) : name.text.c_str();
}

std::size_t LiveBitmaps() {
    return platform::gdi::CountLiveObjects(platform::gdi::ObjectKind::Bitmap);
}

void Delete(HBITMAP object) {
    if (object != nullptr) {
        Require(DeleteObject(object) != FALSE, "a loaded bitmap can be deleted");
    }
}

// Every reader of the module layer and the image decoder on the bytes as they stand.
void ReadAsAnything(const ResourceEntry& entry) {
    platform::module::ReadDialogTemplate(entry.data);
    platform::module::ReadMenuTemplate(entry.data);
    platform::module::ReadMenuBarTemplate(entry.data);
    if (auto dib = platform::module::ReadDib(entry.data)) {
        Require(dib->pixels.size() ==
                    static_cast<std::size_t>(dib->width) * static_cast<std::size_t>(dib->height),
                "a DIB has a pixel for every place");
        Delete(platform::module::CreateBitmapFromDib(*dib, 0, 0));
        Delete(platform::module::CreateBitmapFromDib(*dib, 3, 5));
    }
    Delete(platform::image::DecodeImage(entry.data.data(), entry.data.size()));
}

// The resource functions, as the program calls them for a resource of this type.
void LoadAsItsType(const ResourceEntry& entry) {
    LPCWSTR name = Argument(entry.name);
    if (Is(entry.type, RT_STRING) && entry.name.id > 0) {
        WCHAR text[64];
        for (UINT i = 0; i < kStringsPerBlock; ++i) {
            UINT id = (entry.name.id - 1u) * kStringsPerBlock + i;
            int length = LoadStringW(nullptr, id, text, static_cast<int>(std::size(text)));
            Require(length >= 0 && length < static_cast<int>(std::size(text)) &&
                        text[length] == u'\0',
                    "a loaded string is cut to the buffer and terminated");
            LoadStringW(nullptr, id, text, 0);
        }
    } else if (Is(entry.type, RT_BITMAP)) {
        Delete(static_cast<HBITMAP>(LoadImageW(nullptr, name, IMAGE_BITMAP, 0, 0, 0)));
        Delete(static_cast<HBITMAP>(LoadImageW(nullptr, name, IMAGE_BITMAP, 7, 3, 0)));
        for (int width : {1, 16}) {
            if (HIMAGELIST list =
                    ImageList_LoadImage(nullptr, name, width, 0, CLR_DEFAULT, IMAGE_BITMAP, 0)) {
                ImageList_Destroy(list);
            }
        }
    } else if (Is(entry.type, RT_GROUP_ICON)) {
        if (HICON icon = LoadIconW(nullptr, name)) {
            DestroyIcon(icon);
        }
    } else if (Is(entry.type, RT_DIALOG)) {
        platform::module::LoadDialogTemplate(nullptr, name);
    } else if (Is(entry.type, RT_MENU)) {
        platform::module::LoadMenuTemplate(nullptr, name);
    } else if (Is(entry.type, RT_RCDATA) && entry.name.IsId()) {
        platform::module::LoadMenuBarTemplate(nullptr, entry.name.id);
    }
    // A reader handed a pointer into the resource finds the resource's end by itself.
    // (A name such as "#12" or one with a NUL inside names another resource or none.)
    if (HRSRC found = FindResourceW(nullptr, name, Argument(entry.type))) {
        const void* bytes = LockResource(LoadResource(nullptr, found));
        platform::module::ReadDialogTemplate(bytes);
        platform::module::ReadMenuTemplate(bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The module layer keeps the image and its resources 2-byte aligned, as a file read into
    // memory is; the image stays alive until the next input replaces it.
    static std::vector<BYTE> image;
    image.assign(data, data + size);
    if (!platform::module::RegisterProcessImage(image.data(), image.size())) {
        return 0;
    }
    const std::size_t bitmaps = LiveBitmaps();
    auto* executable = platform::module::ModuleTable::Instance().Find(nullptr);
    for (const ResourceEntry& entry : executable->resources.Entries()) {
        ReadAsAnything(entry);
        LoadAsItsType(entry);
    }
    Require(LiveBitmaps() == bitmaps, "a bitmap made from a resource goes with what holds it");
    return 0;
}
