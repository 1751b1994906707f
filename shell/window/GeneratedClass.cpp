/*
 * Keeps a table from each combination of procedure, style and background to a generated class
 * name, and registers the class when the system does not know it. Returned names point into the
 * static map, whose entries never move or go away, so callers may keep them.
 */
#include "shell/window/GeneratedClass.h"

#include <map>
#include <string>
#include <tuple>

namespace shell {

namespace {

std::u16string ClassName(std::size_t number) {
    std::string digits = std::to_string(number);
    return u"PacelotHost:" + std::u16string(digits.begin(), digits.end());
}

} // namespace

LPCWSTR GeneratedClass(WNDPROC procedure, UINT classStyle, HBRUSH background) {
    using Key = std::tuple<WNDPROC, UINT, HBRUSH>;
    static std::map<Key, std::u16string> classes;
    // The first key is numbered 0, the next 1. For a known key the new name is discarded.
    auto [entry, inserted] =
        classes.try_emplace(Key{procedure, classStyle, background}, ClassName(classes.size()));
    LPCWSTR name = entry->second.c_str();
    // The class may have been unregistered since (a test harness does that): register again.
    WNDCLASSW existing{};
    if (!inserted && GetClassInfoW(nullptr, name, &existing)) {
        return name;
    }
    WNDCLASSW windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = procedure;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisterClassW(&windowClass) != 0 ? name : nullptr;
}

} // namespace shell
