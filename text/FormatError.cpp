/*
 * Raises the formatters' shared error with a fixed text.
 */
#include "text/FormatError.h"

#include "runtime/Throw.h"

void ThrowFormatError() {
    ThrowException(u"Format specifier error.");
}
