#include "platform/kernel/WideString.h"

#include "platform/kernel/DigitValue.h"

#include <cerrno>
#include <cstdint>

namespace {

constexpr std::uint64_t longMaxMagnitude = 0x7FFFFFFF;
constexpr std::uint64_t ulongMax = 0xFFFFFFFF;

using platform::kernel::DigitValue;

// What the digits of a number read as: their magnitude (held at 2^32 once beyond 32 bits),
// the sign, and where reading stopped.
struct ParsedNumber {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;
    const char16_t* end = nullptr; // the start of the text when no digit was read
};

// Reads the prefix of a number after the white space and sign; returns the base.
int ReadBasePrefix(const char16_t*& p, int base) {
    const bool hexPrefix = p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2]) < 16;
    if ((base == 0 || base == 16) && hexPrefix) {
        p += 2;
        return 16;
    }
    if (base == 0) {
        return p[0] == u'0' ? 8 : 10;
    }
    return base;
}

ParsedNumber Parse(const char16_t* text, int base) {
    ParsedNumber number;
    number.end = text;
    if (base < 0 || base == 1 || base > 36) {
        errno = EINVAL;
        return number;
    }
    const char16_t* p = text;
    while (iswspace(*p)) {
        ++p;
    }
    if (*p == u'+' || *p == u'-') {
        number.negative = *p == u'-';
        ++p;
    }
    base = ReadBasePrefix(p, base);
    const char16_t* digits = p;
    for (; DigitValue(*p) < base; ++p) {
        number.magnitude = number.magnitude * base + DigitValue(*p);
        if (number.magnitude > ulongMax) {
            number.overflow = true;
            number.magnitude = ulongMax + 1;
        }
    }
    if (p != digits) {
        number.end = p;
    }
    return number;
}

void StoreEnd(char16_t** end, const ParsedNumber& number) {
    if (end != nullptr) {
        *end = const_cast<char16_t*>(number.end);
    }
}

} // namespace

LONG wcstol(const char16_t* text, char16_t** end, int base) {
    const ParsedNumber number = Parse(text, base);
    StoreEnd(end, number);
    const std::uint64_t limit = number.negative ? longMaxMagnitude + 1 : longMaxMagnitude;
    if (number.overflow || number.magnitude > limit) {
        errno = ERANGE;
        return number.negative ? INT32_MIN : INT32_MAX;
    }
    const auto magnitude = static_cast<std::int64_t>(number.magnitude);
    return static_cast<LONG>(number.negative ? -magnitude : magnitude);
}

ULONG wcstoul(const char16_t* text, char16_t** end, int base) {
    const ParsedNumber number = Parse(text, base);
    StoreEnd(end, number);
    if (number.overflow) {
        errno = ERANGE;
        return static_cast<ULONG>(ulongMax);
    }
    const auto magnitude = static_cast<ULONG>(number.magnitude);
    // As in C, a minus sign negates the value in unsigned arithmetic: "-1" reads as 0xFFFFFFFF.
    return number.negative ? static_cast<ULONG>(0u - magnitude) : magnitude;
}
