/*
 * Decodes a picture held in memory by filling one request structure and passing it to an entry
 * point looked up in the image decoder library. The decoder hands back a render object, from which
 * the bitmap is taken before the object is released. The library is looked up anew on each call,
 * and every failure ends in a null bitmap.
 */
#include "resources/CompressedPicture.h"

#include "platform/gdi/Gdi.h"
#include "platform/image/Image.h"
#include "platform/module/Module.h"

namespace resources {

namespace {

constexpr const WCHAR* DecoderLibrary = u"imgdecmp.dll";
constexpr WORD DecoderEntryOrdinal = 1;
constexpr int OutputBitsPerPixel = 16;
constexpr int FullScale = 100;
constexpr int LargestSide = 10000;
constexpr COLORREF NoTransparentOverride = 0xFFFFFFFF;

using DecompressEntry = HRESULT (*)(DecompressImageInfo* info);

// The whole picture is in the buffer already, so the decoder is told its buffer is full.
DWORD ReportBufferFilled(LPSTR, DWORD bufferMax, LPARAM) {
    return bufferMax;
}

void IgnoreProgress(IImageRender*, BOOL, LPARAM) {}

DecompressEntry FindDecoderEntry() {
    HMODULE library = LoadLibraryW(DecoderLibrary);
    if (library == nullptr) {
        return nullptr;
    }
    // The entry is looked up by number, not by name: MAKEINTRESOURCEW packs the ordinal into the
    // pointer argument.
    return reinterpret_cast<DecompressEntry>(
        GetProcAddressW(library, MAKEINTRESOURCEW(DecoderEntryOrdinal)));
}

// Uses up the caller's reference to the render object, whether or not a bitmap comes out, so the
// caller must not touch it afterwards.
HBITMAP TakeBitmap(IImageRender* render) {
    HBITMAP bitmap = nullptr;
    if (FAILED(render->GetBitmap(&bitmap, FALSE))) {
        bitmap = nullptr;
    }
    render->Release();
    return bitmap;
}

} // namespace

HBITMAP DecodeCompressedPicture(const BYTE* data, DWORD size) {
    DecompressEntry decompress = FindDecoderEntry();
    if (decompress == nullptr) {
        return nullptr;
    }
    HDC memoryDc = CreateCompatibleDC(nullptr);
    IImageRender* render = nullptr;
    // The decoder only reads the buffer: the callback never delivers anything into it.
    DecompressImageInfo info{sizeof(DecompressImageInfo),
                             const_cast<BYTE*>(data),
                             size,
                             0,
                             nullptr,
                             &render,
                             OutputBitsPerPixel,
                             0,
                             memoryDc,
                             FullScale,
                             LargestSide,
                             LargestSide,
                             &ReportBufferFilled,
                             &IgnoreProgress,
                             NoTransparentOverride};
    HRESULT result = decompress(&info);
    // Deleted before the results are examined, so that each of the returns below leaves no device
    // context behind.
    if (memoryDc != nullptr) {
        DeleteDC(memoryDc);
    }
    // The object is checked before the result code: a call that reports success without an object
    // yields null, and one that fails after creating an object still has it released.
    if (render == nullptr) {
        return nullptr;
    }
    if (FAILED(result)) {
        render->Release();
        return nullptr;
    }
    return TakeBitmap(render);
}

} // namespace resources
