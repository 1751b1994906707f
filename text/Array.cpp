/*
 * Allocates, counts and frees the blocks behind Array handles, each block being a header followed
 * by its elements. A block starts with one reference, owned by the handle that asked for it. When
 * a release returns true, that handle must destroy the elements before it calls FreeArray, because
 * nothing here knows their type.
 */
#include "text/Array.h"

#include "platform/kernel/Interlocked.h"
#include "runtime/Memory.h"
#include "runtime/Throw.h"

#include <new>

namespace array_detail {

namespace {
// Shared by the empty arrays of every element type; never counted and never freed.
constinit ArrayHeader emptyArray{-1, 0};
} // namespace

ArrayHeader* EmptyArrayHeader() {
    return &emptyArray;
}

ArrayHeader* AllocateArray(INT length, std::size_t elementSize) {
    if (length < 0) {
        ThrowArgumentOutOfRangeException(u"Array", u"length");
    }
    if (length == 0) {
        return &emptyArray;
    }
    // Three 4-byte elements take 8 + 3 * 4 = 20 bytes.
    auto* header = static_cast<ArrayHeader*>(
        Memory::Allocate(sizeof(ArrayHeader) + static_cast<std::size_t>(length) * elementSize));
    if (header == nullptr) {
        throw std::bad_alloc();
    }
    header->count = 1;
    header->length = length;
    return header;
}

void FreeArray(ArrayHeader* header) {
    Memory::Free(header);
}

bool AddArrayReference(ArrayHeader* header) {
    if (header->count < 0) {
        return false;
    }
    InterlockedIncrement(&header->count);
    return true;
}

bool ReleaseArrayReference(ArrayHeader* header) {
    // The sign test comes first, so the shared empty header is never decremented or reported as
    // ready to free.
    return header->count >= 0 && InterlockedDecrement(&header->count) <= 0;
}

void ThrowArrayIndexOutOfRange() {
    ThrowArgumentOutOfRangeException(u"Array", u"index");
}

} // namespace array_detail
