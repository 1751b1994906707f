// Creating, describing and deleting drawing objects.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"
#include "platform/kernel/LastError.h"

#include <cstring>

using platform::gdi::Bitmap;
using platform::gdi::Brush;
using platform::gdi::FromHandle;
using platform::gdi::ObjectKind;
using platform::gdi::RegisterObject;

namespace {

// Hands ownership to the object table and casts the untyped handle to H. Nothing checks H against
// the object's kind, so the caller must name the matching handle type.
template <class H> H Register(std::unique_ptr<platform::gdi::GdiObject> object) {
    return reinterpret_cast<H>(RegisterObject(std::move(object)));
}

// Sets the last error itself, so that callers only have to return nullptr.
bool CheckSize(int width, int height) {
    if (!platform::gdi::IsAcceptableBitmapSize(width, height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Device bitmap bits: rows padded to 16 bits; one-bit rows are most significant bit first.
void CopyDeviceBits(Bitmap& bitmap, int bitsPerPixel, const BYTE* bits) {
    platform::gdi::Surface& surface = bitmap.Pixels();
    const int width = surface.Width();
    // A one-bit row 17 pixels wide takes (17 + 15) / 16 * 2 = 4 bytes; 32-bit rows are a multiple
    // of two bytes already.
    const int rowBytes = bitsPerPixel == 1 ? (width + 15) / 16 * 2 : width * 4;
    for (int y = 0; y < surface.Height(); ++y) {
        // The cast makes the product a size_t, so the offset of a late row in a large bitmap does
        // not overflow int.
        const BYTE* row = bits + static_cast<std::size_t>(y) * rowBytes;
        std::uint32_t* pixels = surface.Row(y);
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel == 1) {
                // Pixel 10 is read from row[1] with mask 0x80 >> 2 = 0x20; a set bit becomes
                // white, a clear one black.
                pixels[x] = (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 0xFFFFFF : 0;
            } else {
                std::uint32_t pixel;
                // The caller's bits need not be aligned for a 32-bit read, hence the copy; the top
                // byte is then dropped.
                std::memcpy(&pixel, row + x * 4, sizeof pixel);
                pixels[x] = pixel & 0xFFFFFF;
            }
        }
    }
}

} // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!CheckSize(width, height)) {
        return nullptr;
    }
    auto bitmap = std::make_unique<Bitmap>(
        width, height, bitsPerPixel == 1 ? Bitmap::Format::Monochrome : Bitmap::Format::Colour);
    // With null bits the bitmap keeps the pixels its constructor gave it.
    if (bits != nullptr) {
        CopyDeviceBits(*bitmap, static_cast<int>(bitsPerPixel), static_cast<const BYTE*>(bits));
    }
    return Register<HBITMAP>(std::move(bitmap));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    const platform::gdi::DeviceContext* context = platform::gdi::CheckedDc(dc);
    if (context == nullptr || !CheckSize(width, height)) {
        return nullptr;
    }
    // Compatible with a memory DC that still holds its one-bit default bitmap means one-bit.
    const auto format =
        context->IsMonochrome() ? Bitmap::Format::Monochrome : Bitmap::Format::Colour;
    return Register<HBITMAP>(std::make_unique<Bitmap>(width, height, format));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
    // Cleared before the checks, so that each failure below leaves the caller a null pointer.
    if (bits != nullptr) {
        *bits = nullptr;
    }
    if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // A larger biSize is accepted because the later header versions begin with the same fields.
    const bool supportedFormat = header.biSize >= sizeof(BITMAPINFOHEADER) &&
                                 header.biPlanes == 1 && header.biCompression == BI_RGB &&
                                 (header.biBitCount == 24 || header.biBitCount == 32);
    // INT32_MIN has no positive counterpart in 32 bits, so it must be refused before the height is
    // negated below.
    if (!supportedFormat || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biHeight == INT32_MIN) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The sign only gives the row order: -100 means 100 rows stored top down, 100 means 100 rows
    // stored bottom up.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (!CheckSize(header.biWidth, height)) {
        return nullptr;
    }
    auto bitmap = Bitmap::MakeDibSection(header.biWidth, height, header.biBitCount,
                                         header.biHeight < 0 ? Bitmap::RowOrder::TopDown
                                                             : Bitmap::RowOrder::BottomUp);
    // Must come before the move below, which leaves bitmap null. Only the ownership moves, not the
    // object, so the address handed out stays that of the registered bitmap.
    if (bits != nullptr) {
        *bits = bitmap->Bits();
    }
    return Register<HBITMAP>(std::move(bitmap));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return Register<HBRUSH>(Brush::MakeSolid(colour));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    // FromHandle also answers nullptr for an object of another kind, so a pen's handle fails here
    // like an unknown one.
    Bitmap* pattern = FromHandle<Bitmap>(bitmap);
    if (pattern == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const platform::gdi::Surface& pixels = pattern->CurrentPixels();
    // A pattern without pixels has nothing to repeat.
    if (pixels.Width() == 0 || pixels.Height() == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Register<HBRUSH>(Brush::MakePattern(pixels, pattern->IsMonochrome()));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    // The width is not checked here, since the Pen constructor raises anything below 1 to 1.
    if (style != PS_SOLID && style != PS_NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Register<HPEN>(std::make_unique<platform::gdi::Pen>(style, width, colour));
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!platform::gdi::DestroyObject(object)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

int GetObjectW(HGDIOBJ object, int bufferSize, LPVOID buffer) {
    const platform::gdi::GdiObject* found = platform::gdi::LookupObject(object);
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // A result of 0 from here means the buffer was too small, and unlike the unknown handle above
    // it sets no last error in this function.
    return found->Describe(bufferSize, buffer);
}

DWORD GetObjectType(HGDIOBJ object) {
    const platform::gdi::GdiObject* found = platform::gdi::LookupObject(object);
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // Each ObjectKind has its case and there is no default, so a compiler can warn when a new kind
    // is added without one.
    switch (found->Kind()) {
    case ObjectKind::Pen:
        return OBJ_PEN;
    case ObjectKind::Brush:
        return OBJ_BRUSH;
    case ObjectKind::Font:
        return OBJ_FONT;
    case ObjectKind::Bitmap:
        return OBJ_BITMAP;
    case ObjectKind::Region:
        return OBJ_REGION;
    }
    return 0;
}
