#include "platform/module/SystemLibraries.h"

#include "platform/kernel/Guid.h"
#include "platform/module/ModuleTable.h"

namespace platform::module {

void RegisterBuiltInSystemLibraries(ModuleTable& table) {
    table.RegisterSystem(u"rpcrt4.dll",
                         {{u"UuidCreate", 0, reinterpret_cast<FARPROC>(&UuidCreate)}});
}

} // namespace platform::module
