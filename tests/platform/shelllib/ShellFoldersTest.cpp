// The user's documents folder: as the desktop names it (xdg-user-dir, run for real), else
// ~/Documents, else the home folder.
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A home of its own for each case, with the environment put back afterwards.
class ShellFoldersTest : public testing::Test {
protected:
    ShellFoldersTest() {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/pacelot-folders-XXXXXX";
        home_ = mkdtemp(pattern);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "PATH"}) {
            const char* value = std::getenv(name);
            // An empty optional records that the variable was unset, which is not the same as set
            // to an empty string; the destructor unsets it again in that case.
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                       : std::nullopt);
        }
        setenv("HOME", home_.c_str(), 1);
        // The list of folders is looked up under the configuration folder. If this still pointed
        // at the real one, the developer's own settings would decide the result.
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
    }
    ~ShellFoldersTest() override {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        fs::remove_all(home_);
    }

    // The desktop's own list of folders, as xdg-user-dirs-update writes it.
    void NameDocuments(const std::string& value) {
        fs::create_directories(home_ / ".config");
        // The stream is a temporary, so the file is flushed and closed at the end of the statement
        // and complete before the folder is asked for.
        std::ofstream(home_ / ".config" / "user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"" << value << "\"\n";
    }

    // Failure becomes an empty optional, so a test can tell it from an empty path; the reason is
    // left in GetLastError.
    static std::optional<std::u16string> Documents() {
        WCHAR path[MAX_PATH] = {};
        if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, FALSE)) {
            return std::nullopt;
        }
        return std::u16string(path);
    }
    std::u16string Under(const std::string& relative) const {
        return platform::kernel::FromUtf8((home_ / relative).string());
    }

    fs::path home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Both folders exist, so the result shows which one takes precedence. The accented name also
// checks that the path survives the conversion from UTF-8 to UTF-16.
TEST_F(ShellFoldersTest, TheDesktopsDocumentsFolderComesFirst) {
    fs::create_directories(home_ / "Études");
    fs::create_directories(home_ / "Documents");
    NameDocuments("$HOME/Études");
    EXPECT_EQ(Documents(), Under("Études"));
}

TEST_F(ShellFoldersTest, ANamedFolderThatIsNotThereOrIsTheHomeGivesWayToDocuments) {
    fs::create_directories(home_ / "Documents");
    // The three values are a folder that does not exist, the home folder itself, which in
    // xdg-user-dirs means that no such folder is set, and a path that is not absolute.
    for (const char* named : {"$HOME/Papers", "$HOME", "relative/Papers"}) {
        NameDocuments(named);
        EXPECT_EQ(Documents(), Under("Documents")) << named;
    }
}

TEST_F(ShellFoldersTest, WithoutAnyDocumentsFolderTheHomeIsUsed) {
    EXPECT_EQ(Documents(), platform::kernel::FromUtf8(home_.string()));
    fs::create_directories(home_ / ".config");
    // The name exists now but is a regular file, so checking for existence alone would give the
    // wrong answer.
    std::ofstream(home_ / "Documents") << "a file, not a folder";
    EXPECT_EQ(Documents(), platform::kernel::FromUtf8(home_.string()));
}

TEST_F(ShellFoldersTest, WithoutXdgUserDirTheVariableNamesTheFolder) {
    fs::create_directories(home_ / "empty-path");
    fs::create_directories(home_ / "Docs");
    // With an empty folder as the whole PATH, xdg-user-dir cannot be found, and the environment
    // variable is the source that remains.
    setenv("PATH", (home_ / "empty-path").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home_ / "Docs").c_str(), 1);
    EXPECT_EQ(Documents(), Under("Docs"));
}

// The buffer is checked apart from the folder: a null buffer is an invalid parameter, while an
// unsupported folder or a missing HOME is a path that is not found.
TEST_F(ShellFoldersTest, NoHomeOtherFoldersAndNoBufferFail) {
    WCHAR path[MAX_PATH] = {};
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, 0x001A, FALSE)) << "application data";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, nullptr, CSIDL_PERSONAL, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The destructor restores HOME, so unsetting it does not reach later tests.
    unsetenv("HOME");
    EXPECT_EQ(Documents(), std::nullopt);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

} // namespace
