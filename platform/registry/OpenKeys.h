// The table of open key handles. A handle names its key by the path of stored names from
// the top key, and every call finds the key again in the tree as it is then: a handle
// follows what any process wrote, and a deleted key makes its handles fail with
// ERROR_KEY_DELETED. Handles are never reused. The predefined roots are always open.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::registry {

using KeyPath = std::vector<std::u16string>;

class OpenKeys {
public:
    HKEY Open(KeyPath path);
    // False for a handle that is not open; closing a root does nothing and succeeds.
    bool Close(HKEY key);
    std::optional<KeyPath> PathOf(HKEY key) const;

private:
    std::unordered_map<std::uintptr_t, KeyPath> open_;
    // Above every 32-bit value, so no handle ever looks like a predefined root.
    std::uintptr_t next_ = std::uintptr_t{1} << 32;
};

} // namespace platform::registry
