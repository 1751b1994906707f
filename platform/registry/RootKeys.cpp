/*
 * Keeps one table that pairs each of the four predefined handles with its name, and answers from
 * it, so that the handle lookup, the name check and the sub-keys of a new top key agree.
 */
#include "platform/registry/RootKeys.h"

#include "platform/registry/RegistryApi.h"

#include <array>

namespace platform::registry {

namespace {

struct Root {
    HKEY handle;
    std::u16string_view name;
};

const std::array<Root, 4>& Roots() {
    static const std::array<Root, 4> roots = {{
        {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT"},
        {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER"},
        {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE"},
        {HKEY_USERS, u"HKEY_USERS"},
    }};
    return roots;
}

} // namespace

std::optional<std::u16string_view> RootName(HKEY key) {
    for (const Root& root : Roots()) {
        if (root.handle == key) {
            return root.name;
        }
    }
    return std::nullopt;
}

bool IsRootName(std::u16string_view name) {
    for (const Root& root : Roots()) {
        // Both sides are folded, so a name counts as a root when its folded form equals a root's.
        if (FoldName(root.name) == FoldName(name)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Key> MakeTopKey() {
    auto top = std::make_unique<Key>(u"");
    for (const Root& root : Roots()) {
        top->AddSubKey(root.name);
    }
    return top;
}

} // namespace platform::registry
