// The root interfaces of the object model. Every interface is an abstract class that inherits
// its parent interface virtually, so that a class implementing an interface and a derived
// one holds a single sub-object per interface and inherits its base class's implementations.
//
// Declaring an interface:
//     class IComparable : public virtual IObject {
//         PACELOT_INTERFACE(IComparable, IObject, "B219C076-7395-47EE-B760-49A3542594E7")
//     public:
//         virtual LONG CompareTo(IObject* other) = 0;
//     };
#pragma once

#include "platform/WinTypes.h"
#include "runtime/GuidLiteral.h"

class String;
class Type;
struct TypeDescriptor;
template <class T> class InterfacePtr;

// One static instance per interface, constant-initialised so that it is valid before any
// start-up code runs.
struct InterfaceDescriptor {
    IID iid;
    const WCHAR* name;
    const InterfaceDescriptor* parent; // only IObject has none
};

#define PACELOT_INTERFACE(Interface, Parent, iidText)                                              \
public:                                                                                            \
    using ParentInterface = Parent;                                                                \
    static constexpr InterfaceDescriptor descriptor{MakeGuid(iidText), u"" #Interface,             \
                                                    &Parent::descriptor};

class IObject {
public:
    static constexpr InterfaceDescriptor descriptor{
        MakeGuid("00094BDB-1BC3-470B-A20B-03062EC95E14"), u"IObject", nullptr};

    // These three act on the whole object whichever interface they are called through.
    virtual LONG AddRef() = 0;
    virtual LONG Release() = 0;
    // Stores the interface with one reference in *result; throws InvalidCastException when
    // the object does not expose it.
    virtual void QueryInterface(REFIID iid, void** result) = 0;

protected:
    virtual ~IObject() = default;
};

class IObjectEx : public virtual IObject {
    PACELOT_INTERFACE(IObjectEx, IObject, "14B0F2FE-327B-4546-8C14-58CEFEE87A67")
public:
    // The same search as QueryInterface; stores the interface or nullptr and never throws.
    virtual bool TryQueryInterface(REFIID iid, void** result) = 0;
    virtual InterfacePtr<Type> GetType() = 0;
    virtual String ToString() = 0;
    virtual LONG GetHashCode() = 0;
    virtual bool Equals(IObject* other) = 0;
};
