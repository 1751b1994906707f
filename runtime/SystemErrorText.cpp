/*
 * Fetches the system's message for the last error and trims its line end.
 */
#include "runtime/SystemErrorText.h"

#include "platform/kernel/ErrorText.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Memory.h"

String GetSystemErrorText() {
    constexpr DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY;
    LPWSTR buffer = nullptr;
    // With the allocate flag the system stores a buffer address in buffer, hence the cast of its
    // address.
    DWORD length = FormatMessageW(flags, nullptr, GetLastError(), 0,
                                  reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
        return String();
    }
    // The system ends its texts with a line end of two characters.
    INT kept = length >= 2 ? static_cast<INT>(length) - 2 : 0;
    // Copies the characters before LocalFree releases them; length 20 keeps 18.
    String text(buffer, 0, kept);
    LocalFree(buffer);
    return text;
}
