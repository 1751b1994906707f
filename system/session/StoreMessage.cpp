/*
 * Fills both places in one pass over the text, so a %1 or %2 inside an inserted path or cause is
 * not expanded in its turn.
 */
#include "system/session/StoreMessage.h"

#include <string>

String FillMessage(const String& text, const String& first, const String& second) {
    std::u16string filled;
    const WCHAR* characters = text.GetBuffer();
    for (INT i = 0; i < text.Length(); ++i) {
        // A % at the very end pairs with a zero character and stays.
        WCHAR next = i + 1 < text.Length() ? characters[i + 1] : u'\0';
        if (characters[i] == u'%' && (next == u'1' || next == u'2')) {
            const String& value = next == u'1' ? first : second;
            filled.append(value.GetBuffer(), static_cast<std::size_t>(value.Length()));
            ++i;
        } else {
            filled.push_back(characters[i]);
        }
    }
    return String(filled.c_str());
}
