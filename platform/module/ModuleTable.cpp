/*
 * Keeps the process's modules in one map from handle value to owned module. The constructor enters
 * the executable and then the built-in system libraries; data modules come and go through Add,
 * AddReference and Release. The public operations on the map take the mutex, which is recursive
 * because RegisterSystem calls Add while holding it. Pointers handed out by the lookups stay owned
 * by the table.
 */
#include "platform/module/ModuleTable.h"

#include "platform/module/PeImage.h"
#include "platform/module/SystemLibraries.h"

namespace platform::module {

namespace {

// Handles are spaced apart and never reused, so that a freed handle stays invalid.
constexpr std::uintptr_t ExecutableValue = 0x10000;
constexpr std::uintptr_t HandleSpacing = 0x10000;

HMODULE ToHandle(std::uintptr_t value) {
    return reinterpret_cast<HMODULE>(value);
}

} // namespace

// Gives "RPCRT4.DLL" for "C:\lib\rpcrt4", while "app.res" keeps its extension and becomes
// "APP.RES".
std::u16string ModuleKey(const std::u16string& path) {
    std::size_t separator = path.find_last_of(u"\\/");
    std::u16string name = separator == std::u16string::npos ? path : path.substr(separator + 1);
    if (name.find(u'.') == std::u16string::npos) {
        name += u".dll";
    }
    return AsciiUpper(std::move(name));
}

ModuleTable& ModuleTable::Instance() {
    static ModuleTable table;
    return table;
}

ModuleTable::ModuleTable() : nextHandle_(ExecutableValue + HandleSpacing) {
    auto executable = std::make_unique<LoadedModule>();
    executable->kind = LoadedModule::Kind::Executable;
    modules_[ExecutableValue] = std::move(executable);
    // Gets the table as an argument because Instance() is still constructing it; calling
    // Instance() from within would re-enter the static's initialization.
    RegisterBuiltInSystemLibraries(*this);
}

HMODULE ModuleTable::ExecutableHandle() const {
    return ToHandle(ExecutableValue);
}

// The lock covers the search only. The returned pointer lasts until the module's final Release
// erases it.
LoadedModule* ModuleTable::Find(HMODULE module) {
    std::lock_guard lock(mutex_);
    auto key = module == nullptr ? ExecutableValue : reinterpret_cast<std::uintptr_t>(module);
    auto found = modules_.find(key);
    return found == modules_.end() ? nullptr : found->second.get();
}

HMODULE ModuleTable::FindByFileName(const std::u16string& fileName) {
    std::lock_guard lock(mutex_);
    std::u16string key = ModuleKey(fileName);
    for (const auto& [handle, module] : modules_) {
        // The executable has no stored path, and its key would be just ".DLL", so it is left out.
        // Among equal names the lowest handle, the one added first, wins.
        if (module->kind != LoadedModule::Kind::Executable && ModuleKey(module->path) == key) {
            return ToHandle(handle);
        }
    }
    return nullptr;
}

// Takes no lock itself; the caller must hold the mutex.
HMODULE ModuleTable::FindSystem(const std::u16string& fileName) {
    std::u16string key = ModuleKey(fileName);
    for (const auto& [handle, module] : modules_) {
        if (module->kind == LoadedModule::Kind::System && ModuleKey(module->path) == key) {
            return ToHandle(handle);
        }
    }
    return nullptr;
}

HMODULE ModuleTable::AddReference(const std::u16string& path) {
    std::lock_guard lock(mutex_);
    for (const auto& [handle, module] : modules_) {
        // Compares the path exactly, so callers must pass it in the canonical form under which the
        // module was added.
        if (module->kind == LoadedModule::Kind::DataFile && module->path == path) {
            ++module->references;
            return ToHandle(handle);
        }
    }
    return nullptr;
}

HMODULE ModuleTable::Add(std::unique_ptr<LoadedModule> module) {
    std::lock_guard lock(mutex_);
    std::uintptr_t handle = nextHandle_;
    nextHandle_ += HandleSpacing;
    modules_[handle] = std::move(module);
    return ToHandle(handle);
}

bool ModuleTable::Release(HMODULE module) {
    std::lock_guard lock(mutex_);
    auto found = modules_.find(reinterpret_cast<std::uintptr_t>(module));
    // Unlike Find, a null handle is not taken for the executable here.
    if (module == nullptr || found == modules_.end()) {
        return false;
    }
    // A module starts with one reference, so one loaded twice goes away at the second release.
    // Erasing it frees its file bytes and with them the resource data pointing there. Other kinds
    // are left untouched and still report success.
    if (found->second->kind == LoadedModule::Kind::DataFile && --found->second->references == 0) {
        modules_.erase(found);
    }
    return true;
}

const ResourceEntry* ModuleTable::FindResourceContaining(const void* pointer) {
    std::lock_guard lock(mutex_);
    for (const auto& entry : modules_) {
        if (const ResourceEntry* resource = entry.second->resources.Containing(pointer)) {
            return resource;
        }
    }
    return nullptr;
}

bool ModuleTable::SetProcessImage(std::span<const BYTE> image) {
    std::lock_guard lock(mutex_);
    auto resources = ReadPeResources(image);
    LoadedModule& executable = *modules_[ExecutableValue];
    // The old index is replaced even when the new image is refused, so no resources of an earlier
    // image remain.
    executable.resources = resources ? std::move(*resources) : ResourceIndex();
    // Still true after the move above, since moving out of an optional's value does not empty the
    // optional.
    return resources.has_value();
}

void ModuleTable::RegisterSystem(const std::u16string& fileName,
                                 std::vector<SystemExport> exports) {
    std::lock_guard lock(mutex_);
    if (HMODULE existing = FindSystem(fileName)) {
        // Only the exports change, so handles already given out for this library stay valid.
        modules_[reinterpret_cast<std::uintptr_t>(existing)]->exports = std::move(exports);
        return;
    }
    auto module = std::make_unique<LoadedModule>();
    module->kind = LoadedModule::Kind::System;
    module->path = fileName;
    module->exports = std::move(exports);
    Add(std::move(module));
}

} // namespace platform::module
