// The process's modules by handle: the executable's (a fixed handle), the system libraries
// and the library files loaded as data, with their load counts.
#pragma once

#include "platform/module/LoadedModule.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace platform::module {

class ModuleTable {
public:
    static ModuleTable& Instance();

    HMODULE ExecutableHandle() const;

    // The module a handle names, null for an unknown or freed handle; a null handle names
    // the executable.
    LoadedModule* Find(HMODULE module);
    // A loaded module whose file name (the last path part) is `fileName`, without regard to
    // case; null when there is none.
    HMODULE FindByFileName(const std::u16string& fileName);
    // The data module already loaded from `path`, its load count raised; null if none.
    HMODULE AddReference(const std::u16string& path);
    HMODULE Add(std::unique_ptr<LoadedModule> module);
    // Lowers a data module's load count and unloads it at zero. The executable and the
    // system libraries stay. False for an unknown handle.
    bool Release(HMODULE module);

    // The resource of any loaded module whose bytes contain `pointer`, or null.
    const ResourceEntry* FindResourceContaining(const void* pointer);

    bool SetProcessImage(std::span<const BYTE> image);
    void RegisterSystem(const std::u16string& fileName, std::vector<SystemExport> exports);

private:
    ModuleTable();
    HMODULE FindSystem(const std::u16string& fileName);

    std::recursive_mutex mutex_;
    std::map<std::uintptr_t, std::unique_ptr<LoadedModule>> modules_;
    std::uintptr_t nextHandle_;
};

// The last part of a path, with ".dll" added when it has no extension, upper-cased: the form
// in which module names are compared.
std::u16string ModuleKey(const std::u16string& path);

} // namespace platform::module
