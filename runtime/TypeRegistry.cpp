/*
 * Keeps the global type list, a chain through the descriptors' next links, and answers lookups by
 * GUID or by object. Descriptor functions enter their class through RegisterType, once each,
 * during static initialisation.
 */
#include "runtime/TypeRegistry.h"

#include "runtime/Throw.h"
#include "runtime/TypeImpl.h"

namespace {

// constinit sets the head before any dynamic initialiser runs, so source files may register in
// whatever order they start up.
constinit const TypeDescriptor* typeListHead = nullptr;

const TypeDescriptor& NoDescriptionDescriptor() {
    static TypeDescriptor descriptor;
    static const TypeDescriptor* registered =
        RegisterType(&descriptor, nullptr, u"(nodesc)",
                     MakeGuid("5BEC8A3C-FA29-4F63-92B5-0366A3041E98"), nullptr);
    return *registered;
}

} // namespace

PACELOT_REGISTER_AT_START_UP(NullTypeDescriptor())
PACELOT_REGISTER_AT_START_UP(NoDescriptionDescriptor())

TypeDescriptor* RegisterType(TypeDescriptor* descriptor, ObjectFactory factory, const WCHAR* name,
                             const GUID& guid, const TypeDescriptor* base) {
    descriptor->guid = guid;
    descriptor->name = name;
    descriptor->factory = factory;
    descriptor->base = base;
    // Registering a descriptor twice in a row would link it to itself and make list walks endless;
    // the static locals in the descriptor functions prevent that.
    descriptor->next = typeListHead;
    typeListHead = descriptor;
    return descriptor;
}

void AddInterfaceMapEntry(InterfaceMapEntry* entry, const InterfaceDescriptor* implemented,
                          InterfaceCast cast, TypeDescriptor* owner) {
    entry->implemented = implemented;
    entry->cast = cast;
    // Must precede the change of the owner's head, or the entries already there would be lost.
    entry->next = owner->interfaceMap;
    owner->interfaceMap = entry;
}

const TypeDescriptor* FirstRegisteredType() {
    return typeListHead;
}

const TypeDescriptor& NullTypeDescriptor() {
    static TypeDescriptor descriptor;
    static const TypeDescriptor* registered = RegisterType(
        &descriptor, nullptr, u"(null)", MakeGuid("04351D96-37AF-4DAB-9942-55976404A39E"), nullptr);
    return *registered;
}

// A type counts as its own kind. kind must not be null when type is given.
bool IsKindOfType(const TypeDescriptor* type, const TypeDescriptor* kind) {
    for (; type != nullptr; type = type->base) {
        if (GuidsEqual(type->guid, kind->guid)) {
            return true;
        }
    }
    return false;
}

InterfacePtr<Type> FindType(const GUID& guid) {
    for (const TypeDescriptor* type = typeListHead; type != nullptr; type = type->next) {
        if (GuidsEqual(type->guid, guid)) {
            return MakeObject<TypeImpl>(type);
        }
    }
    return {};
}

// An unknown GUID throws, but a known type without a factory gives an empty reference, so callers
// must test the result.
InterfacePtr<IObject> CreateInstanceByGuid(const GUID& guid) {
    InterfacePtr<Type> type = FindType(guid);
    if (type.IsEmpty()) {
        ThrowException(u"Component could not be found.");
    }
    return type->CreateInstance();
}

InterfacePtr<Type> GetTypeOf(IObject* object) {
    if (object == nullptr) {
        return MakeObject<TypeImpl>(&NullTypeDescriptor());
    }
    InterfacePtr<IObjectEx> extended = object;
    return extended->GetType();
}

const TypeDescriptor& TypeDescriptorOf(IObject* object) {
    // A null object and one not derived from Object both give null here, and so the "(null)"
    // descriptor.
    const auto* asObject = dynamic_cast<const Object*>(object);
    return asObject != nullptr ? *asObject->GetTypeDescriptor() : NullTypeDescriptor();
}

// Defined here so that the ClassCast template needs no include of runtime/Throw.h.
void ThrowBadClassCast() {
    ThrowException(u"Bad class cast");
}
