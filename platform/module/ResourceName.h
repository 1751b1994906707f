// The name of a resource or of its type: a 16-bit number or a string. Resource functions
// take either through one LPCWSTR (MAKEINTRESOURCEW for numbers, "#123" also names 123).
#pragma once

#include "platform/WinTypes.h"

#include <string>

namespace platform::module {

struct ResourceName {
    WORD id = 0;         // the number, when `text` is empty
    std::u16string text; // the name, stored upper-case as resource compilers store it

    static ResourceName FromId(WORD id);
    static ResourceName FromText(std::u16string text);
    // The name a resource function was given; false for a null pointer.
    static bool FromArgument(LPCWSTR argument, ResourceName& name);

    bool IsId() const { return text.empty(); }
    bool operator==(const ResourceName& other) const = default;
};

// Upper-cases ASCII letters, the case folding that resource and module names use.
std::u16string AsciiUpper(std::u16string text);

} // namespace platform::module
