// The exceptions of the registry classes: Exception with E_FAIL and a composite message.
#pragma once

#include "text/String.h"

// Fills format's {0}, {1} and {2} with the three texts and throws.
[[noreturn]] void ThrowRegistryError(const WCHAR* format, const String& arg0, const String& arg1,
                                     const String& arg2 = String());
// "Registry error", the failure of an enumerator.
[[noreturn]] void ThrowRegistryEnumError();
