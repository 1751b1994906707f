// The system libraries every process finds in-process: "rpcrt4.dll" with UuidCreate.
#pragma once

namespace platform::module {

class ModuleTable;
void RegisterBuiltInSystemLibraries(ModuleTable& table);

} // namespace platform::module
