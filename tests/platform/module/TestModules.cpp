/*
 * Gives module tests the sample libraries as a path, as raw bytes or as a loaded handle, and a
 * scratch folder to write to; the folder and the loaded library last as long as the object that
 * holds them.
 */
#include "tests/platform/module/TestModules.h"

#include "platform/kernel/Conversion.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::module::test {

std::u16string ModulePath(const std::u16string& fileName) {
    return platform::kernel::FromUtf8(PACELOT_TEST_MODULES) + u"/" + fileName;
}

std::vector<BYTE> ReadModuleBytes(const std::u16string& fileName) {
    std::ifstream file(platform::kernel::ToUtf8(ModulePath(fileName)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pacelot-module-XXXXXX");
    // mkdtemp writes the unique name over the six X characters in pattern itself. If it fails,
    // path_ stays empty.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = platform::kernel::FromUtf8(pattern);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(platform::kernel::ToUtf8(path_), ignored);
}

std::u16string TemporaryFolder::Write(const std::u16string& fileName,
                                      const std::vector<BYTE>& bytes) {
    std::u16string path = path_ + u"/" + fileName;
    std::ofstream file(platform::kernel::ToUtf8(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    // The stream closes on return, so its buffer is flushed before the caller opens the path.
    return path;
}

ScopedLibrary::ScopedLibrary(const std::u16string& fileName)
    : handle_(LoadLibraryW(ModulePath(fileName).c_str())) {}

ScopedLibrary::~ScopedLibrary() {
    if (handle_ != nullptr) {
        FreeLibrary(handle_);
    }
}

} // namespace platform::module::test
