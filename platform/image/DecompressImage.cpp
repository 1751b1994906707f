/*
 * Implements the parameter-block decoder: check the block, fill its buffer, decode the bytes to a
 * bitmap, check the limits, then wrap the bitmap in a reference-counted render object. The bitmap
 * has one owner at a time, either the render object or the caller it was handed to, and owned_
 * records which.
 */
#include "platform/image/DecompressImage.h"

#include "platform/gdi/Gdi.h"
#include "platform/image/ImageDecoder.h"

#include <cstring>

namespace {

constexpr int kFullScale = 100;
constexpr GUID kIUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class ImageRender final : public IImageRender {
public:
    explicit ImageRender(HBITMAP bitmap) : bitmap_(bitmap) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        // Answers for IUnknown alone. The out pointer was cleared first, so a refused query leaves
        // null behind.
        if (std::memcmp(&iid, &kIUnknown, sizeof(GUID)) != 0) {
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT Draw(HDC dc, RECT* rect) override;
    HRESULT GetBitmap(HBITMAP* bitmap, BOOL) override {
        if (bitmap == nullptr) {
            return E_POINTER;
        }
        *bitmap = bitmap_;
        // The render object keeps using the handle for Draw but no longer deletes it. Later calls
        // return the same handle again.
        owned_ = false;
        return S_OK;
    }
    void HandOut() { owned_ = false; }

private:
    ~ImageRender() {
        if (owned_) {
            DeleteObject(bitmap_);
        }
    }

    // Starts at 1, the creator's own reference, so a matching Release destroys the object without
    // any AddRef.
    ULONG references_ = 1;
    HBITMAP bitmap_;
    bool owned_ = true;
};

HRESULT ImageRender::Draw(HDC dc, RECT* rect) {
    BITMAP size{};
    // GetObjectW also returns 0 if the bitmap no longer exists, as when a caller has deleted the
    // one it was handed.
    if (rect == nullptr || GetObjectW(bitmap_, sizeof(size), &size) == 0) {
        return E_INVALIDARG;
    }
    HDC source = CreateCompatibleDC(dc);
    if (source == nullptr) {
        return E_FAIL;
    }
    HGDIOBJ previous = SelectObject(source, bitmap_);
    const BOOL drawn =
        StretchBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                   source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    // The bitmap has to leave the context before the context goes, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(source, previous);
    DeleteDC(source);
    return drawn ? S_OK : E_FAIL;
}

bool IsValidBlock(const DecompressImageInfo* info) {
    // At least one output must be requested. DecompressImageIndirect relies on this: without
    // ppImageRender, phBM is known to be set.
    return info != nullptr && info->dwSize == sizeof(DecompressImageInfo) &&
           info->pbBuffer != nullptr && info->dwBufferCurrent <= info->dwBufferMax &&
           info->iScale == kFullScale && (info->phBM != nullptr || info->ppImageRender != nullptr);
}

// Asks the data callback for the rest of the buffer until it is full or nothing comes.
void FillBuffer(DecompressImageInfo& info) {
    while (info.pfnGetData != nullptr && info.dwBufferCurrent < info.dwBufferMax) {
        const DWORD room = info.dwBufferMax - info.dwBufferCurrent;
        const DWORD delivered = info.pfnGetData(
            reinterpret_cast<LPSTR>(info.pbBuffer + info.dwBufferCurrent), room, info.lParam);
        if (delivered == 0) {
            return;
        }
        // Caps what the callback claims: with 100 bytes of room, a return of 150 counts as 100, so
        // dwBufferCurrent never passes dwBufferMax and room cannot wrap around.
        info.dwBufferCurrent += delivered < room ? delivered : room;
    }
}

bool FitsLimits(HBITMAP bitmap, const DecompressImageInfo& info) {
    BITMAP size{};
    return GetObjectW(bitmap, sizeof(size), &size) != 0 && size.bmWidth <= info.iMaxWidth &&
           size.bmHeight <= info.iMaxHeight;
}

} // namespace

HRESULT DecompressImageIndirect(DecompressImageInfo* info) {
    if (!IsValidBlock(info)) {
        return E_INVALIDARG;
    }
    FillBuffer(*info);
    HBITMAP bitmap = platform::image::DecodeImage(info->pbBuffer, info->dwBufferCurrent);
    if (bitmap == nullptr) {
        return E_FAIL;
    }
    if (!FitsLimits(bitmap, *info)) {
        // No render object owns the bitmap yet, so it is deleted by hand.
        DeleteObject(bitmap);
        return E_FAIL;
    }
    auto* render = new ImageRender(bitmap);
    if (info->phBM != nullptr) {
        *info->phBM = bitmap;
        // Ownership moves before the callback and the Release below, either of which could
        // otherwise delete the caller's bitmap.
        render->HandOut();
    }
    if (info->pfnImageProgress != nullptr) {
        // Called once, with the picture complete and before ppImageRender is written. A callback
        // that keeps render must AddRef it.
        info->pfnImageProgress(render, TRUE, info->lParam);
    }
    if (info->ppImageRender != nullptr) {
        *info->ppImageRender = render;
    } else {
        // Nobody asked for the object, so the creator's reference is dropped; the bitmap lives on
        // with the caller.
        render->Release();
    }
    return S_OK;
}
