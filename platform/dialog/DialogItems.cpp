// The dialog item helpers: texts and numbers of controls found by identifier.

#include "platform/controls/ControlWindow.h"
#include "platform/dialog/Dialog.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t';
}

// A decimal number with spaces around it and, when signed, an optional leading '-'; nothing
// for anything else or a value outside the 32-bit range of its kind.
std::optional<std::int64_t> ParseNumber(std::u16string_view text, bool isSigned) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = isSigned && !text.empty() && text.front() == u'-';
    // Only digits may follow the sign: the loop refuses "- 5" and "--5", and the empty check
    // refuses a lone "-".
    if (negative) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t kLargest = 0xFFFFFFFFLL;
    std::int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
        // Checked after each digit, so value is at most 4294967295 before the next multiplication
        // and the 64-bit arithmetic cannot overflow, however long the text is.
        if (value > kLargest) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // The sign is applied before the range check, so a signed "-2147483648" passes while
    // "2147483648" does not.
    std::int64_t low = isSigned ? INT32_MIN : 0;
    std::int64_t high = isSigned ? INT32_MAX : kLargest;
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SendMessageW(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SetWindowTextW(control, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        // With no such control the buffer still becomes an empty string, so a caller that ignores
        // the returned 0 reads no stale text.
        if (text != nullptr && capacity > 0) {
            text[0] = 0;
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(control, text, capacity));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The same 32 bits are written in two ways: 0xFFFFFFFF becomes "-1" when signed and
    // "4294967295" otherwise.
    std::string digits = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    std::u16string text(digits.begin(), digits.end());
    return SetDlgItemTextW(dialog, id, text.c_str());
}

// A text that is no number and a control holding "0" both return 0; only translated tells them
// apart.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    HWND control = GetDlgItem(dialog, id);
    std::optional<std::int64_t> value =
        control != nullptr ? ParseNumber(platform::controls::WindowText(control), isSigned != FALSE)
                           : std::nullopt;
    if (translated != nullptr) {
        *translated = value ? TRUE : FALSE;
    }
    // A negative number comes back as its two's complement bits: "-5" gives 0xFFFFFFFB, which a
    // cast to int turns into -5 again.
    return value ? static_cast<UINT>(*value) : 0;
}
