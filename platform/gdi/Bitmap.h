// A bitmap object: 32-bit colour or one-bit (black and white) pixels on a Surface. A DIB
// section also exposes its pixel memory to the caller in the layout it asked for.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gdi {

class Bitmap : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Bitmap;
    enum class Format { Colour, Monochrome };
    enum class RowOrder { TopDown, BottomUp };

    // A device bitmap of width x height pixels, all black.
    Bitmap(int width, int height, Format format);
    // A DIB section of 24 or 32 bits per pixel whose memory the caller may write.
    static std::unique_ptr<Bitmap> MakeDibSection(int width, int height, int bitsPerPixel,
                                                  RowOrder order);

    Surface& Pixels() { return *surface_; }
    const Surface& Pixels() const { return *surface_; }
    bool IsMonochrome() const { return format_ == Format::Monochrome; }
    int BitsPerPixel() const;
    // The caller's pixel memory of a DIB section, nullptr for a device bitmap.
    void* Bits() { return dibBits_.empty() ? nullptr : dibBits_.data(); }

    // A 24-bit DIB section keeps the caller's bytes apart from the drawing surface: they are
    // read in when the bitmap is selected into a DC and written back when it is released.
    void BeginDrawing();
    void EndDrawing();
    // The pixels as they are now, read in first from the caller's bytes of a 24-bit DIB
    // section that no DC holds.
    const Surface& CurrentPixels();

    int Describe(int bufferSize, void* buffer) const override;

private:
    Bitmap(int width, int height, int dibBitsPerPixel, RowOrder order);
    int RowBytes() const;
    std::uint32_t* DibMemoryRow(int y);

    Format format_;
    int dibBitsPerPixel_ = 0; // 0 for a device bitmap
    int dibWidth_ = 0;
    int dibHeight_ = 0;
    RowOrder order_ = RowOrder::TopDown;
    std::vector<std::uint8_t> dibBits_;
    std::unique_ptr<Surface> surface_;
};

// A bitmap size the drawing core accepts (each side at most 16384, at most 64 Mi pixels).
bool IsAcceptableBitmapSize(int width, int height);

} // namespace platform::gdi
