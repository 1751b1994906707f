// The drawing functions of the platform as the application calls them: device contexts,
// bitmaps, brushes, pens, regions, blits with raster operations, lines and shapes, edges,
// clipping, colours and device capabilities.
//
// Sections: structures, constants, objects, device contexts, drawing, clipping, colours.
#pragma once

#include "platform/WinTypes.h"
#include "platform/gdi/GdiObject.h"

// ---- structures -------------------------------------------------------------------------

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
using LPBITMAP = BITMAP*;

struct BITMAPINFOHEADER {
    // Callers set this to the size of the header in bytes before passing it on, which is how the
    // API tells header versions apart.
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; // positive: bottom-up rows; negative: top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

// Blue comes first in memory, so the four bytes read as a little-endian 32-bit value give
// 0x00RRGGBB. A COLORREF is the other way round, 0x00BBGGRR, so the two need a conversion and not
// a cast.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // The first entry of a colour table whose real length depends on the header; the array is
    // declared with one element because C++ has no flexible array member.
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

struct LOGPEN {
    UINT lopnStyle;
    // Only x carries the pen width; y is ignored.
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};

// ---- constants --------------------------------------------------------------------------

#define BI_RGB 0L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0

// Raster operations: the low byte of the high word is the truth table over pattern (0xF0),
// source (0xCC) and destination (0xAA).
#define SRCCOPY 0x00CC0020
// The table bytes follow from the operands: 0xCC | 0xAA = 0xEE is source or destination, and 0xCC
// & 0xAA = 0x88 gives SRCAND.
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
// Inverted source or destination: ~0xCC is 0x33, and 0x33 | 0xAA = 0xBB.
#define MERGEPAINT 0x00BB0226
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
// 0xF0 ^ 0xAA = 0x5A, pattern xor destination. DrawFocusRect passes this same byte, so white
// pattern pixels invert the target and black ones leave it alone.
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8

// Stock brushes, pens and the font share one index range, so an index alone settles the kind of
// object.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13

#define PS_SOLID 0
#define PS_NULL 5

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_PATTERN 3

// Background modes; a new device context starts with OPAQUE.
#define TRANSPARENT 1
#define OPAQUE 2

#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// Results of the region and clip calls. Failure is 0, so an empty but valid region has its own
// value, NULLREGION.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The first region minus the second, so the order of the operands matters here, unlike for and, or
// and xor.
#define RGN_DIFF 4
#define RGN_COPY 5

// Its top byte is set, which no colour made with RGB has, so it can't be mistaken for a real
// pixel.
#define CLR_INVALID 0xFFFFFFFF

// DrawEdge draws a ring when either bit of its pair is set. The raised bit picks the colours, so
// raised wins if both are given.
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)

// A side left out is neither drawn nor moved inwards, so the next ring and the middle reach up to
// the rectangle's own border there.
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
// Hands the space left inside the edge back through the caller's rectangle: EDGE_RAISED with
// BF_RECT turns {0, 0, 100, 20} into {2, 2, 98, 18}.
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
// Tested before BF_FLAT, which is tested before BF_SOFT, so the strongest style wins when several
// are set.
#define BF_MONO 0x8000

// ---- objects ----------------------------------------------------------------------------

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// 24 and 32 bits per pixel, BI_RGB; *bits receives the pixel memory the caller may write.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HPEN CreatePen(int style, int width, COLORREF colour);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode);
int GetRgnBox(HRGN region, LPRECT box);
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int bufferSize, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);

// Lets typed handles be passed without a cast. The inner call has an HGDIOBJ argument, for which
// the plain function is preferred, so the template doesn't call itself.
template <platform::gdi::TypedGdiHandle H> inline BOOL DeleteObject(H object) {
    return DeleteObject(platform::gdi::ToObjectHandle(object));
}
template <platform::gdi::TypedGdiHandle H> inline DWORD GetObjectType(H object) {
    return GetObjectType(platform::gdi::ToObjectHandle(object));
}
template <platform::gdi::TypedGdiHandle H>
inline int GetObjectW(H object, int bufferSize, LPVOID buffer) {
    return GetObjectW(platform::gdi::ToObjectHandle(object), bufferSize, buffer);
}

// ---- device contexts --------------------------------------------------------------------

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Returns the object that was selected before, which callers keep so as to select it again. A
// bitmap goes only into a memory DC and, unless it is stock, only while no DC has it selected;
// otherwise the result is null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
int SaveDC(HDC dc);
// A positive level is a number SaveDC returned, a negative one counts back from the newest. With
// three states saved, -1 means level 3; restoring level 2 discards levels 2 and 3.
BOOL RestoreDC(HDC dc, int savedLevel);
int GetDeviceCaps(HDC dc, int index);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);

template <platform::gdi::TypedGdiHandle H> inline HGDIOBJ SelectObject(HDC dc, H object) {
    return SelectObject(dc, platform::gdi::ToObjectHandle(object));
}

// ---- drawing ----------------------------------------------------------------------------

// A brush handle of 1 to 31 stands for the system colour of that index minus one.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop);
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// Draws from the current position up to but not including (x, y), then makes (x, y) the current
// position.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// ---- clipping ---------------------------------------------------------------------------

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// Takes device coordinates, unlike the rectangle calls above, which take logical ones. A null
// region removes the user clip.
int SelectClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, LPRECT box);
// Whether any part of the rectangle (logical) lies inside the clip.
BOOL RectVisible(HDC dc, const RECT* rect);

// ---- colours ----------------------------------------------------------------------------

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
