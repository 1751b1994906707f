// A registry file of its own for each test (the user's settings are never touched), and
// short forms of the raw registry calls with which tests prepare and inspect values.
#pragma once

#include "platform/kernel/LastError.h"
#include "platform/registry/Registry.h"
#include "system/ApplicationSettings.h"
#include "system/IRegKey.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace systemtesting {

// The full name of the application's settings key.
inline const WCHAR* SettingsKeyName = u"HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad";

inline std::vector<BYTE> TextBytes(std::u16string_view text) {
    std::vector<BYTE> bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}

inline std::vector<BYTE> DwordBytes(DWORD number) {
    return {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
            static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
}

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RawValue&) const = default;
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { UseFile(RegistryFile()); }
    void TearDown() override { ::unsetenv("PACELOT_REGISTRY"); }

    std::filesystem::path RegistryFile() const { return folder_ / "registry.reg"; }
    static void UseFile(const std::filesystem::path& path) {
        ::setenv("PACELOT_REGISTRY", path.c_str(), 1);
    }
    void WriteRegistryFile(const std::string& text) const {
        platform::testing::WriteText(RegistryFile(), text);
    }

    // Stores a value in the settings key straight through the system, creating the key.
    static void SetRaw(const WCHAR* name, DWORD type, const std::vector<BYTE>& data) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, ApplicationSettings::KeyPath, 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The value of the settings key as the system has it; type REG_NONE when missing.
    static RawValue GetRaw(const WCHAR* name) {
        RawValue value;
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, ApplicationSettings::KeyPath, 0, KEY_READ, &key) !=
            ERROR_SUCCESS) {
            return value;
        }
        DWORD size = 0;
        if (RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
            value.data.resize(size);
            RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size);
        }
        RegCloseKey(key);
        return value;
    }

    platform::testing::TempFolder folder_;
};

// The same, with the settings key created and open.
class SettingsKeyTest : public SettingsRegistryTest {
protected:
    void SetUp() override {
        SettingsRegistryTest::SetUp();
        key_ = ApplicationSettings::CreateKey();
    }
    void TearDown() override {
        key_.Reset();
        SettingsRegistryTest::TearDown();
    }

    InterfacePtr<IRegKey> key_;
};

} // namespace systemtesting
