// A registry file of its own for each test, and short forms of the calls the tests make.
#pragma once

#include "platform/kernel/LastError.h"
#include "platform/registry/RegistryApi.h"
#include "tests/platform/files/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// Gives the low byte of each character first and adds no terminator, so u"0407" becomes 8 bytes.
inline std::vector<BYTE> Bytes(std::u16string_view text) {
    std::vector<BYTE> bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}

struct StoredValue {
    DWORD type = 0;
    std::vector<BYTE> data;
    bool operator==(const StoredValue&) const = default;
};

class RegistryTest : public ::testing::Test {
protected:
    // Only names the file; it does not create it, so a test can put its own content there first.
    void SetUp() override { UseFile(File()); }
    void TearDown() override { ::unsetenv("PACELOT_REGISTRY"); }

    std::filesystem::path File() const { return folder_ / "registry.reg"; }

    static void UseFile(const std::filesystem::path& path) {
        ::setenv("PACELOT_REGISTRY", path.c_str(), 1);
    }

    // Copies the file and points the registry at the copy, so that the next call has to read
    // what is on disk.
    void ReadAfreshFromDisk() {
        auto copy = folder_ / ("copy" + std::to_string(++copies_) + ".reg");
        // copy_file fails if the target exists, hence the counter: copy1.reg, copy2.reg. The
        // source is File() each time, so what was written to an earlier copy is not carried into
        // the next.
        std::filesystem::copy_file(File(), copy);
        UseFile(copy);
    }

    static HKEY Create(HKEY parent, const char16_t* path) {
        HKEY key = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and needs a void function.
        // The caller closes the returned key.
        EXPECT_EQ(
            RegCreateKeyExW(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        return key;
    }

    static LONG Open(HKEY parent, const char16_t* path, HKEY* key) {
        return RegOpenKeyExW(parent, path, 0, KEY_READ, key);
    }

    static void Set(HKEY key, const char16_t* name, DWORD type, const std::vector<BYTE>& data) {
        // A failure here ends this helper only; the calling test goes on.
        ASSERT_EQ(RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }

    static void SetString(HKEY key, const char16_t* name, std::u16string_view text) {
        Set(key, name, REG_SZ, Bytes(text));
    }

    static void SetDword(HKEY key, const char16_t* name, DWORD number) {
        Set(key, name, REG_DWORD,
            {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
             static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)});
    }

    // Asks for the size first and reads the data in a second call. Any failure of the first call
    // gives nullopt, so an absent value and a deleted key look the same.
    static std::optional<StoredValue> Get(HKEY key, const char16_t* name) {
        StoredValue value;
        DWORD size = 0;
        if (RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        value.data.resize(size);
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size),
                  ERROR_SUCCESS);
        return value;
    }

    // Matches part of the file name, in no fixed order, and does not look into subfolders.
    std::vector<std::filesystem::path> FilesNamed(const std::string& part) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            if (entry.path().filename().string().find(part) != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    TempFolder folder_;
    int copies_ = 0;
};

} // namespace platform::testing
