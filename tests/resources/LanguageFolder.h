// An application folder of its own for each test: a stand-in executable path, the language
// modules the test installs beside it, a fresh registry file and a chosen device language.
// The current resource manager is dropped and the real executable path restored afterwards.
#pragma once

#include "platform/WinTypes.h"
#include "platform/module/ModuleRegistration.h"
#include "resources/ModuleStrings.h"
#include "resources/ResourceManager.h"
#include "system/ApplicationSettings.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace resourcestesting {

// The file names under which the test modules are installed.
namespace file {
inline constexpr const char* French = "Pacelot_040C.dll";
inline constexpr const char* German = "Pacelot_0407.dll";
inline constexpr const char* SecondGerman = "Pacelot_0407_second.dll";
inline constexpr const char* Foreign = "PacelotCronometro.dll";
inline constexpr const char* LowerCaseId = "Pacelot_0c0a.dll";
inline constexpr const char* WithoutId = "Pacelot_0413.dll";
inline constexpr const char* PathInId = "Pacelot_0416.dll";
} // namespace file

inline std::filesystem::path TestModule(const char* name) {
    return std::filesystem::path(PACELOT_TEST_MODULES) / name;
}

inline std::u16string Utf16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

class LanguageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        platform::module::OverrideExecutablePath(Utf16((folder_ / "pacelot").string()));
    }
    void TearDown() override {
        ResourceManager::ReleaseCurrent();
        platform::module::OverrideExecutablePath(u"");
    }

    void Install(std::initializer_list<const char*> modules) const {
        for (const char* name : modules) {
            std::filesystem::copy_file(TestModule(name), folder_ / name);
        }
    }
    void InstallBytes(const char* name, const std::string& bytes) const {
        platform::testing::WriteText(folder_ / name, bytes);
    }
    static void StoreLanguage(const WCHAR* id) {
        ApplicationSettings::CreateKey()->SetString(u"LangID", id);
    }
    // The id the chosen module carries.
    static String ChosenId() { return String::LoadResource(ResourceManager::ResourceModule(), 6); }
    static bool IsLoaded(const char* name) { return GetModuleHandleW(Utf16(name).c_str()); }

    platform::testing::TempFolder folder_;
    ScopedEnvironment environment_{{"PACELOT_REGISTRY", (folder_ / "registry.reg").c_str()},
                                   {"LC_ALL", "C"}};
};

} // namespace resourcestesting
