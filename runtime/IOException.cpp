/*
 * Reports an input or output failure, turning a system error number into an HRESULT before the
 * base class stores it.
 */
#include "runtime/IOException.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(IOException, Exception, "91A82A8E-E0DD-43BA-9292-73AEBE844263", IIOException)

namespace {

// Error 5 becomes 0x80070005; a negative value is already a failure HRESULT and passes through.
HRESULT FromSystemError(LONG systemError) {
    if (systemError <= 0) {
        return systemError;
    }
    return static_cast<HRESULT>((static_cast<DWORD>(systemError) & 0xFFFF) | 0x80070000);
}

} // namespace

IOException::IOException(const String& message) : Exception(message) {}

IOException::IOException(const String& message, LONG systemError)
    : Exception(message, FromSystemError(systemError)) {}
