// The run-time type object: what a class's type descriptor says, as an interface.
#pragma once

#include "runtime/InterfacePtr.h"
#include "runtime/TypeDescriptor.h"

class Type : public virtual IObject {
    PACELOT_INTERFACE(Type, IObject, "13EEA169-26A7-47AC-A19B-69B479D15985")
public:
    // A new instance from the descriptor's factory, or empty when it has none.
    virtual InterfacePtr<IObject> CreateInstance() = 0;
    virtual String GetName() = 0;
    virtual const GUID* GetGuid() = 0;
    virtual InterfacePtr<IObject> GetNullReference() = 0;
    // True when the described class or one of its bases has the GUID of kind.
    virtual bool IsKindOf(const TypeDescriptor* kind) = 0;
};
