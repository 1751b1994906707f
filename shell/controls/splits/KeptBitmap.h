// A 32-bit top-down bitmap (0x00RRGGBB pixels) selected into a memory device context of its
// own, kept from one paint to the next and made again only when a larger one is needed, so
// that a list repainted at every split allocates nothing; its pixels can be read and
// written directly.
#pragma once

#include "platform/Windows.h"

#include <cstdint>

namespace shell {

class KeptBitmap {
public:
    KeptBitmap() = default;
    ~KeptBitmap();
    KeptBitmap(const KeptBitmap&) = delete;
    KeptBitmap& operator=(const KeptBitmap&) = delete;

    // A memory DC holding a bitmap of at least width x height; null when none can be made.
    HDC Prepare(HDC like, int width, int height);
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

} // namespace shell
