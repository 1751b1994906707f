/*
 * Puts a header with a marker and the requested size in front of each block and hands out the
 * address just after it. Freeing and resizing step back to that header and go on only if the
 * marker matches. Failures are reported through SetLastError.
 */
#include "platform/kernel/Memory.h"

#include "platform/kernel/LastError.h"

#include <cstdlib>
#include <cstring>

namespace {

// Each block starts with this header, which LocalFree checks so that a foreign pointer is
// refused instead of corrupting the heap. Its size keeps the memory 16-byte aligned.
struct alignas(16) BlockHeader {
    std::uint64_t magic;
    // The size last asked for, without the header.
    SIZE_T bytes;
};

constexpr std::uint64_t blockMagic = 0x4C6F63616C4D656DULL;

BlockHeader* HeaderOf(HLOCAL memory) {
    auto* header = static_cast<BlockHeader*>(memory) - 1;
    return header->magic == blockMagic ? header : nullptr;
}

HLOCAL MemoryOf(BlockHeader* header) {
    return header + 1;
}

// Keeps the sum of header and bytes from wrapping round to a small allocation.
bool TooLarge(SIZE_T bytes) {
    return bytes > SIZE_MAX - sizeof(BlockHeader);
}

HLOCAL OutOfMemory() {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

} // namespace

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    if (TooLarge(bytes)) {
        return OutOfMemory();
    }
    void* raw = (flags & LMEM_ZEROINIT) != 0 ? std::calloc(1, sizeof(BlockHeader) + bytes)
                                             : std::malloc(sizeof(BlockHeader) + bytes);
    if (raw == nullptr) {
        return OutOfMemory();
    }
    auto* header = static_cast<BlockHeader*>(raw);
    header->magic = blockMagic;
    header->bytes = bytes;
    return MemoryOf(header);
}

HLOCAL LocalFree(HLOCAL memory) {
    if (memory == nullptr) {
        return nullptr;
    }
    BlockHeader* header = HeaderOf(memory);
    if (header == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    header->magic = 0;
    std::free(header);
    return nullptr;
}

HLOCAL LocalReAlloc(HLOCAL memory, SIZE_T bytes, UINT flags) {
    BlockHeader* header = memory != nullptr ? HeaderOf(memory) : nullptr;
    if (header == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const SIZE_T oldBytes = header->bytes;
    // Shrinking only records the new size. Later growth counts from it: 100 to 40 to 60 bytes with
    // LMEM_ZEROINIT clears bytes 40 to 59.
    if (bytes <= oldBytes) {
        header->bytes = bytes;
        return memory;
    }
    if ((flags & LMEM_MOVEABLE) == 0 || TooLarge(bytes)) {
        return OutOfMemory();
    }
    auto* moved = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + bytes));
    // A failed realloc leaves the old block valid, and the caller still owns it.
    if (moved == nullptr) {
        return OutOfMemory();
    }
    moved->bytes = bytes;
    if ((flags & LMEM_ZEROINIT) != 0) {
        std::memset(static_cast<char*>(MemoryOf(moved)) + oldBytes, 0, bytes - oldBytes);
    }
    return MemoryOf(moved);
}
