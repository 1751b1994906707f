// Fonts and text drawing: fonts from a LOGFONTW, text measuring and drawing on a DC.
#pragma once

#include "platform/WinTypes.h"
#include "platform/font/FontTypes.h"

HFONT CreateFontIndirectW(const LOGFONTW* description);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);

// The metrics of the DC's selected font.
BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);
// The width of count characters in the selected font, and the font's cell height.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);

// count -1: the text runs to its terminator. Without DT_NOPREFIX, "&x" underlines x and
// "&&" shows one ampersand. DT_VCENTER and DT_BOTTOM act on single lines only. Returns the
// height of the text (with DT_VCENTER or DT_BOTTOM, from the rectangle's top to the text's
// bottom), 0 on failure.
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);

// The text's top-left corner is at (x, y). ETO_OPAQUE fills rect with the background colour
// first; ETO_CLIPPED keeps the text inside rect; spacing, when given, holds each
// character's advance.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* spacing);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
