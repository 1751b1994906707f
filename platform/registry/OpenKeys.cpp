/*
 * Takes handle numbers from a rising counter and maps them to key paths. Close and PathOf ask
 * RootName first, so the predefined roots need no entry in the table.
 */
#include "platform/registry/OpenKeys.h"

#include "platform/registry/RootKeys.h"

namespace platform::registry {

HKEY OpenKeys::Open(KeyPath path) {
    std::uintptr_t value = next_++;
    open_.emplace(value, std::move(path));
    return reinterpret_cast<HKEY>(value);
}

bool OpenKeys::Close(HKEY key) {
    return RootName(key).has_value() || open_.erase(reinterpret_cast<std::uintptr_t>(key)) > 0;
}

std::optional<KeyPath> OpenKeys::PathOf(HKEY key) const {
    if (auto root = RootName(key)) {
        // A root's path is its name alone, the first part below the top key.
        return KeyPath{std::u16string(*root)};
    }
    auto found = open_.find(reinterpret_cast<std::uintptr_t>(key));
    if (found == open_.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace platform::registry
