/*
 * Sets up a pixel surface over either its own zero-filled memory or a caller's rows, which must
 * outlive it.
 */
#include "platform/gdi/Surface.h"

#include <cassert>

namespace platform::gdi {

// firstRow_ points into owned_, so owned_ has to be declared, and thus constructed, before it.
Surface::Surface(int width, int height)
    : width_(width), height_(height),
      owned_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      firstRow_(owned_.data()), stride_(width) {
    assert(width >= 0 && height >= 0);
}

Surface::Surface(int width, int height, std::uint32_t* firstRow, std::ptrdiff_t stride)
    : width_(width), height_(height), firstRow_(firstRow), stride_(stride) {
    assert(width >= 0 && height >= 0);
}

} // namespace platform::gdi
