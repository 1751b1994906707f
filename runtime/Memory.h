// The library's raw block routines, one to one onto the C run time's. The class is never
// instantiated; it is in the type list so that the routines have a home.
#pragma once

#include "runtime/Object.h"

#include <cstddef>

class Memory : public Object {
    PACELOT_OBJECT(Memory)
public:
    Memory() = delete;

    static void* Allocate(std::size_t bytes);
    static void Free(void* block);
    static void* Reallocate(void* block, std::size_t bytes);
    static void Copy(void* destination, const void* source, std::size_t bytes);
    static void Move(void* destination, const void* source, std::size_t bytes);
    static void Fill(void* destination, int value, std::size_t bytes);
    static int Compare(const void* a, const void* b, std::size_t bytes);
};
