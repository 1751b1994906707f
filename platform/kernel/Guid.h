// GUID text in registry form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, and new random GUIDs.
#pragma once

#include "platform/WinTypes.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using LPCLSID = CLSID*;
using RPC_STATUS = LONG;

#define CO_E_CLASSSTRING (static_cast<HRESULT>(0x800401F3))
#define RPC_S_OK 0
#define RPC_S_UUID_NO_ADDRESS 1739

// The 38-character text with braces and upper-case hexadecimal. Returns 39 (the characters
// with the terminator), or 0 when size is below 39 (nothing is written then).
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size);

// Parses exactly the braced 38-character form (either case of hexadecimal). Bad text gives
// CO_E_CLASSSTRING and leaves *clsid unchanged; a null clsid gives E_INVALIDARG.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);

// A random (version 4, variant 10) GUID from the kernel's random source. RPC_S_UUID_NO_ADDRESS
// for a null uuid or when no random bytes can be had; the GUID is then unchanged.
RPC_STATUS UuidCreate(UUID* uuid);
