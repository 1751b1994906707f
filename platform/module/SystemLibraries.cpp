/*
 * Enters two functions in the module table under library names, with their types erased to
 * FARPROC; a caller must cast back to the real signature before calling.
 */
#include "platform/module/SystemLibraries.h"

#include "platform/image/DecompressImage.h"
#include "platform/kernel/Guid.h"
#include "platform/module/ModuleTable.h"

namespace platform::module {

void RegisterBuiltInSystemLibraries(ModuleTable& table) {
    table.RegisterSystem(u"rpcrt4.dll",
                         {{u"UuidCreate", 0, reinterpret_cast<FARPROC>(&UuidCreate)}});
    table.RegisterSystem(u"imgdecmp.dll", {{u"DecompressImageIndirect", 1,
                                            reinterpret_cast<FARPROC>(&DecompressImageIndirect)}});
}

} // namespace platform::module
