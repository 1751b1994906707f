// An off-screen 32-bit top-down bitmap (0x00RRGGBB pixels) selected into a memory device
// context of its own, kept from one paint to the next and made again only when a larger one
// is needed, so that a control repainted many times a second allocates nothing once it has
// its size; its pixels can be read and written directly.
#pragma once

#include "platform/Windows.h"

#include <cstddef>
#include <cstdint>

namespace shell::controls {

class OffscreenBuffer {
public:
    OffscreenBuffer() = default;
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // A memory DC made like `like` holding a bitmap of at least width x height; null when
    // none can be made.
    HDC Prepare(HDC like, int width, int height);
    // Copies a part of the buffer to the same place on target.
    void CopyTo(HDC target, const RECT& part) const;
    void Release();
    HDC Dc() const { return dc_; }
    // Row y of the pixels, once prepared.
    std::uint32_t* Row(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * width_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace shell::controls
