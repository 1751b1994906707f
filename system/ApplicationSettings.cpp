#include "system/ApplicationSettings.h"

#include "runtime/ThrownException.h"
#include "system/RegistryImpl.h"

namespace {

// Reads one value of the settings key with read, or gives fallback when anything fails.
template <class T, class Read> T ReadOrKeep(T fallback, Read read) {
    try {
        return read(*ApplicationSettings::OpenKey());
    } catch (const ThrownException&) {
        return fallback;
    }
}

} // namespace

InterfacePtr<IRegKey> ApplicationSettings::RootKey() {
    InterfacePtr<IRegistry> registry = MakeObject<RegistryImpl>();
    return registry->LocalMachine();
}

InterfacePtr<IRegKey> ApplicationSettings::OpenKey() {
    return RootKey()->OpenSubKey(KeyPath);
}

InterfacePtr<IRegKey> ApplicationSettings::CreateKey() {
    return RootKey()->CreateSubKey(KeyPath);
}

String ApplicationSettings::ReadString(const String& name, const String& fallback) {
    return ReadOrKeep(fallback, [&](IRegKey& key) { return key.GetString(name); });
}

LONG ApplicationSettings::ReadLong(const String& name, LONG fallback) {
    return ReadOrKeep(fallback, [&](IRegKey& key) { return key.GetLong(name); });
}

bool ApplicationSettings::ReadBoolean(const String& name, bool fallback) {
    return ReadOrKeep(fallback, [&](IRegKey& key) { return key.GetBoolean(name); });
}
