// The sample libraries the module tests build with the resource compiler.
#pragma once

#include "platform/module/Module.h"

#include <string>
#include <vector>

namespace platform::module::test {

std::u16string ModulePath(const std::u16string& fileName);
std::vector<BYTE> ReadModuleBytes(const std::u16string& fileName);

// A fresh folder under the system's temporary folder, removed with its files afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::u16string& Path() const { return path_; }
    // Writes (or replaces) a file of the folder and returns its full path.
    std::u16string Write(const std::u16string& fileName, const std::vector<BYTE>& bytes);

private:
    std::u16string path_;
};

// Loads a sample library for one test and frees it afterwards.
class ScopedLibrary {
public:
    explicit ScopedLibrary(const std::u16string& fileName);
    ~ScopedLibrary();
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;
    HMODULE Handle() const { return handle_; }

private:
    HMODULE handle_;
};

} // namespace platform::module::test
