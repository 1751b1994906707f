/*
 * Turns the argument of a resource function into a ResourceName that can be compared with ==.
 * FromArgument tells numbers, "#" numbers and text apart, and FromText folds the case so that
 * comparisons ignore it for ASCII letters.
 */
#include "platform/module/ResourceName.h"

namespace platform::module {

std::u16string AsciiUpper(std::u16string text) {
    for (char16_t& unit : text) {
        if (unit >= u'a' && unit <= u'z') {
            unit = static_cast<char16_t>(unit - u'a' + u'A');
        }
    }
    return text;
}

ResourceName ResourceName::FromId(WORD id) {
    ResourceName name;
    name.id = id;
    return name;
}

ResourceName ResourceName::FromText(std::u16string text) {
    ResourceName name;
    name.text = AsciiUpper(std::move(text));
    return name;
}

namespace {

// "#123" names the number 123; anything else after '#' is an ordinary name.
bool ParseNumberName(const std::u16string& text, WORD& id) {
    // Six characters are '#' and five digits, so value stays at or below 99999 and cannot
    // overflow. "#65536" then fails the range check and is kept as text.
    if (text.size() < 2 || text[0] != u'#' || text.size() > 6) {
        return false;
    }
    DWORD value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
        value = value * 10 + (text[i] - u'0');
    }
    if (value > 0xFFFF) {
        return false;
    }
    id = static_cast<WORD>(value);
    return true;
}

} // namespace

bool ResourceName::FromArgument(LPCWSTR argument, ResourceName& name) {
    if (argument == nullptr) {
        return false;
    }
    // Tested before the string is built, because a number passed this way is not an address that
    // can be read.
    if (IS_INTRESOURCE(argument)) {
        name = FromId(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(argument)));
        return true;
    }
    std::u16string text(argument);
    if (text.empty()) {
        return false;
    }
    WORD id = 0;
    name = ParseNumberName(text, id) ? FromId(id) : FromText(std::move(text));
    return true;
}

} // namespace platform::module
