// The registry object: builds the four root keys once and hands out references to them.
#pragma once

#include "runtime/Object.h"
#include "system/IRegistry.h"

class RegistryImpl : public Object, public virtual IRegistry {
    PACELOT_OBJECT(RegistryImpl)
public:
    RegistryImpl();

    InterfacePtr<IRegKey> ClassesRoot() override;
    InterfacePtr<IRegKey> CurrentUser() override;
    InterfacePtr<IRegKey> LocalMachine() override;
    InterfacePtr<IRegKey> Users() override;

private:
    InterfacePtr<IRegKey> classesRoot_;
    InterfacePtr<IRegKey> currentUser_;
    InterfacePtr<IRegKey> localMachine_;
    InterfacePtr<IRegKey> users_;
};
