// An off-screen bitmap in a memory device context, kept from one paint to the next so that
// a control repainted many times a second allocates nothing once it has its size.
#pragma once

#include "platform/Windows.h"

namespace shell::controls {

class OffscreenBuffer {
public:
    OffscreenBuffer() = default;
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // A memory DC holding a bitmap of at least width x height compatible with paintDC (a
    // memory DC made from nothing would hold a one-bit bitmap); null when none can be made.
    HDC Prepare(HDC paintDC, int width, int height);
    // Copies a part of the buffer to the same place on target.
    void CopyTo(HDC target, const RECT& part) const;
    void Release();

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace shell::controls
