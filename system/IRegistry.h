// The registry's four root keys. Each call returns the same key object.
#pragma once

#include "system/IRegKey.h"

class IRegistry : public virtual IObject {
    PACELOT_INTERFACE(IRegistry, IObject, "1E24A921-C53F-4748-B6E7-65CA0A7368BB")
public:
    virtual InterfacePtr<IRegKey> ClassesRoot() = 0;
    virtual InterfacePtr<IRegKey> CurrentUser() = 0;
    virtual InterfacePtr<IRegKey> LocalMachine() = 0;
    virtual InterfacePtr<IRegKey> Users() = 0;
};
