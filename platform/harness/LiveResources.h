// What the program holds of the platform at one moment: GDI objects by kind (stock ones
// aside), device contexts, windows (the desktop and its bars aside) and timers. The
// class-library objects have a count of their own; these are what a leak checker cannot
// see, since the platform's tables still hold them. A test compares two moments, before
// something was opened and after it is gone.
#pragma once

#include <cstddef>
#include <ostream>

namespace platform::harness {

struct LiveResources {
    std::size_t pens = 0;
    std::size_t brushes = 0;
    std::size_t bitmaps = 0;
    std::size_t fonts = 0;
    std::size_t regions = 0;
    std::size_t deviceContexts = 0;
    std::size_t windows = 0;
    std::size_t timers = 0;

    bool operator==(const LiveResources&) const = default;
};

LiveResources CountLiveResources();

// "0 pens, 1 brushes, 2 bitmaps, ...", for failure messages.
std::ostream& operator<<(std::ostream& out, const LiveResources& resources);

} // namespace platform::harness
