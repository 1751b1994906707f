// The application's settings: values of the key "Software\Quarnix\PacelotSquad" under
// HKEY_LOCAL_MACHINE. Reading keeps the caller's default whenever the key or the value is
// missing or unreadable or of another type; writing creates the key on first use.
#pragma once

#include "system/IRegKey.h"

class ApplicationSettings {
public:
    static constexpr const WCHAR* KeyPath = u"Software\\Quarnix\\PacelotSquad";

    // The local-machine root key, from a registry object made for this call alone.
    static InterfacePtr<IRegKey> RootKey();
    // The settings key, read-only; throws the open message when it does not exist.
    static InterfacePtr<IRegKey> OpenKey();
    // The settings key for writing, created when missing.
    static InterfacePtr<IRegKey> CreateKey();

    static String ReadString(const String& name, const String& fallback);
    static LONG ReadLong(const String& name, LONG fallback);
    static bool ReadBoolean(const String& name, bool fallback);

    ApplicationSettings() = delete;
};
