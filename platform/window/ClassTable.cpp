/*
 * Keeps the registered window classes in order of registration and finds them by name or atom.
 * Register builds an entry with its own copies of the strings, and Find hands out shared
 * ownership, so an unregistered entry lives on for whoever still holds it.
 */
#include "platform/window/ClassTable.h"

#include <algorithm>

namespace platform::window {

namespace {

// Only a to z change: 'b' (98) gives 98 - 97 + 65 = 66, 'B'. Accented letters stay, so they match
// only in the same case.
char16_t ToUpperAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? c - u'a' + u'A' : c;
}

} // namespace

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return ToUpperAscii(x) == ToUpperAscii(y); });
}

std::shared_ptr<const ClassEntry> ClassTable::Register(const WNDCLASSW& description) {
    if (description.lpszClassName == nullptr || IS_INTRESOURCE(description.lpszClassName) ||
        description.lpszClassName[0] == 0 || description.lpfnWndProc == nullptr ||
        description.cbWndExtra < 0 || description.cbClsExtra < 0 ||
        Find(description.lpszClassName) != nullptr) {
        return nullptr;
    }
    auto entry = std::make_shared<ClassEntry>();
    entry->name = description.lpszClassName;
    // Taken after the checks, so a refused class uses up no atom.
    entry->atom = nextAtom_++;
    entry->description = description;
    // The copied description still points at the caller's string; this turns it to the entry's
    // own, so the caller may free his. The entry is held by pointer and does not move when the
    // list grows.
    entry->description.lpszClassName = entry->name.c_str();
    // An integer menu name is a resource number, not an address, and stays as it is.
    if (description.lpszMenuName != nullptr && !IS_INTRESOURCE(description.lpszMenuName)) {
        entry->menuName = description.lpszMenuName;
        entry->description.lpszMenuName = entry->menuName.c_str();
    }
    classes_.push_back(entry);
    return entry;
}

bool ClassTable::Unregister(LPCWSTR nameOrAtom) {
    auto found = Find(nameOrAtom);
    if (found == nullptr) {
        return false;
    }
    // Removes by identity; found keeps the entry alive while the list is changed.
    std::erase_if(classes_, [&](const auto& entry) { return entry == found; });
    return true;
}

std::shared_ptr<const ClassEntry> ClassTable::Find(LPCWSTR nameOrAtom) const {
    if (nameOrAtom == nullptr) {
        return nullptr;
    }
    for (const auto& entry : classes_) {
        // An atom travels as a small number in the pointer itself, so it must be compared as a
        // number and never read as a string.
        bool matches = IS_INTRESOURCE(nameOrAtom)
                           ? entry->atom == reinterpret_cast<ULONG_PTR>(nameOrAtom)
                           : EqualsIgnoringCase(entry->name, nameOrAtom);
        if (matches) {
            return entry;
        }
    }
    return nullptr;
}

std::vector<std::u16string> ClassTable::Names() const {
    std::vector<std::u16string> names;
    for (const auto& entry : classes_) {
        names.push_back(entry->name);
    }
    return names;
}

} // namespace platform::window
