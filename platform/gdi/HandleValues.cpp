#include "platform/gdi/HandleValues.h"

#include <atomic>

namespace platform::gdi {

std::uintptr_t NextHandleValue() {
    // Values below 0x100 stay free: FillRect reads brush handles 1 to 31 as system colours.
    static std::atomic<std::uintptr_t> next{0x1000};
    return next.fetch_add(4);
}

} // namespace platform::gdi
