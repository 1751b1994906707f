// The system libraries every process finds in-process: "rpcrt4.dll" with UuidCreate and
// "imgdecmp.dll" with DecompressImageIndirect as ordinal 1.
#pragma once

namespace platform::module {

class ModuleTable;
void RegisterBuiltInSystemLibraries(ModuleTable& table);

} // namespace platform::module
