// The two ways a template reader gets its bytes: a pointer from LoadResource, whose extent
// the module layer knows, or a resource looked up by name. Both set the last error when the
// template is missing (ERROR_INVALID_PARAMETER for a pointer into no resource) or damaged
// (ERROR_INVALID_DATA).
#pragma once

#include "platform/kernel/LastError.h"
#include "platform/module/ResourceLookup.h"

#include <span>

namespace platform::module {

template <class Reader>
auto ReadTemplateAt(const void* resource, Reader read) -> decltype(read(std::span<const BYTE>())) {
    std::span<const BYTE> bytes = ResourceBytesFrom(resource);
    if (bytes.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    auto result = read(bytes);
    if (!result) {
        SetLastError(ERROR_INVALID_DATA);
    }
    return result;
}

template <class Reader>
auto LoadTemplate(HMODULE module, LPCWSTR name, LPCWSTR type, Reader read)
    -> decltype(read(std::span<const BYTE>())) {
    const ResourceEntry* entry = FindModuleResource(module, name, type);
    if (entry == nullptr) {
        return std::nullopt;
    }
    auto result = read(entry->data);
    if (!result) {
        SetLastError(ERROR_INVALID_DATA);
    }
    return result;
}

} // namespace platform::module
