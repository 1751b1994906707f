// The basic types, handles and macros of the handheld's platform, as the code above the
// platform layer names them. System text is UTF-16: WCHAR is char16_t.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using BOOL = int;
using BOOLEAN = BYTE;
using CHAR = char;
using WCHAR = char16_t;
using TCHAR = WCHAR;
using HRESULT = std::int32_t;
using ATOM = WORD;
using COLORREF = DWORD;
using LCID = DWORD;
using LANGID = WORD;
using LCTYPE = DWORD;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

using PVOID = void*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;
using LPINT = int*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPTSTR = LPWSTR;
using LPCTSTR = LPCWSTR;

#ifndef TRUE
// The guard tests TRUE alone, so a header that defines TRUE earlier must supply FALSE as well.
#define TRUE 1
#define FALSE 0
#endif

// Handles are distinct pointer types, so that an HWND cannot be passed where an HDC goes.
#define PACELOT_DECLARE_HANDLE(name)                                                               \
    struct name##__;                                                                               \
    using name = name##__*
// Each use names its own incomplete struct, so a handle can be copied and compared but not
// dereferenced, and turning one kind into another takes a reinterpret_cast.
PACELOT_DECLARE_HANDLE(HWND);
PACELOT_DECLARE_HANDLE(HINSTANCE);
PACELOT_DECLARE_HANDLE(HDC);
PACELOT_DECLARE_HANDLE(HGDIOBJ);
PACELOT_DECLARE_HANDLE(HBITMAP);
PACELOT_DECLARE_HANDLE(HBRUSH);
PACELOT_DECLARE_HANDLE(HPEN);
PACELOT_DECLARE_HANDLE(HFONT);
PACELOT_DECLARE_HANDLE(HRGN);
PACELOT_DECLARE_HANDLE(HMENU);
PACELOT_DECLARE_HANDLE(HICON);
PACELOT_DECLARE_HANDLE(HCURSOR);
PACELOT_DECLARE_HANDLE(HKEY);
PACELOT_DECLARE_HANDLE(HRSRC);
PACELOT_DECLARE_HANDLE(HIMAGELIST);
PACELOT_DECLARE_HANDLE(HTREEITEM);
using HANDLE = void*;
using HMODULE = HINSTANCE;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using PHKEY = HKEY*;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// All bits are set, so a test against nullptr does not catch it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using UUID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
// By the Win32 convention right and bottom lie just outside the rectangle, so the width is right -
// left: 10 to 30 covers 20 pixels.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// The day of the week sits between month and day, and positional initialisers must follow that
// order: {2026, 1, 1, 5} is Monday 5 January 2026.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// One 64-bit count in two halves, low half first. Join them by shifting, not by casting the
// pointer: the struct is aligned only for a DWORD.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// Both halves are cut to a byte first, so excess bits of lo cannot spill into hi.
#define MAKEWORD(lo, hi)                                                                           \
    (static_cast<WORD>((static_cast<BYTE>(lo)) | (static_cast<WORD>(static_cast<BYTE>(hi)) << 8)))
// The high half is widened to DWORD before the shift; as a WORD it would be promoted to int and
// could reach the sign bit. The result is signed: a high half of 0x8000 or more makes it negative.
#define MAKELONG(lo, hi)                                                                           \
    (static_cast<LONG>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
// The result is unsigned, so a packed coordinate of -1 comes out as 65535 until it is cast to
// SHORT.
#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
// Takes bits 16 to 31 even of a 64-bit value: 0x12345678 gives 0x1234.
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xff))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xff))
// The pointer's value is the identifier itself, so it must be tested with IS_INTRESOURCE before
// anything reads through it.
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
// True for pointer values up to 0xffff, which includes a null pointer.
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
// The primary language fills the low 10 bits and the sublanguage the bits above: (0x09, 0x01)
// gives 0x0409.
#define MAKELANGID(p, s) ((static_cast<WORD>(s) << 10) | static_cast<WORD>(p))
#define PRIMARYLANGID(lgid) (static_cast<WORD>(lgid) & 0x3ff)
#define SUBLANGID(lgid) (static_cast<WORD>(lgid) >> 10)
// Red is the lowest byte, the reverse of the web's order: RGB(0x11, 0x22, 0x33) is 0x00332211.
#define RGB(r, g, b)                                                                               \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
// The cast to WORD drops blue before the shift: 0x00332211 becomes 0x2211, then 0x22.
#define GetGValue(rgb) (LOBYTE(static_cast<WORD>(rgb) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

// Only the sign decides, so S_FALSE counts as success too; a comparison with S_OK would reject it.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
#define S_OK (static_cast<HRESULT>(0))
#define S_FALSE (static_cast<HRESULT>(1))
// The constant is too large for a positive HRESULT; the cast makes it negative, which is what
// FAILED looks for.
#define E_FAIL (static_cast<HRESULT>(0x80004005))
#define E_NOTIMPL (static_cast<HRESULT>(0x80004001))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000E))
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057))
#define E_POINTER (static_cast<HRESULT>(0x80004003))
#define E_NOINTERFACE (static_cast<HRESULT>(0x80004002))
#define E_UNEXPECTED (static_cast<HRESULT>(0x8000FFFF))

#define WINAPI
#define CALLBACK
#define APIENTRY
