/*
 * Makes one key object for each of four predefined roots when the registry object is constructed
 * and holds a reference to each. An accessor hands out the stored object itself, so callers asking
 * for the same root share one key and its state.
 */
#include "system/RegistryImpl.h"

#include "platform/registry/Registry.h"
#include "runtime/TypeRegistry.h"
#include "system/RegKeyImpl.h"

PACELOT_DEFINE_CLASS(RegistryImpl, Object, "164D4CBD-BCAE-441D-B045-6B7F8EB6A027", IRegistry)

RegistryImpl::RegistryImpl()
    : classesRoot_(MakeObject<RegKeyImpl>(HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT")),
      currentUser_(MakeObject<RegKeyImpl>(HKEY_CURRENT_USER, u"HKEY_CURRENT_USER")),
      localMachine_(MakeObject<RegKeyImpl>(HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE")),
      users_(MakeObject<RegKeyImpl>(HKEY_USERS, u"HKEY_USERS")) {}

InterfacePtr<IRegKey> RegistryImpl::ClassesRoot() {
    return classesRoot_;
}

InterfacePtr<IRegKey> RegistryImpl::CurrentUser() {
    return currentUser_;
}

InterfacePtr<IRegKey> RegistryImpl::LocalMachine() {
    return localMachine_;
}

InterfacePtr<IRegKey> RegistryImpl::Users() {
    return users_;
}
