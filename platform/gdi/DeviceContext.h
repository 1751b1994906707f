// A device context: where drawing goes (a target Surface and the DC's origin on it), what
// it may touch (the clip), and the drawing state (objects, colours, positions).
//
// Coordinates: logical (what the caller passes) + viewport origin = device (relative to
// the DC's origin) + origin = target (pixels of the Surface). Clip regions are kept in
// target coordinates; every drawing operation is clipped to the clip and the target bounds.
#pragma once

#include "platform/WinTypes.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <vector>

namespace platform::gdi {

class Bitmap;

class DeviceContext {
public:
    enum class Kind { Surface, Memory };

    // One SaveDC snapshot; the selected objects stay retained while saved.
    struct State {
        HGDIOBJ pen;
        HGDIOBJ brush;
        HGDIOBJ font;
        HGDIOBJ bitmap;
        COLORREF textColour;
        COLORREF backgroundColour;
        int backgroundMode;
        POINT viewportOrigin;
        POINT position;
        bool hasUserClip;
        Region userClip;
    };

    DeviceContext(Kind kind, Surface* target, POINT origin, const Region& baseClip);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Kind DcKind() const { return kind_; }
    HDC Handle() const { return handle_; }
    // The target, or nullptr for a memory DC without a usable bitmap.
    Surface* Target() const { return target_; }
    // True when the target is a one-bit bitmap: colours become black or white.
    bool IsMonochrome() const { return monochrome_; }
    POINT Origin() const { return origin_; }
    // The effective clip in target coordinates (base clip, user clip, target bounds).
    const Region& Clip() const { return clip_; }

    POINT ViewportOrigin() const { return state_.viewportOrigin; }
    void SetViewportOrigin(POINT origin) { state_.viewportOrigin = origin; }
    POINT Position() const { return state_.position; }
    void SetPosition(POINT position) { state_.position = position; }
    COLORREF TextColour() const { return state_.textColour; }
    void SetTextColour(COLORREF colour) { state_.textColour = colour; }
    COLORREF BackgroundColour() const { return state_.backgroundColour; }
    void SetBackgroundColour(COLORREF colour) { state_.backgroundColour = colour; }
    int BackgroundMode() const { return state_.backgroundMode; }
    void SetBackgroundMode(int mode) { state_.backgroundMode = mode; }

    HGDIOBJ SelectedPen() const { return state_.pen; }
    HGDIOBJ SelectedBrush() const { return state_.brush; }
    HGDIOBJ SelectedFont() const { return state_.font; }
    HGDIOBJ SelectedBitmap() const { return state_.bitmap; }
    // SelectObject for pens, brushes and fonts: returns the previous one.
    HGDIOBJ SelectPen(HGDIOBJ pen);
    HGDIOBJ SelectBrush(HGDIOBJ brush);
    HGDIOBJ SelectFont(HGDIOBJ font);
    // Memory DCs only: draws on the bitmap from now on; returns the previous bitmap.
    HGDIOBJ SelectBitmap(HGDIOBJ bitmap);

    // Logical to target coordinates.
    POINT ToTarget(int x, int y) const;
    RECT ToTarget(const RECT& logical) const;
    POINT LogicalToDevice(int x, int y) const;

    // The user clip, in device coordinates; none means the base clip alone.
    void SetUserClip(const Region* deviceRegion);
    void IntersectUserClip(const RECT& device);
    void ExcludeUserClip(const RECT& device);
    // The clip box in logical coordinates (GetClipBox).
    RECT LogicalClipBox() const;

    // The pixel a colour becomes on this DC's target.
    std::uint32_t DevicePixel(COLORREF colour) const;

    // Fills a rectangle (logical coordinates) with one colour, clipped.
    void FillOpaque(const RECT& logical, COLORREF colour);
    // Fills a rectangle given in target coordinates with one pixel value, clipped.
    void FillTargetRect(const RECT& target, std::uint32_t pixel);
    // Blends colour over width x height pixels at (x, y) logical, each pixel weighted by its
    // coverage byte (0 leaves the pixel, 255 replaces it); row r of the mask starts at
    // coverage + r * pitch. For glyphs.
    void BlendMask(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch,
                   COLORREF colour);

    int Save();
    bool Restore(int level);

private:
    friend class DcTable;
    void RecomputeClip();
    void ReleaseState(const State& state);
    void RetainState(const State& state);
    HGDIOBJ Replace(HGDIOBJ& slot, HGDIOBJ object);
    void AttachBitmap(Bitmap* bitmap);

    Kind kind_;
    HDC handle_ = nullptr;
    Surface* target_;
    bool monochrome_ = false;
    POINT origin_;
    Region baseClip_;
    Region clip_;
    State state_;
    std::vector<State> saved_;
};

// A DC drawing on a Surface at origin, limited to clip (target coordinates). The window
// manager makes its window and screen DCs with it.
HDC CreateSurfaceDC(Surface& target, POINT origin, const Region& clip);
void DestroySurfaceDC(HDC dc);
// The DC of a handle, nullptr for a null, unknown or deleted one.
DeviceContext* FromHandle(HDC dc);

// Restores a DC's state (objects, colours, mode, viewport, clip) when the scope ends, so a
// paint routine may return early without leaving its selections behind.
class ScopedDcState {
public:
    explicit ScopedDcState(HDC dc);
    ~ScopedDcState();
    ScopedDcState(const ScopedDcState&) = delete;
    ScopedDcState& operator=(const ScopedDcState&) = delete;

private:
    HDC dc_;
    int level_;
};

} // namespace platform::gdi
