/*
 * Enters the exception in the type list; its default constructor supplies both text and error
 * code.
 */
#include "runtime/NotSupportedException.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(NotSupportedException, Exception, "EF92C5B5-D3CF-4ED8-9D18-D00C167D6C2F",
                     INotSupportedException)

NotSupportedException::NotSupportedException()
    : Exception(u"This method is not supported.", static_cast<HRESULT>(0x80070032)) {}

// Only the message is passed on here.
NotSupportedException::NotSupportedException(const String& message) : Exception(message) {}
