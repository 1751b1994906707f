/*
 * Passes registrations made by the process on to the module table.
 */
#include "platform/module/ModuleRegistration.h"

#include "platform/module/ModuleTable.h"

namespace platform::module {

bool RegisterProcessImage(const void* image, std::size_t size) {
    // A null image becomes an empty span whatever `size` says; it is refused and clears the
    // executable's resources.
    auto bytes = image == nullptr ? std::span<const BYTE>()
                                  : std::span<const BYTE>(static_cast<const BYTE*>(image), size);
    return ModuleTable::Instance().SetProcessImage(bytes);
}

void RegisterSystemModule(const std::u16string& fileName, std::vector<SystemExport> exports) {
    ModuleTable::Instance().RegisterSystem(fileName, std::move(exports));
}

} // namespace platform::module
