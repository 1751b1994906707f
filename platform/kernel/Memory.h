// Local memory: the blocks FormatMessageW hands out and callers release with LocalFree.
#pragma once

#include "platform/WinTypes.h"

#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

// Blocks are fixed: the handle is the address of the memory. LMEM_MOVEABLE is accepted
// and changes nothing. Out of memory gives NULL with ERROR_NOT_ENOUGH_MEMORY.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
// Returns NULL on success; a pointer that LocalAlloc did not give returns that pointer with
// ERROR_INVALID_HANDLE. NULL is accepted and does nothing.
HLOCAL LocalFree(HLOCAL memory);
// Grows or shrinks a block. Moving it needs LMEM_MOVEABLE in flags, as on the handheld;
// without it only shrinking succeeds. LMEM_ZEROINIT clears the grown part.
HLOCAL LocalReAlloc(HLOCAL memory, SIZE_T bytes, UINT flags);
