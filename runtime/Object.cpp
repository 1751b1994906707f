#include "runtime/Object.h"

#include "platform/kernel/Interlocked.h"
#include "runtime/Throw.h"
#include "runtime/TypeImpl.h"
#include "runtime/TypeRegistry.h"

namespace {
LONG volatile liveObjects = 0;
}

const TypeDescriptor& Object::ClassDescriptor() {
    static TypeDescriptor descriptor;
    static const TypeDescriptor* registered = RegisterType(
        &descriptor, nullptr, u"Object", MakeGuid("E7BCED09-15AD-41A6-B300-5B6D0D0214C1"), nullptr);
    return *registered;
}
PACELOT_REGISTER_AT_START_UP(Object::ClassDescriptor())

Object::Object() {
    InterlockedIncrement(&liveObjects);
}

Object::~Object() {
    InterlockedDecrement(&liveObjects);
}

LONG Object::GetLiveCount() {
    return liveObjects;
}

const TypeDescriptor* Object::GetTypeDescriptor() const {
    return &ClassDescriptor();
}

LONG Object::AddRef() {
    return InterlockedIncrement(&count_);
}

LONG Object::Release() {
    LONG count = InterlockedDecrement(&count_);
    if (count == 0) {
        delete this;
    }
    return count;
}

// IObject and IObjectEx are the object itself; the others are found in the interface maps of
// the class and its bases, the class's own map first. The root IObject is never compared
// there, so a map entry for any interface matches only that interface and its ancestors.
void* Object::FindInterface(REFIID iid) {
    if (GuidsEqual(iid, IObject::descriptor.iid)) {
        return static_cast<IObject*>(this);
    }
    if (GuidsEqual(iid, IObjectEx::descriptor.iid)) {
        return static_cast<IObjectEx*>(this);
    }
    for (const TypeDescriptor* type = GetTypeDescriptor(); type != nullptr; type = type->base) {
        for (const InterfaceMapEntry* entry = type->interfaceMap; entry != nullptr;
             entry = entry->next) {
            for (const InterfaceDescriptor* candidate = entry->implemented;
                 candidate->parent != nullptr; candidate = candidate->parent) {
                if (GuidsEqual(candidate->iid, iid)) {
                    return entry->cast(this, candidate);
                }
            }
        }
    }
    return nullptr;
}

void Object::QueryInterface(REFIID iid, void** result) {
    void* found = FindInterface(iid);
    if (found == nullptr) {
        ThrowInvalidCastException(iid, GetType());
    }
    AddRef();
    *result = found;
}

bool Object::TryQueryInterface(REFIID iid, void** result) {
    void* found = FindInterface(iid);
    if (found != nullptr) {
        AddRef();
    }
    *result = found;
    return found != nullptr;
}

InterfacePtr<Type> Object::GetType() {
    return MakeObject<TypeImpl>(GetTypeDescriptor());
}

String Object::ToString() {
    return u"No description";
}

LONG Object::GetHashCode() {
    return static_cast<LONG>(reinterpret_cast<std::uintptr_t>(this));
}

bool Object::Equals(IObject* other) {
    // Interfaces inherit IObject virtually, so every object has exactly one IObject
    // sub-object and comparing those pointers is comparing identities.
    return other != nullptr && other == static_cast<IObject*>(this);
}
