#include "shell/sim/KeyNames.h"

namespace shell::sim {

namespace {

struct NamedKey {
    std::string_view name;
    SimKey key;
};

constexpr NamedKey kNamedKeys[] = {
    {"left", {VK_LEFT, 0}}, {"right", {VK_RIGHT, 0}},    {"up", {VK_UP, 0}},
    {"down", {VK_DOWN, 0}}, {"enter", {VK_RETURN, 0}},   {"back", {VK_ESCAPE, 0}},
    {"soft1", {VK_F1, 0}},  {"soft2", {VK_F2, 0}},       {"f8", {VK_F8, 0}},
    {"f9", {VK_F9, 0}},     {"space", {VK_SPACE, u' '}}, {"escape", {VK_DESKTOP_ESCAPE, 0}},
    {"*", {VK_STAR, u'*'}}, {"#", {VK_POUND, u'#'}},
};

// The key that types a printable character: letters by their capital, digits as
// themselves; other characters come with no key of their own.
UINT VirtualKeyOf(char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<UINT>(c - 'a' + 'A');
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return static_cast<UINT>(c);
    }
    return 0;
}

} // namespace

std::optional<SimKey> KeyOfName(std::string_view name) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) {
            return named.key;
        }
    }
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
        return SimKey{VirtualKeyOf(name[0]), static_cast<WCHAR>(name[0])};
    }
    return std::nullopt;
}

} // namespace shell::sim
