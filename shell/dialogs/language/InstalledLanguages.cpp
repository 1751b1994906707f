/*
 * Reports languages to a callback, first the executable's own and then those of the matching DLLs
 * a folder search finds. Each DLL stays loaded only while its strings are read and the callback
 * runs, and is freed before the search moves on.
 */
#include "shell/dialogs/language/InstalledLanguages.h"

#include "platform/files/Files.h"
#include "platform/module/Module.h"
#include "resources/ModuleStrings.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"

namespace resources {

namespace {

constexpr const WCHAR* ModulePattern = u"\\Pacelot*.dll";
// The executable's own language needs no module.
constexpr const WCHAR* ApplicationLanguageId = u"0409";

// Visits the module's language when it is a module of this product; an exception while
// reading its strings passes the module over.
void VisitModule(HINSTANCE module, const std::function<void(const InstalledLanguage&)>& visit) {
    InstalledLanguage language;
    try {
        // The file pattern alone proves nothing, so the product name is compared before the
        // language strings are read.
        if (!SameIgnoringCase(String::LoadResource(module, ProductNameString), ProductName)) {
            return;
        }
        language.name = String::LoadResource(module, LanguageNameString);
        language.id = String::LoadResource(module, LanguageIdString);
    } catch (const ThrownException&) {
        return;
    }
    // The visit stands outside the try block, so an exception from the callback reaches the caller
    // instead of passing for an unreadable module.
    if (IsLanguageId(language.id)) {
        visit(language);
    }
}

} // namespace

void ForEachInstalledLanguage(const std::function<void(const InstalledLanguage&)>& visit) {
    visit(InstalledLanguage{
        ResourceManager::GetString(LanguageNameString, ResourceManager::Modules::ApplicationOnly),
        String(ApplicationLanguageId)});
    String pattern = String::Concat(ResourceManager::ApplicationDirectory(), ModulePattern);
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(pattern.GetBuffer(), &found);
    // With no matching file the executable's language has still been reported, so this is no
    // error.
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (HINSTANCE module = LoadLibraryW(found.cFileName); module != nullptr) {
            try {
                VisitModule(module, visit);
            } catch (const ThrownException&) {
                // The module and the search handle are both released before the callback's
                // exception travels on.
                FreeLibrary(module);
                FindClose(search);
                throw;
            }
            FreeLibrary(module);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace resources
