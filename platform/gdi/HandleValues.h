// Handle values of objects and device contexts come from one counter, so that no handle of
// one kind ever equals a handle of the other, and none is ever reused.
#pragma once

#include <cstdint>

namespace platform::gdi {

std::uintptr_t NextHandleValue();

} // namespace platform::gdi
