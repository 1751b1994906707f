#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/StockObjects.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace platform::gdi {

namespace {

// A colour's brightness decides which of black and white it becomes on a one-bit target.
std::uint32_t ToMonochrome(COLORREF colour) {
    const unsigned brightness =
        (GetRValue(colour) * 30u + GetGValue(colour) * 59u + GetBValue(colour) * 11u) / 100u;
    return brightness >= 128 ? 0xFFFFFF : 0;
}

// The C library's wide-character fill is a vectorised fill of 32-bit values, several
// times faster than a loop of stores on the long rows of a background.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));

void FillPixels(std::uint32_t* first, LONG count, std::uint32_t pixel) {
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel),
                 static_cast<std::size_t>(count));
}

// Each channel becomes (over * weight + under * (255 - weight)) / 255, rounded to the
// nearest. Red and blue are worked out side by side in the two 16-bit halves of one word (no
// channel's sum passes 16 bits), and (x + (x >> 8)) >> 8 with x = sum + 128 is that rounded
// division, exactly, for every sum up to 255 * 255.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under, unsigned weight) {
    constexpr std::uint32_t kRedBlue = 0xFF00FF;
    const unsigned rest = 255 - weight;
    std::uint32_t redBlue = (over & kRedBlue) * weight + (under & kRedBlue) * rest + 0x800080;
    redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
    std::uint32_t green = ((over >> 8) & 0xFF) * weight + ((under >> 8) & 0xFF) * rest + 128;
    green = (green + (green >> 8)) >> 8;
    return redBlue | (green << 8);
}

// What blending one colour into pixels of one other colour gives, by weight, each worked out
// when first asked: text is mostly drawn over a filled background, and a pixel looked up
// costs a fraction of one blended.
class BlendMemo {
public:
    // Keeps what it knows while it is asked about the same two colours.
    void Use(std::uint32_t over, std::uint32_t under) {
        if (over != over_ || under != under_) {
            over_ = over;
            under_ = under;
            results_.fill(kUnknown);
        }
    }
    std::uint32_t Blended(std::uint32_t under, unsigned weight) {
        if (under != under_) {
            return Blend(over_, under, weight);
        }
        std::uint32_t& result = results_[weight];
        if (result == kUnknown) {
            result = Blend(over_, under_, weight);
        }
        return result;
    }

private:
    // No blended pixel has a top byte.
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    std::uint32_t over_ = kUnknown;
    std::uint32_t under_ = kUnknown;
    std::array<std::uint32_t, 256> results_{};
};

// One per thread, since glyphs may be drawn on any thread.
thread_local BlendMemo memo;

// Blends over into `count` pixels, each by its own weight.
void BlendRow(const std::uint8_t* weights, std::uint32_t* pixels, LONG count, std::uint32_t over) {
    for (LONG i = 0; i < count; ++i) {
        const unsigned weight = weights[i];
        if (weight == 255) {
            pixels[i] = over;
        } else if (weight != 0) {
            pixels[i] = memo.Blended(pixels[i], weight);
        }
    }
}

} // namespace

DeviceContext::DeviceContext(Kind kind, Surface* target, POINT origin, const Region& baseClip)
    : kind_(kind), target_(target), origin_(origin), baseClip_(baseClip) {
    state_.pen = StockObject(BLACK_PEN);
    state_.brush = StockObject(WHITE_BRUSH);
    state_.font = StockObject(SYSTEM_FONT);
    state_.bitmap = nullptr;
    state_.textColour = RGB(0, 0, 0);
    state_.backgroundColour = RGB(255, 255, 255);
    state_.backgroundMode = OPAQUE;
    state_.viewportOrigin = POINT{0, 0};
    state_.position = POINT{0, 0};
    state_.hasUserClip = false;
    RetainState(state_);
    if (kind == Kind::Memory) {
        SelectBitmap(DefaultMemoryBitmap());
    }
    RecomputeClip();
}

DeviceContext::~DeviceContext() {
    for (const State& saved : saved_) {
        ReleaseState(saved);
    }
    if (Bitmap* bitmap = FromHandle<Bitmap>(state_.bitmap)) {
        bitmap->EndDrawing();
    }
    ReleaseState(state_);
}

void DeviceContext::RetainState(const State& state) {
    for (HGDIOBJ object : {state.pen, state.brush, state.font, state.bitmap}) {
        RetainSelection(object);
    }
}

void DeviceContext::ReleaseState(const State& state) {
    for (HGDIOBJ object : {state.pen, state.brush, state.font, state.bitmap}) {
        ReleaseSelection(object);
    }
}

HGDIOBJ DeviceContext::Replace(HGDIOBJ& slot, HGDIOBJ object) {
    const HGDIOBJ previous = slot;
    RetainSelection(object);
    slot = object;
    ReleaseSelection(previous);
    return previous;
}

HGDIOBJ DeviceContext::SelectPen(HGDIOBJ pen) {
    return Replace(state_.pen, pen);
}

HGDIOBJ DeviceContext::SelectBrush(HGDIOBJ brush) {
    return Replace(state_.brush, brush);
}

HGDIOBJ DeviceContext::SelectFont(HGDIOBJ font) {
    return Replace(state_.font, font);
}

HGDIOBJ DeviceContext::SelectBitmap(HGDIOBJ handle) {
    Bitmap* bitmap = FromHandle<Bitmap>(handle);
    if (kind_ != Kind::Memory || bitmap == nullptr) {
        return nullptr;
    }
    if (handle == state_.bitmap) {
        return handle;
    }
    // A bitmap can be drawn on through one DC at a time.
    if (bitmap->SelectionCount() > 0 && !bitmap->IsStock()) {
        return nullptr;
    }
    if (Bitmap* previous = FromHandle<Bitmap>(state_.bitmap)) {
        previous->EndDrawing();
    }
    bitmap->BeginDrawing();
    const HGDIOBJ previous = Replace(state_.bitmap, handle);
    AttachBitmap(bitmap);
    return previous;
}

void DeviceContext::AttachBitmap(Bitmap* bitmap) {
    target_ = &bitmap->Pixels();
    monochrome_ = bitmap->IsMonochrome();
    baseClip_ = Region(target_->Bounds());
    RecomputeClip();
}

POINT DeviceContext::LogicalToDevice(int x, int y) const {
    return POINT{AddCoordinates(x, state_.viewportOrigin.x),
                 AddCoordinates(y, state_.viewportOrigin.y)};
}

POINT DeviceContext::ToTarget(int x, int y) const {
    const POINT device = LogicalToDevice(x, y);
    return POINT{AddCoordinates(device.x, origin_.x), AddCoordinates(device.y, origin_.y)};
}

RECT DeviceContext::ToTarget(const RECT& logical) const {
    const POINT topLeft = ToTarget(logical.left, logical.top);
    const POINT bottomRight = ToTarget(logical.right, logical.bottom);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void DeviceContext::RecomputeClip() {
    clip_ = baseClip_;
    if (target_ == nullptr) {
        clip_.Clear();
        return;
    }
    clip_.Intersect(target_->Bounds());
    if (state_.hasUserClip) {
        Region user = state_.userClip;
        user.Offset(origin_.x, origin_.y);
        clip_.Intersect(user);
    }
}

void DeviceContext::SetUserClip(const Region* deviceRegion) {
    state_.hasUserClip = deviceRegion != nullptr;
    state_.userClip = deviceRegion != nullptr ? *deviceRegion : Region();
    RecomputeClip();
}

void DeviceContext::IntersectUserClip(const RECT& device) {
    if (state_.hasUserClip) {
        state_.userClip.Intersect(device);
    } else {
        state_.userClip = Region(device);
        state_.hasUserClip = true;
    }
    RecomputeClip();
}

void DeviceContext::ExcludeUserClip(const RECT& device) {
    if (!state_.hasUserClip) {
        state_.userClip = baseClip_;
        state_.userClip.Offset(-origin_.x, -origin_.y);
        state_.hasUserClip = true;
    }
    state_.userClip.Subtract(device);
    RecomputeClip();
}

RECT DeviceContext::LogicalClipBox() const {
    if (clip_.IsEmpty()) {
        return RECT{0, 0, 0, 0};
    }
    const RECT box = clip_.Bounds();
    const POINT shift = ToTarget(0, 0);
    return RECT{AddCoordinates(box.left, -shift.x), AddCoordinates(box.top, -shift.y),
                AddCoordinates(box.right, -shift.x), AddCoordinates(box.bottom, -shift.y)};
}

std::uint32_t DeviceContext::DevicePixel(COLORREF colour) const {
    return monochrome_ ? ToMonochrome(colour) : ToPixel(colour & 0xFFFFFF);
}

void DeviceContext::FillOpaque(const RECT& logical, COLORREF colour) {
    FillTargetRect(ToTarget(logical), DevicePixel(colour));
}

void DeviceContext::FillTargetRect(const RECT& target, std::uint32_t pixel) {
    for (const RECT& clip : clip_.Rects()) {
        const RECT part = IntersectRects(target, clip);
        for (LONG y = part.top; y < part.bottom; ++y) {
            FillPixels(target_->Row(y) + part.left, part.right - part.left, pixel);
        }
    }
}

void DeviceContext::BlendMask(int x, int y, int width, int height, const std::uint8_t* coverage,
                              int pitch, COLORREF colour) {
    const POINT at = ToTarget(x, y);
    const RECT area{at.x, at.y, AddCoordinates(at.x, width), AddCoordinates(at.y, height)};
    const std::uint32_t pixel = DevicePixel(colour);
    bool memoChosen = false;
    for (const RECT& clip : clip_.Rects()) {
        const RECT part = IntersectRects(area, clip);
        if (part.left >= part.right || part.top >= part.bottom) {
            continue;
        }
        const LONG count = part.right - part.left;
        const auto weightsOf = [&](LONG row) {
            return coverage + (row - at.y) * pitch + (part.left - at.x);
        };
        const auto pixelsOf = [&](LONG row) { return target_->Row(row) + part.left; };
        if (monochrome_) {
            for (LONG row = part.top; row < part.bottom; ++row) {
                const std::uint8_t* weights = weightsOf(row);
                std::uint32_t* pixels = pixelsOf(row);
                for (LONG column = 0; column < count; ++column) {
                    if (weights[column] >= 128) {
                        pixels[column] = pixel;
                    }
                }
            }
            continue;
        }
        // The glyph's corner is most likely the background it is drawn over.
        if (!memoChosen) {
            memo.Use(pixel, *pixelsOf(part.top));
            memoChosen = true;
        }
        for (LONG row = part.top; row < part.bottom; ++row) {
            BlendRow(weightsOf(row), pixelsOf(row), count, pixel);
        }
    }
}

int DeviceContext::Save() {
    saved_.push_back(state_);
    RetainState(state_);
    return static_cast<int>(saved_.size());
}

bool DeviceContext::Restore(int level) {
    const int count = static_cast<int>(saved_.size());
    const int target = level < 0 ? count + 1 + level : level;
    if (target < 1 || target > count) {
        return false;
    }
    State restored = saved_[static_cast<std::size_t>(target - 1)];
    if (restored.bitmap != state_.bitmap) {
        if (Bitmap* current = FromHandle<Bitmap>(state_.bitmap)) {
            current->EndDrawing();
        }
        if (Bitmap* bitmap = FromHandle<Bitmap>(restored.bitmap)) {
            bitmap->BeginDrawing();
            AttachBitmap(bitmap);
        }
    }
    // The restored state keeps the references its saved copy held.
    ReleaseState(state_);
    for (int i = target; i < count; ++i) {
        ReleaseState(saved_[static_cast<std::size_t>(i)]);
    }
    state_ = std::move(restored);
    saved_.resize(static_cast<std::size_t>(target - 1));
    RecomputeClip();
    return true;
}

ScopedDcState::ScopedDcState(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}

ScopedDcState::~ScopedDcState() {
    if (level_ > 0) {
        RestoreDC(dc_, level_);
    }
}

} // namespace platform::gdi
