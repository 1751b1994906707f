// The global type list, filled during static initialisation and read-only afterwards, the
// lookups over it and the casts to a class that test the object's type first.
//
// A class is entered once, in its source file:
//     PACELOT_DEFINE_CLASS(ArgumentException, Exception, "54CAFB76-…", IArgumentException)
// names the class, its base, its type GUID and the interfaces it adds (none, one or more).
// PACELOT_DEFINE_NAMED_CLASS gives a type name that differs from the C++ class name.
#pragma once

#include "runtime/Object.h"

// Fills descriptor (the GUID is copied), links it at the head of the type list, returns it.
TypeDescriptor* RegisterType(TypeDescriptor* descriptor, ObjectFactory factory, const WCHAR* name,
                             const GUID& guid, const TypeDescriptor* base);
// Fills entry and prepends it to owner's interface map, so the entry added last is searched
// first.
void AddInterfaceMapEntry(InterfaceMapEntry* entry, const InterfaceDescriptor* implemented,
                          InterfaceCast cast, TypeDescriptor* owner);

// The most recently entered descriptor; follow next for the others.
const TypeDescriptor* FirstRegisteredType();
// The descriptor of the empty reference, named "(null)".
const TypeDescriptor& NullTypeDescriptor();
// True when type or one of its bases has the GUID of kind.
bool IsKindOfType(const TypeDescriptor* type, const TypeDescriptor* kind);

// A new Type over the first descriptor with that GUID, or empty.
InterfacePtr<Type> FindType(const GUID& guid);
// Throws Exception "Component could not be found." when no type has that GUID.
InterfacePtr<IObject> CreateInstanceByGuid(const GUID& guid);
// The object's type, or the "(null)" type for an empty reference.
InterfacePtr<Type> GetTypeOf(IObject* object);

// The class descriptor of object's class (the "(null)" descriptor for an empty reference).
const TypeDescriptor& TypeDescriptorOf(IObject* object);

[[noreturn]] void ThrowBadClassCast();

// The object as its class C when its type is C or derives from it; empty otherwise.
template <class C> InterfacePtr<C> TryClassCast(IObject* object) {
    if (object == nullptr || !IsKindOfType(&TypeDescriptorOf(object), &C::ClassDescriptor())) {
        return {};
    }
    return InterfacePtr<C>(dynamic_cast<C*>(object));
}

// As TryClassCast, but a failed test throws Exception "Bad class cast"; empty stays empty.
template <class C> InterfacePtr<C> ClassCast(IObject* object) {
    if (object == nullptr) {
        return {};
    }
    InterfacePtr<C> cast = TryClassCast<C>(object);
    if (cast.IsEmpty()) {
        ThrowBadClassCast();
    }
    return cast;
}

template <class Class, class... Interfaces>
const TypeDescriptor& RegisterClassType(const WCHAR* name, const GUID& guid,
                                        const TypeDescriptor* base) {
    static TypeDescriptor descriptor;
    static InterfaceMapEntry entries[sizeof...(Interfaces) + 1];
    RegisterType(&descriptor, nullptr, name, guid, base);
    InterfaceMapEntry* entry = entries;
    (AddInterfaceMapEntry(entry++, &Interfaces::descriptor, &CastToInterface<Class, Interfaces>,
                          &descriptor),
     ...);
    return descriptor;
}

#define PACELOT_CONCAT_INNER(a, b) a##b
#define PACELOT_CONCAT(a, b) PACELOT_CONCAT_INNER(a, b)

// Runs a descriptor request during static initialisation, so that the class is in the type
// list before the entry point runs.
#define PACELOT_REGISTER_AT_START_UP(request)                                                      \
    namespace {                                                                                    \
    [[maybe_unused]] const TypeDescriptor& PACELOT_CONCAT(pacelotStartUpType, __LINE__) = request; \
    }

#define PACELOT_DEFINE_NAMED_CLASS(Class, typeName, Base, guidText, ...)                           \
    const TypeDescriptor& Class::ClassDescriptor() {                                               \
        static const TypeDescriptor& descriptor =                                                  \
            RegisterClassType<Class __VA_OPT__(, ) __VA_ARGS__>(typeName, MakeGuid(guidText),      \
                                                                &Base::ClassDescriptor());         \
        return descriptor;                                                                         \
    }                                                                                              \
    PACELOT_REGISTER_AT_START_UP(Class::ClassDescriptor())

#define PACELOT_DEFINE_CLASS(Class, Base, guidText, ...)                                           \
    PACELOT_DEFINE_NAMED_CLASS(Class, u"" #Class, Base, guidText __VA_OPT__(, ) __VA_ARGS__)
