/*
 * Forwards raw block operations to the C run time, whose rules on null, size and overlap apply
 * unchanged.
 */
#include "runtime/Memory.h"

#include "runtime/TypeRegistry.h"

#include <cstdlib>
#include <cstring>

PACELOT_DEFINE_CLASS(Memory, Object, "AAE8A867-0732-4528-9C4C-19CC3FB6C6D2")

void* Memory::Allocate(std::size_t bytes) {
    return std::malloc(bytes);
}

void Memory::Free(void* block) {
    std::free(block);
}

// On failure the result is null and the old block stays allocated, so keep its pointer until the
// result is checked.
void* Memory::Reallocate(void* block, std::size_t bytes) {
    return std::realloc(block, bytes);
}

// The ranges must not overlap; use Move when they may.
void Memory::Copy(void* destination, const void* source, std::size_t bytes) {
    std::memcpy(destination, source, bytes);
}

void Memory::Move(void* destination, const void* source, std::size_t bytes) {
    std::memmove(destination, source, bytes);
}

void Memory::Fill(void* destination, int value, std::size_t bytes) {
    std::memset(destination, value, bytes);
}

int Memory::Compare(const void* a, const void* b, std::size_t bytes) {
    return std::memcmp(a, b, bytes);
}
