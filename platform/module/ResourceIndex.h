// The resources of one module image: every (type, name, language) leaf of its resource
// directory with the bytes it points at.
#pragma once

#include "platform/module/ResourceName.h"

#include <span>
#include <vector>

namespace platform::module {

struct ResourceEntry {
    ResourceName type;
    ResourceName name;
    WORD language = 0;
    std::span<const BYTE> data;
};

class ResourceIndex {
public:
    void Add(ResourceEntry entry);
    // The first language of that type and name present, in directory order.
    const ResourceEntry* Find(const ResourceName& type, const ResourceName& name) const;
    bool HasType(const ResourceName& type) const;
    // True when `entry` is one of this index's entries (for checking HRSRC handles).
    bool Owns(const ResourceEntry* entry) const;
    // The entry whose bytes contain `pointer`, or null.
    const ResourceEntry* Containing(const void* pointer) const;
    const std::vector<ResourceEntry>& Entries() const { return entries_; }

private:
    std::vector<ResourceEntry> entries_;
};

} // namespace platform::module
