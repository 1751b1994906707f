// The decoder library's entry point (ordinal 1 of "imgdecmp.dll"): one parameter block in,
// a bitmap and a render object out.
#pragma once

#include "platform/WinTypes.h"

// The render object of a decoded picture. Releasing it deletes its bitmap unless the bitmap
// was handed out (GetBitmap, or phBM of the parameter block), which then belongs to the
// caller.
struct IImageRender {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    // Draws the picture stretched over rect.
    virtual HRESULT Draw(HDC dc, RECT* rect) = 0;
    // Hands the bitmap to the caller; take is accepted for either value.
    virtual HRESULT GetBitmap(HBITMAP* bitmap, BOOL take) = 0;

protected:
    ~IImageRender() = default;
};

// Delivers up to bufferMax more bytes of the picture into buffer; returns how many.
using GetImageDataCallback = DWORD (*)(LPSTR buffer, DWORD bufferMax, LPARAM lParam);
using ImageProgressCallback = void (*)(IImageRender* render, BOOL complete, LPARAM lParam);

struct DecompressImageInfo {
    DWORD dwSize; // sizeof(DecompressImageInfo)
    LPBYTE pbBuffer;
    DWORD dwBufferMax;
    DWORD dwBufferCurrent; // bytes of the picture already in the buffer
    HBITMAP* phBM;
    IImageRender** ppImageRender;
    int iBitDepth;
    LPARAM lParam;
    HDC hdc;
    int iScale; // percent
    int iMaxWidth;
    int iMaxHeight;
    GetImageDataCallback pfnGetData;
    ImageProgressCallback pfnImageProgress;
    COLORREF crTransparentOverride;
};

// The buffer is filled through pfnGetData until it is full or the callback delivers
// nothing, and must then hold the whole picture. The bitmap is always the drawing core's
// 32-bit colour bitmap whatever iBitDepth asks; only full scale (100) is offered, and a
// picture larger than iMaxWidth x iMaxHeight is refused rather than shrunk. E_INVALIDARG
// for a bad block, E_FAIL for data that does not decode.
HRESULT DecompressImageIndirect(DecompressImageInfo* info);
