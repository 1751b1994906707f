// The holder through which all code keeps interfaces and objects: one pointer, one reference.
// Taking a pointer to another interface queries the holder's interface (and throws
// InvalidCastException when the object lacks it); a pointer that converts implicitly is
// simply taken. Holders of a class type are reached from an interface with ClassCast.
#pragma once

#include "runtime/IObject.h"

#include <concepts>
#include <cstddef>
#include <utility>

// Interfaces carry a descriptor; classes (which inherit their interfaces' descriptors) are
// told apart by their class descriptor.
template <class T>
concept ObjectInterface = requires {
    { T::descriptor } -> std::convertible_to<const InterfaceDescriptor&>;
}
&&!requires {
    T::ClassDescriptor();
};

template <class T> class InterfacePtr {
public:
    InterfacePtr() noexcept = default;
    InterfacePtr(std::nullptr_t) noexcept {}
    InterfacePtr(T* pointer) : pointer_(pointer) { AddRefHeld(); }
    InterfacePtr(const InterfacePtr& other) : InterfacePtr(other.pointer_) {}
    InterfacePtr(InterfacePtr&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> InterfacePtr(U* pointer)
        : InterfacePtr(static_cast<T*>(pointer)) {}

    template <class U>
    requires(!std::convertible_to<U*, T*>) InterfacePtr(U* pointer) : pointer_(Query(pointer)) {}

    template <class U> InterfacePtr(const InterfacePtr<U>& other) : InterfacePtr(other.Get()) {}

    ~InterfacePtr() { ReleaseHeld(); }

    // Takes the new value before releasing the old one, so that assigning a holder's own
    // value (or an object that only the old value keeps alive) is harmless.
    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    // Adopts a pointer that already carries a reference for the holder.
    static InterfacePtr Adopt(T* pointer) noexcept {
        InterfacePtr holder;
        holder.pointer_ = pointer;
        return holder;
    }
    // Gives up the reference to the caller.
    T* Detach() noexcept { return std::exchange(pointer_, nullptr); }
    void Reset() noexcept { InterfacePtr().Swap(*this); }
    void Swap(InterfacePtr& other) noexcept { std::swap(pointer_, other.pointer_); }

    T* Get() const noexcept { return pointer_; }
    T* operator->() const noexcept { return pointer_; }
    T& operator*() const noexcept { return *pointer_; }
    operator T*() const noexcept { return pointer_; }
    bool IsEmpty() const noexcept { return pointer_ == nullptr; }

private:
    void AddRefHeld() {
        if (pointer_ != nullptr) {
            pointer_->AddRef();
        }
    }
    void ReleaseHeld() noexcept {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }

    template <class U> static T* Query(U* source) {
        static_assert(ObjectInterface<T>, "a class is reached from an interface with ClassCast");
        if (source == nullptr) {
            return nullptr;
        }
        void* result = nullptr;
        source->QueryInterface(T::descriptor.iid, &result);
        return static_cast<T*>(result);
    }

    T* pointer_ = nullptr;
};

// The interface I of an object, or an empty holder when the object lacks it (never throws).
template <ObjectInterface I> InterfacePtr<I> TryQuery(IObject* object) {
    if (object == nullptr) {
        return {};
    }
    void* extended = nullptr;
    object->QueryInterface(IObjectEx::descriptor.iid, &extended);
    auto holder = InterfacePtr<IObjectEx>::Adopt(static_cast<IObjectEx*>(extended));
    void* result = nullptr;
    holder->TryQueryInterface(I::descriptor.iid, &result);
    return InterfacePtr<I>::Adopt(static_cast<I*>(result));
}
