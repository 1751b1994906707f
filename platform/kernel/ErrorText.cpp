/*
 * Finds the text of an error code, appends the line end and delivers the message either in a new
 * LocalAlloc block or in the caller's buffer. The arguments are checked first and the code second,
 * so both failures come before anything is written through buffer.
 */
#include "platform/kernel/ErrorText.h"

#include "platform/kernel/LastError.h"
#include "platform/kernel/Memory.h"

#include <algorithm>
#include <string>

namespace {

constexpr DWORD supportedFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                                 FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY;

DWORD Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

// Hands the text out in a new LocalAlloc block of at least minimum characters.
DWORD DeliverAllocated(const std::u16string& text, LPWSTR* out, DWORD minimum) {
    // The larger need wins: a message of 20 units gets 21 with a minimum of 10, but 64 with a
    // minimum of 64. The block is zeroed, so the terminator needs no write of its own.
    const std::size_t units = std::max<std::size_t>(text.size() + 1, minimum);
    auto* block = static_cast<LPWSTR>(LocalAlloc(LMEM_ZEROINIT, units * sizeof(WCHAR)));
    if (block == nullptr) {
        return 0;
    }
    std::copy(text.begin(), text.end(), block);
    *out = block;
    return static_cast<DWORD>(text.size());
}

DWORD DeliverInto(const std::u16string& text, LPWSTR buffer, DWORD size) {
    // The terminator needs room too: 20 units fit a size of 21 but not 20, and a size of 0 always
    // fails.
    if (text.size() + 1 > size) {
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return static_cast<DWORD>(text.size());
}

} // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID /*source*/, DWORD messageId, DWORD /*languageId*/,
                     LPWSTR buffer, DWORD size, std::va_list* /*arguments*/) {
    if ((flags & ~supportedFlags) != 0 || (flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 ||
        buffer == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const char16_t* text = platform::kernel::ErrorText(messageId);
    if (text == nullptr) {
        return Fail(ERROR_MR_MID_NOT_FOUND);
    }
    const std::u16string message = std::u16string(text) + u"\r\n";
    if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
        return DeliverAllocated(message, reinterpret_cast<LPWSTR*>(buffer), size);
    }
    return DeliverInto(message, buffer, size);
}
