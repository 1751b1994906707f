/*
 * Supplies the case folding by which NamedList sorts and searches, and the Key operations that add
 * sub-keys and values or find a sub-key.
 */
#include "platform/registry/KeyTree.h"

#include "platform/kernel/WideString.h"

namespace platform::registry {

std::u16string FoldName(std::u16string_view name) {
    std::u16string folded(name);
    for (char16_t& c : folded) {
        c = towlower(c);
    }
    return folded;
}

Key& Key::AddSubKey(std::u16string_view name, bool* created) {
    auto [slot, inserted] = subKeys_.Insert(name, nullptr);
    // The null placeholder is filled at once; an existing key keeps its first spelling.
    if (inserted) {
        *slot = std::make_unique<Key>(std::u16string(name));
    }
    if (created != nullptr) {
        *created = inserted;
    }
    return **slot;
}

void Key::SetValue(Value value) {
    std::u16string name = value.name;
    // An existing value is replaced whole, its name included, so the latest spelling is kept.
    auto [slot, inserted] = values_.Insert(name, Value{});
    *slot = std::move(value);
}

Key* Key::FindSubKey(std::u16string_view name) {
    auto* slot = subKeys_.Find(name);
    return slot != nullptr ? slot->get() : nullptr;
}

} // namespace platform::registry
