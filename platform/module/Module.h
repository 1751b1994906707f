// Modules and resources: resource-only libraries opened as data, the executable's own
// resource image, the built-in system libraries, and the resource functions over them.
#pragma once

#include "platform/WinTypes.h"
#include "platform/module/ImageList.h"
#include "platform/module/ResourceTypes.h"

// An exported routine of a module; the caller casts it to the routine's real type. It has no
// arguments and no result so that such casts compile without a function-type warning.
using FARPROC = void (*)();

// Opens a resource-only library as data (its code is never run) or gives a system library
// (RegisterSystemModule). A bare file name is looked for in the executable's folder, a name
// with a folder is taken as it stands; '\' and '/' both separate folders and ".dll" is added
// to a name without an extension. Loading one file again gives the same handle with a higher
// load count. Fails with ERROR_MOD_NOT_FOUND, or ERROR_BAD_FORMAT for a damaged or foreign
// file or one that has code to run.
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The full path of a module's file: for the executable (null) its real Linux path, with '/'
// separators, which every file function accepts. A path that does not fit is cut and
// terminated; the result is then `size` and the last error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

// Finds a resource in the first language the module has for it (a module carries one).
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
// Copies string `id` (cut to bufferMax - 1 units) and returns its length; 0 for a missing or
// empty string, with the last error set. A bufferMax of 0 stores a read-only pointer to the
// stored, unterminated text into the buffer instead.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// Loads a bitmap (IMAGE_BITMAP: an RT_BITMAP resource, scaled to cx x cy unless those are 0)
// or an icon (IMAGE_ICON) as a 24-bit DIB section; null with the last error set otherwise.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);
