/*
 * Passes text to the platform's conversions: ToUtf8 hands over the length, FromUtf8 builds its
 * String from a zero-terminated pointer.
 */
#include "system/session/TextCoding.h"

#include "platform/kernel/Conversion.h"

std::string ToUtf8(const String& text) {
    return platform::kernel::ToUtf8(
        std::u16string_view(text.GetBuffer(), static_cast<std::size_t>(text.Length())));
}

String FromUtf8(const std::string& text) {
    std::u16string wide = platform::kernel::FromUtf8(text);
    return String(wide.c_str());
}
