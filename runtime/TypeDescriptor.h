// The static descriptors of the type list: one per class, with the interfaces the class adds.
#pragma once

#include "runtime/IObject.h"

#include <type_traits>

class Object;

// Converts an object to one of the interfaces an entry lists, or to an ancestor of it.
using InterfaceCast = void* (*)(Object* object, const InterfaceDescriptor* target);
using ObjectFactory = IObject* (*)();

struct InterfaceMapEntry {
    const InterfaceDescriptor* implemented = nullptr;
    InterfaceCast cast = nullptr;
    const InterfaceMapEntry* next = nullptr; // the next entry of the same class
};

struct TypeDescriptor {
    GUID guid{};
    const WCHAR* name = nullptr;
    ObjectFactory factory = nullptr;                 // none of the system's classes has one
    const InterfaceMapEntry* interfaceMap = nullptr; // head of the interfaces the class adds
    const TypeDescriptor* base = nullptr;
    const TypeDescriptor* next = nullptr; // link of the global type list
};

// The sub-object of interface I, or of the ancestor of I that target describes.
template <class I> void* UpcastInterface(I* pointer, const InterfaceDescriptor* target) {
    if (&I::descriptor == target) {
        return pointer;
    }
    if constexpr (std::is_same_v<typename I::ParentInterface, IObject>) {
        return nullptr;
    } else {
        return UpcastInterface<typename I::ParentInterface>(pointer, target);
    }
}

template <class Class, class I>
void* CastToInterface(Object* object, const InterfaceDescriptor* target) {
    return UpcastInterface<I>(static_cast<I*>(static_cast<Class*>(object)), target);
}
