// A fixed-length, reference-counted array handle. Copies share the buffer; the creator fills
// the elements in place before sharing the array. Element access is checked. Character, byte
// and integer elements start uninitialised, strings empty, object references empty. Every
// array of length 0 is the one shared static empty array.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace array_detail {

struct ArrayHeader {
    LONG volatile count; // negative for the shared static empty array
    LONG length;
};

ArrayHeader* EmptyArrayHeader();
// Throws std::bad_alloc when memory runs out, as operator new does.
ArrayHeader* AllocateArray(INT length, std::size_t elementSize);
void FreeArray(ArrayHeader* header);
bool AddArrayReference(ArrayHeader* header);     // false for the shared empty array
bool ReleaseArrayReference(ArrayHeader* header); // true when the last reference went
[[noreturn]] void ThrowArrayIndexOutOfRange();

} // namespace array_detail

template <class T> class Array {
    static_assert(alignof(T) <= sizeof(array_detail::ArrayHeader),
                  "elements follow the 8-byte header");

public:
    Array() noexcept : header_(array_detail::EmptyArrayHeader()) {}
    // A negative length throws ArgumentOutOfRangeException ("Array", "length").
    explicit Array(INT length) : header_(array_detail::AllocateArray(length, sizeof(T))) {
        if constexpr (!std::is_trivially_default_constructible_v<T>) {
            for (INT i = 0; i < Length(); ++i) {
                new (Elements() + i) T();
            }
        }
    }
    Array(const Array& other) noexcept : header_(other.header_) {
        array_detail::AddArrayReference(header_);
    }
    Array(Array&& other) noexcept
        : header_(std::exchange(other.header_, array_detail::EmptyArrayHeader())) {}
    Array& operator=(Array other) noexcept {
        std::swap(header_, other.header_);
        return *this;
    }
    ~Array() {
        if (array_detail::ReleaseArrayReference(header_)) {
            DestroyElements();
            array_detail::FreeArray(header_);
        }
    }

    INT Length() const noexcept { return header_->length; }
    bool IsEmpty() const noexcept { return Length() == 0; }

    // index < 0 or index >= Length() throws ArgumentOutOfRangeException ("Array", "index").
    T& operator[](INT index) {
        CheckIndex(index);
        return Elements()[index];
    }
    const T& operator[](INT index) const {
        CheckIndex(index);
        return Elements()[index];
    }

    T* Data() noexcept { return Elements(); }
    const T* Data() const noexcept { return Elements(); }
    T* begin() noexcept { return Elements(); }
    T* end() noexcept { return Elements() + Length(); }
    const T* begin() const noexcept { return Elements(); }
    const T* end() const noexcept { return Elements() + Length(); }

    // True when both handles share one buffer.
    bool SharesBufferWith(const Array& other) const noexcept { return header_ == other.header_; }

private:
    T* Elements() const noexcept { return reinterpret_cast<T*>(header_ + 1); }
    void CheckIndex(INT index) const {
        if (index < 0 || index >= Length()) {
            array_detail::ThrowArrayIndexOutOfRange();
        }
    }
    void DestroyElements() noexcept {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (INT i = 0; i < Length(); ++i) {
                Elements()[i].~T();
            }
        }
    }

    array_detail::ArrayHeader* header_;
};
