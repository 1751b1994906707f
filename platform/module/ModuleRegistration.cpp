#include "platform/module/ModuleRegistration.h"

#include "platform/module/ModuleTable.h"

namespace platform::module {

bool RegisterProcessImage(const void* image, std::size_t size) {
    if (image == nullptr) {
        return false;
    }
    return ModuleTable::Instance().SetProcessImage({static_cast<const BYTE*>(image), size});
}

void RegisterSystemModule(const std::u16string& fileName, std::vector<SystemExport> exports) {
    ModuleTable::Instance().RegisterSystem(fileName, std::move(exports));
}

} // namespace platform::module
