// The value of a digit in bases up to 36, shared by the number and GUID parsers.
#pragma once

namespace platform::kernel {

// 0-9, then a-z or A-Z as 10-35; any other unit gives 36, above every base's digits.
constexpr int DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'z') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'Z') {
        return c - u'A' + 10;
    }
    return 36;
}

} // namespace platform::kernel
