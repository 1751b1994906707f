/*
 * Keeps the entries in a vector, in the order they were added, and answers lookups by scanning it.
 * Find and Containing return pointers into that vector, so Add must not run while one is in use:
 * push_back may move the entries.
 */
#include "platform/module/ResourceIndex.h"

#include <cstdint>
#include <functional>

namespace platform::module {

void ResourceIndex::Add(ResourceEntry entry) {
    entries_.push_back(std::move(entry));
}

const ResourceEntry* ResourceIndex::Find(const ResourceName& type, const ResourceName& name) const {
    for (const ResourceEntry& entry : entries_) {
        if (entry.type == type && entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool ResourceIndex::HasType(const ResourceName& type) const {
    for (const ResourceEntry& entry : entries_) {
        if (entry.type == type) {
            return true;
        }
    }
    return false;
}

bool ResourceIndex::Owns(const ResourceEntry* entry) const {
    if (entries_.empty() || entry == nullptr) {
        return false;
    }
    auto address = reinterpret_cast<std::uintptr_t>(entry);
    auto first = reinterpret_cast<std::uintptr_t>(entries_.data());
    // Integers let a handle be checked without reading through it. An address below the first
    // entry wraps to a huge distance, which the >= test rejects; one inside an entry fails the
    // remainder test.
    std::uintptr_t distance = address - first;
    return address >= first && distance < entries_.size() * sizeof(ResourceEntry) &&
           distance % sizeof(ResourceEntry) == 0;
}

const ResourceEntry* ResourceIndex::Containing(const void* pointer) const {
    // std::less orders pointers into unrelated arrays, which a plain < does not guarantee.
    std::less<const BYTE*> before;
    const BYTE* byte = static_cast<const BYTE*>(pointer);
    for (const ResourceEntry& entry : entries_) {
        const BYTE* start = entry.data.data();
        if (!entry.data.empty() && !before(byte, start) &&
            before(byte, start + entry.data.size())) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace platform::module
