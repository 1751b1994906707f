// Kernel handles: every object that CloseHandle closes (mutexes, files) derives from
// KernelObject and is registered in one handle table. A handle is never reused, so a stale
// handle never names a newer object.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

namespace platform::kernel {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Releases what the object holds. Called once, by CloseHandle, after the handle has left
    // the table; returns FALSE and sets the last error when releasing fails.
    virtual BOOL Close() = 0;
};

// Registers the object and returns its new handle (never NULL or INVALID_HANDLE_VALUE).
HANDLE RegisterHandle(std::shared_ptr<KernelObject> object);

// The object of a registered handle, or nullptr for NULL, INVALID_HANDLE_VALUE, a closed
// handle or one that was never registered. The shared pointer keeps the object alive while
// the caller uses it, even if another thread closes the handle meanwhile.
std::shared_ptr<KernelObject> LookUpHandle(HANDLE handle);

// The object of the handle when it is a T, else nullptr (a file handle passed where a
// mutex is expected gives nullptr).
template <class T> std::shared_ptr<T> LookUpHandle(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(LookUpHandle(handle));
}

} // namespace platform::kernel

// Removes the handle from the table and closes its object. A bad handle gives FALSE with
// ERROR_INVALID_HANDLE.
BOOL CloseHandle(HANDLE object);
