// Finding one resource of a module, as the resource functions and template loaders do.
#pragma once

#include "platform/module/ResourceIndex.h"

#include <span>

namespace platform::module {

// The resource of that type and name in `module` (null: the executable), in the first
// language present; null with the last error set when the module, the type or the name is
// not found.
const ResourceEntry* FindModuleResource(HMODULE module, LPCWSTR name, LPCWSTR type);

// The bytes of a resource found as above; empty when it is missing.
std::span<const BYTE> ModuleResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type);

// The bytes from `pointer` (obtained from LoadResource) to the end of the resource it lies
// in; empty when it lies in no loaded resource. Lets a reader of a template handed over as a
// bare pointer check every length.
std::span<const BYTE> ResourceBytesFrom(const void* pointer);

} // namespace platform::module
