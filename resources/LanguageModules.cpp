// The search for a language module beside the executable, and the executable's folder.
#include "platform/files/Files.h"
#include "platform/module/Module.h"
#include "resources/ModuleStrings.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"

namespace {

constexpr const WCHAR* ModulePattern = u"\\Pacelot*.dll";

// True when the module's strings 1 and 6 name the product and the wanted language; a
// module lacking either string, or whose string 6 is no language id, does not match.
bool IsModuleOfLanguage(HINSTANCE module, const String& languageId) {
    try {
        String id = String::LoadResource(module, resources::LanguageIdString);
        String product = String::LoadResource(module, resources::ProductNameString);
        return resources::SameIgnoringCase(product, resources::ProductName) &&
               resources::IsLanguageId(id) && resources::SameIgnoringCase(id, languageId);
    } catch (const ThrownException&) {
        return false;
    }
}

bool IsApplicationLanguage(HINSTANCE applicationModule, const String& languageId) {
    try {
        return resources::SameIgnoringCase(
            String::LoadResource(applicationModule, resources::LanguageIdString), languageId);
    } catch (const ThrownException&) {
        return false;
    }
}

// Loads the file the search found; the module stays loaded only when it matches.
HINSTANCE LoadIfOfLanguage(const WCHAR* fileName, const String& languageId) {
    HINSTANCE module = LoadLibraryW(fileName);
    if (module == nullptr) {
        return nullptr;
    }
    if (IsModuleOfLanguage(module, languageId)) {
        return module;
    }
    FreeLibrary(module);
    return nullptr;
}

} // namespace

HINSTANCE ResourceManager::FindLanguageModule(HINSTANCE applicationModule,
                                              const String& languageId) {
    if (IsApplicationLanguage(applicationModule, languageId)) {
        return applicationModule;
    }
    String pattern = String::Concat(ApplicationDirectory(), ModulePattern);
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(pattern.GetBuffer(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    HINSTANCE module = nullptr;
    do {
        module = LoadIfOfLanguage(found.cFileName, languageId);
    } while (module == nullptr && FindNextFileW(search, &found));
    FindClose(search);
    return module;
}

String ResourceManager::ApplicationDirectory() {
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    String text = String(path).Replace(u'/', u'\\');
    INT separator = text.LastIndexOf(u'\\');
    return separator < 0 ? text : text.SubString(0, separator);
}
