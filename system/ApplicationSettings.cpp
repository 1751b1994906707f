#include "system/ApplicationSettings.h"

#include "platform/registry/Registry.h"
#include "runtime/ThrownException.h"
#include "system/RegistryImpl.h"

namespace {

// Whether the settings key holds a value of that name and type, asked of the registry itself:
// on a first start neither the key nor its values exist, and keeping each default then costs
// no exception (an exception's unwinding brings a good part of the program's unwind tables
// and the unwinder into memory).
bool HoldsValue(const String& name, DWORD type) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, ApplicationSettings::KeyPath, 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return false;
    }
    DWORD stored = REG_NONE;
    LONG result = RegQueryValueExW(key, name.GetBuffer(), nullptr, &stored, nullptr, nullptr);
    RegCloseKey(key);
    return result == ERROR_SUCCESS && stored == type;
}

// Reads one value of the settings key with read, or gives fallback when anything fails.
template <class T, class Read> T ReadOrKeep(const String& name, DWORD type, T fallback, Read read) {
    if (!HoldsValue(name, type)) {
        return fallback;
    }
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
    return ReadOrKeep(name, REG_SZ, fallback, [&](IRegKey& key) { return key.GetString(name); });
}

LONG ApplicationSettings::ReadLong(const String& name, LONG fallback) {
    return ReadOrKeep(name, REG_DWORD, fallback, [&](IRegKey& key) { return key.GetLong(name); });
}

bool ApplicationSettings::ReadBoolean(const String& name, bool fallback) {
    return ReadOrKeep(name, REG_DWORD, fallback,
                      [&](IRegKey& key) { return key.GetBoolean(name); });
}
