// The Type object over one class's type descriptor; a new one is made for every request.
#pragma once

#include "runtime/Object.h"

class TypeImpl : public Object, public virtual Type {
    PACELOT_OBJECT(TypeImpl)
public:
    explicit TypeImpl(const TypeDescriptor* described);

    InterfacePtr<IObject> CreateInstance() override;
    String GetName() override;
    const GUID* GetGuid() override;
    InterfacePtr<IObject> GetNullReference() override;
    bool IsKindOf(const TypeDescriptor* kind) override;
    String ToString() override;

private:
    const TypeDescriptor* described_;
};
