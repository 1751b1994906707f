// A harness for the skinned dialogs: a fresh settings file, a full-screen owner window, a
// script that drives the modal loop, and the application folder's language modules for
// the tests that switch language. Header only, so that every dialog's tests can use it.
#pragma once

#include "platform/Windows.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"
#include "platform/module/ModuleRegistration.h"
#include "platform/shelllib/ShellState.h"
#include "resources/ResourceManager.h"
#include "system/ApplicationSettings.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dialogtesting {

inline std::u16string Utf16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

class SkinDialogFixture : public ::testing::Test {
protected:
    SkinDialogFixture() {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.lpszClassName = u"DialogOwner";
        RegisterClassW(&description);
        owner = CreateWindowExW(0, u"DialogOwner", u"Owner", WS_POPUP | WS_VISIBLE, 0, 20, 176, 180,
                                nullptr, nullptr, nullptr, nullptr);
        harness.PumpUntilIdle();
    }
    ~SkinDialogFixture() override {
        ResourceManager::ReleaseCurrent();
        platform::module::OverrideExecutablePath(u"");
    }

    // Runs the program from the application folder with its language modules, the
    // interface language `id` stored as the user's choice.
    void UseLanguage(const WCHAR* id) {
        const char* appDir = std::getenv("PACELOT_APP_DIR");
        ASSERT_NE(appDir, nullptr) << "the tests run with PACELOT_APP_DIR set";
        platform::module::OverrideExecutablePath(Utf16(std::string(appDir) + "/pacelot"));
        StoreLanguage(id);
        ResourceManager::Reload();
    }
    static void StoreLanguage(const WCHAR* id) {
        ApplicationSettings::CreateKey()->SetString(u"LangID", id);
    }

    // The caption of the left or right soft key on screen.
    static std::u16string SoftKey(int index) {
        return platform::shelllib::VisibleSoftKeys()[index].text;
    }
    static RECT ScreenRect(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

    // Writes the screen to $PACELOT_SCREENSHOTS/name.png when that folder is given.
    void SaveScreenshot(const std::string& name) {
        if (const char* folder = std::getenv("PACELOT_SCREENSHOTS"); folder != nullptr) {
            EXPECT_TRUE(harness.SavePng(std::string(folder) + "/" + name + ".png"));
        }
    }

    platform::testing::TempFolder folder_;
    ScopedEnvironment environment_{{"PACELOT_REGISTRY", (folder_ / "registry.reg").c_str()},
                                   {"LC_ALL", "C"}};
    platform::harness::Harness harness;
    platform::harness::Script script{harness.Screen(), harness.Clock()};
    HWND owner = nullptr;
};

} // namespace dialogtesting
