#include "tests/platform/module/TestModules.h"

#include "platform/kernel/Conversion.h"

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

ScopedLibrary::ScopedLibrary(const std::u16string& fileName)
    : handle_(LoadLibraryW(ModulePath(fileName).c_str())) {}

ScopedLibrary::~ScopedLibrary() {
    if (handle_ != nullptr) {
        FreeLibrary(handle_);
    }
}

} // namespace platform::module::test
