// The table of live device contexts by handle.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <cstddef>
#include <memory>

namespace platform::gdi {

HDC RegisterDc(std::unique_ptr<DeviceContext> dc);
// Destroys the DC of a handle; false when there is none.
bool DestroyDc(HDC dc);
// How many device contexts exist (window, memory and surface DCs alike).
std::size_t CountLiveDcs();
// FromHandle(HDC) that also sets ERROR_INVALID_HANDLE when the handle is bad.
DeviceContext* CheckedDc(HDC dc);

} // namespace platform::gdi
