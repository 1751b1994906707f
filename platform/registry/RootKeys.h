// The predefined root keys. The tree's top key holds them as its sub-keys, named as below,
// and nothing else.
#pragma once

#include "platform/WinTypes.h"
#include "platform/registry/KeyTree.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform::registry {

// The root's name for a predefined handle, or nothing for any other handle.
std::optional<std::u16string_view> RootName(HKEY key);
bool IsRootName(std::u16string_view name);

// A top key with the four roots, all empty.
std::unique_ptr<Key> MakeTopKey();

} // namespace platform::registry
