/*
 * Implements the Win32 resource calls on top of the module table. A module handle leads to its
 * LoadedModule, whose index is searched by type and name. The HRSRC given out is the address of
 * the ResourceEntry found, and the HGLOBAL is the address of its bytes, so SizeofResource and
 * LoadResource check an HRSRC with EntryOf before reading through it. ResourceBytesFrom goes the
 * other way, from a bare address to the rest of the resource around it.
 */
#include "platform/kernel/LastError.h"
#include "platform/module/Module.h"
#include "platform/module/ModuleTable.h"
#include "platform/module/ResourceLookup.h"

using platform::module::LoadedModule;
using platform::module::ModuleTable;
using platform::module::ResourceEntry;
using platform::module::ResourceName;

namespace platform::module {

const ResourceEntry* FindModuleResource(HMODULE module, LPCWSTR name, LPCWSTR type) {
    LoadedModule* loaded = ModuleTable::Instance().Find(module);
    if (loaded == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ResourceName typeName;
    ResourceName resourceName;
    if (!ResourceName::FromArgument(type, typeName) ||
        !ResourceName::FromArgument(name, resourceName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const ResourceEntry* entry = loaded->resources.Find(typeName, resourceName);
    if (entry == nullptr) {
        // The index is scanned again only after a miss, to tell an absent type from one that lacks
        // this name.
        SetLastError(loaded->resources.HasType(typeName) ? ERROR_RESOURCE_NAME_NOT_FOUND
                                                         : ERROR_RESOURCE_TYPE_NOT_FOUND);
    }
    return entry;
}

std::span<const BYTE> ModuleResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const ResourceEntry* entry = FindModuleResource(module, name, type);
    // A resource of zero length gives an empty span too, but only a missing one sets the last
    // error.
    return entry == nullptr ? std::span<const BYTE>() : entry->data;
}

std::span<const BYTE> ResourceBytesFrom(const void* pointer) {
    ModuleTable& table = ModuleTable::Instance();
    const ResourceEntry* entry = table.FindResourceContaining(pointer);
    if (entry == nullptr) {
        return {};
    }
    // For a pointer 16 bytes into a resource of 100, the span returned holds the last 84.
    auto offset = static_cast<std::size_t>(static_cast<const BYTE*>(pointer) - entry->data.data());
    return entry->data.subspan(offset);
}

} // namespace platform::module

namespace {

// The entry an HRSRC names, when it belongs to that module; the last error set otherwise.
const ResourceEntry* EntryOf(HMODULE module, HRSRC resource) {
    LoadedModule* loaded = ModuleTable::Instance().Find(module);
    auto entry = reinterpret_cast<const ResourceEntry*>(resource);
    // Owns compares addresses only, so an HRSRC from another module's index is refused before
    // anything is read through it.
    if (loaded == nullptr || !loaded->resources.Owns(entry)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return entry;
}

} // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const ResourceEntry* entry = platform::module::FindModuleResource(module, name, type);
    return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(entry));
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const ResourceEntry* entry = EntryOf(module, resource);
    return entry == nullptr ? 0 : static_cast<DWORD>(entry->data.size());
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const ResourceEntry* entry = EntryOf(module, resource);
    if (entry == nullptr) {
        return nullptr;
    }
    // Resource bytes stay read-only; the pointer is writable in type only, as on the system.
    return const_cast<BYTE*>(entry->data.data());
}

// Nothing is locked: LoadResource already returned the address of the bytes.
LPVOID LockResource(HGLOBAL resource) {
    return resource;
}
