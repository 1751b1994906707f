/*
 * Implements the library-loading functions over the single ModuleTable. LoadLibraryW tries system
 * libraries by name first, then resolves the name to a canonical path, reuses a data module
 * already open from that path, and only then reads the file. The handle it gives goes to the
 * lookup functions, which turn it back into a LoadedModule, and to FreeLibrary, which drops one
 * reference. Failures return null, zero or FALSE with the last error set.
 */
#include "platform/kernel/LastError.h"
#include "platform/module/ExecutablePath.h"
#include "platform/module/LibraryFile.h"
#include "platform/module/Module.h"
#include "platform/module/ModuleTable.h"

#include <algorithm>

using platform::module::LoadedModule;
using platform::module::ModuleTable;

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (fileName == nullptr || *fileName == u'\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ModuleTable& table = ModuleTable::Instance();
    HMODULE system = table.FindByFileName(fileName);
    // Only a system library may be answered by file name alone. A data module of the same name may
    // come from another folder, so it has to be matched by its full path below.
    if (system != nullptr && table.Find(system)->kind == LoadedModule::Kind::System) {
        return system;
    }
    std::u16string path = platform::module::ResolveLibraryPath(fileName);
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Looked up before reading, so that a second load raises the count instead of adding a second
    // copy under a new handle.
    if (HMODULE loaded = table.AddReference(path)) {
        return loaded;
    }
    DWORD error = ERROR_SUCCESS;
    auto module = platform::module::ReadLibraryFile(path, error);
    if (!module) {
        SetLastError(error);
        return nullptr;
    }
    return table.Add(std::move(module));
}

BOOL FreeLibrary(HMODULE module) {
    if (!ModuleTable::Instance().Release(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

namespace {

// Searches by exact, case-sensitive name when `name` is given, otherwise by ordinal. Ordinal 0
// matches nothing, because it marks an export that has a name only.
FARPROC FindExport(HMODULE module, const std::u16string* name, WORD ordinal) {
    LoadedModule* loaded = ModuleTable::Instance().Find(module);
    // The table takes a null handle for the executable, so null needs its own test here.
    if (module == nullptr || loaded == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A data module's code is never run, so it exports nothing.
    for (const auto& entry : loaded->exports) {
        if (name != nullptr ? entry.name == *name : ordinal != 0 && entry.ordinal == ordinal) {
            return entry.routine;
        }
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

WORD OrdinalOf(const void* procName) {
    return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(procName));
}

} // namespace

FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName) {
    // A value that fits in 16 bits is an ordinal, not a pointer. Null also lands here, as ordinal
    // 0, and ends in ERROR_PROC_NOT_FOUND.
    if (IS_INTRESOURCE(procName)) {
        return FindExport(module, nullptr, OrdinalOf(procName));
    }
    std::u16string name(procName);
    return FindExport(module, &name, 0);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (IS_INTRESOURCE(procName)) {
        return FindExport(module, nullptr, OrdinalOf(procName));
    }
    std::string narrow(procName);
    std::u16string name(narrow.begin(), narrow.end());
    return FindExport(module, &name, 0);
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (moduleName == nullptr) {
        return ModuleTable::Instance().ExecutableHandle();
    }
    // The load count is not raised, so the caller owes no FreeLibrary for this handle.
    HMODULE module = ModuleTable::Instance().FindByFileName(moduleName);
    if (module == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
    }
    return module;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    LoadedModule* loaded = ModuleTable::Instance().Find(module);
    if (loaded == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    std::u16string path = loaded->kind == LoadedModule::Kind::Executable
                              ? platform::module::ExecutablePath()
                              : loaded->path;
    // Must come before the copy: with a size of 0, `size - 1` would wrap to a huge count.
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // A path that does not fit is cut and terminated, and the full buffer size returned.
    DWORD copied = static_cast<DWORD>(std::min<std::size_t>(path.size(), size - 1));
    std::copy_n(path.begin(), copied, fileName);
    fileName[copied] = u'\0';
    // With a size of 5, a path of 4 units fits and gives 4; one of 6 units is cut to 4 and gives
    // 5.
    if (copied < path.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return copied;
}
