// Modules and resources: resource-only libraries opened as data, the executable's own
// resource image, the built-in system libraries, and the resource functions over them.
#pragma once

#include "platform/WinTypes.h"
#include "platform/module/ResourceTypes.h"

// An exported routine of a module; the caller casts it to the routine's real type. It has no
// arguments and no result so that such casts compile without a function-type warning.
using FARPROC = void (*)();

HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
HMODULE GetModuleHandleW(LPCWSTR moduleName);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
BOOL FreeResource(HGLOBAL resource);
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// Loads a bitmap (IMAGE_BITMAP: an RT_BITMAP resource, scaled to cx x cy unless those are 0)
// or an icon (IMAGE_ICON) as a 24-bit DIB section; null with the last error set otherwise.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);
