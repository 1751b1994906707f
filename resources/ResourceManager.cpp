/*
 * Chooses the module that supplies localized resources and loads strings, icons, images and
 * pictures from it, with the application module as the fallback. The constructor settles both
 * modules and publishes a chosen language module through ProcessResourceModule; the destructor
 * takes that back, so an old manager must be gone before the next is built. The static loaders
 * reach the current manager through ResourceModule and ApplicationModule, which answer with the
 * process module while there is no manager.
 */
#include "resources/ResourceManager.h"

#include "platform/kernel/Locale.h"
#include "platform/module/Module.h"
#include "resources/CompressedPicture.h"
#include "resources/ModuleStrings.h"
#include "runtime/Exceptions.h"
#include "runtime/TypeRegistry.h"
#include "system/ApplicationSettings.h"
#include "text/Box.h"

#include <span>

PACELOT_DEFINE_CLASS(ResourceManager, Object, "00000000-0000-0000-0000-000000000000")

namespace {

constexpr const WCHAR* LanguageSetting = u"LangID";
constexpr const WCHAR* MissingString = u"String not found!";

// The static is built on first use, so callers do not depend on the order in which start-up code
// runs. It is returned by reference because Reload and ReleaseCurrent change it in place.
InterfacePtr<ResourceManager>& Current() {
    static InterfacePtr<ResourceManager> current;
    return current;
}

// The stored language id, or an empty string when the key or the value cannot be read.
String StoredLanguageId() {
    return ApplicationSettings::ReadString(LanguageSetting, String());
}

// Four hexadecimal digits with leading zeros, the form compared with a module's string 6: language
// 1033 (0x0409) gives "0409".
String DeviceLanguageId() {
    // Int32 rather than UInt32: only the signed box formats itself with a specifier.
    return String::Format(u"{0:X4}", Box(static_cast<LONG>(GetUserDefaultUILanguage())));
}

// Tries the resource module, then the application module, as every loader does.
template <class Load> auto WithFallback(Load&& load) {
    // The second load runs only when the first gives null. Without a language module both calls
    // name the same module, so a missing resource is simply looked up twice.
    auto loaded = load(ResourceManager::ResourceModule());
    return loaded != nullptr ? loaded : load(ResourceManager::ApplicationModule());
}

// The bytes of resource `id` of `type` in the module; empty when it has none.
std::span<const BYTE> ResourceBytes(HINSTANCE module, UINT id, LPCWSTR type) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (resource == nullptr) {
        return {};
    }
    // The bytes belong to the loaded module: nothing is freed here, and the span is valid only
    // while the module stays loaded.
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    return bytes != nullptr ? std::span(bytes, SizeofResource(module, resource))
                            : std::span<const BYTE>();
}

} // namespace

ResourceManager::ResourceManager()
    : applicationModule_(ProcessResourceModule::Get()), resourceModule_(applicationModule_) {
    HINSTANCE languageModule = nullptr;
    if (String stored = StoredLanguageId(); !stored.IsEmpty()) {
        languageModule = FindLanguageModule(applicationModule_, stored);
    }
    if (languageModule == nullptr) {
        languageModule = FindLanguageModule(applicationModule_, DeviceLanguageId());
    }
    if (languageModule != nullptr) {
        // This may be the application module itself, when its own string 6 matched; the two
        // members are then equal and the destructor has nothing to unload.
        resourceModule_ = languageModule;
        ProcessResourceModule::Set(languageModule);
    }
}

ResourceManager::~ResourceManager() {
    // Different handles mean that FindLanguageModule left a DLL loaded for this manager. The
    // process module is restored before the DLL is freed, so that it does not name an unloaded
    // module.
    if (resourceModule_ != applicationModule_) {
        ProcessResourceModule::Set(applicationModule_);
        FreeLibrary(resourceModule_);
    }
}

InterfacePtr<ResourceManager> ResourceManager::Reload() {
    // The constructor takes the process module as the application module, so the old manager must
    // restore it first. That happens only when its last reference goes, which a holder kept from
    // an earlier Reload would delay.
    ReleaseCurrent();
    Current() = InterfacePtr<ResourceManager>(new ResourceManager());
    return Current();
}

void ResourceManager::ReleaseCurrent() {
    Current().Reset();
}

HINSTANCE ResourceManager::ResourceModule() {
    const auto& current = Current();
    return current.IsEmpty() ? ProcessResourceModule::Get() : current->resourceModule_;
}

HINSTANCE ResourceManager::ApplicationModule() {
    const auto& current = Current();
    return current.IsEmpty() ? ProcessResourceModule::Get() : current->applicationModule_;
}

String ResourceManager::GetString(UINT id, Modules modules) {
    if (modules == Modules::ResourceFirst) {
        try {
            // A string that cannot be loaded arrives as an exception; it is swallowed so that the
            // application module gets its turn.
            return String::LoadResource(ResourceModule(), id);
        } catch (const ThrownException&) {
        }
    }
    try {
        return String::LoadResource(ApplicationModule(), id);
    } catch (const ThrownException&) {
        return MissingString;
    }
}

HIMAGELIST ResourceManager::LoadImageList(LPCWSTR name, int cx, int grow, COLORREF mask, UINT type,
                                          UINT flags) {
    return WithFallback([&](HINSTANCE module) {
        return ImageList_LoadImage(module, name, cx, grow, mask, type, flags);
    });
}

HICON ResourceManager::LoadIcon(LPCWSTR name) {
    return WithFallback([&](HINSTANCE module) { return LoadIconW(module, name); });
}

HANDLE ResourceManager::LoadImage(LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    return WithFallback(
        [&](HINSTANCE module) { return LoadImageW(module, name, type, cx, cy, flags); });
}

HBITMAP ResourceManager::LoadCompressedBitmap(UINT id, LPCWSTR type) {
    return LoadCompressedBitmap(ResourceModule(), id, type);
}

HBITMAP ResourceManager::LoadCompressedBitmap(HINSTANCE module, UINT id, LPCWSTR type) {
    std::span<const BYTE> data = ResourceBytes(module, id, type);
    // Only missing or empty data leads to the application module; a picture that is found but does
    // not decode is not tried again there.
    if (data.empty()) {
        data = ResourceBytes(ApplicationModule(), id, type);
    }
    if (data.empty()) {
        return nullptr;
    }
    return resources::DecodeCompressedPicture(data.data(), static_cast<DWORD>(data.size()));
}
