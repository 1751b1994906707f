/*
 * Raises both kinds of registry failure with the same E_FAIL code, so only the message tells them
 * apart.
 */
#include "system/RegistryError.h"

#include "runtime/Throw.h"
#include "text/Box.h"

void ThrowRegistryError(const WCHAR* format, const String& arg0, const String& arg1,
                        const String& arg2) {
    ThrowException(String::Format(format, Box(arg0), Box(arg1), Box(arg2)), E_FAIL);
}

void ThrowRegistryEnumError() {
    ThrowException(u"Registry error", E_FAIL);
}
