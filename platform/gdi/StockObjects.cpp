/*
 * Makes the stock objects on first request and keeps their handles in a process-wide table.
 * GetStockObject goes through StockObject, which checks the index, to the table; a missing entry
 * is built, registered and marked as stock under a mutex, while filled entries are read without
 * it. The default bitmap of memory DCs sits in the same table but outside the indexed slots.
 */
#include "platform/gdi/StockObjects.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace platform::gdi {

namespace {

// Slots are addressed directly by stock index, so SYSTEM_FONT must remain the highest index
// MakeStockObject handles.
constexpr int kStockCount = SYSTEM_FONT + 1;

std::atomic<StockFontFactory> fontFactory{nullptr};

std::unique_ptr<GdiObject> MakeStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH:
        return Brush::MakeSolid(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return Brush::MakeSolid(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return Brush::MakeSolid(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return Brush::MakeSolid(RGB(64, 64, 64));
    case BLACK_BRUSH:
        return Brush::MakeSolid(RGB(0, 0, 0));
    case NULL_BRUSH:
        return Brush::MakeNull();
    case WHITE_PEN:
        return std::make_unique<Pen>(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
        return std::make_unique<Pen>(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
        return std::make_unique<Pen>(PS_NULL, 1, RGB(0, 0, 0));
    case SYSTEM_FONT: {
        // Without a factory the slot stays null, and a later request tries again. The factory runs
        // with the table's mutex held, so it must not request a stock object that has not been
        // made yet.
        const StockFontFactory factory = fontFactory.load();
        return factory == nullptr ? nullptr : factory(index);
    }
    default:
        return nullptr;
    }
}

// A slot, once filled, never changes: it is read without the lock, which only making one
// takes.
class StockTable {
public:
    HGDIOBJ Get(int index) {
        std::atomic<HGDIOBJ>& slot = objects_[static_cast<std::size_t>(index)];
        if (HGDIOBJ made = slot.load(std::memory_order_acquire)) {
            return made;
        }
        std::lock_guard lock(mutex_);
        // Looked at again under the lock, because another thread may have filled the slot since
        // the first load; otherwise two objects could be made for one index.
        if (slot.load(std::memory_order_relaxed) == nullptr) {
            // The release store pairs with the acquire load above: a thread that sees the handle
            // also sees the object registered behind it.
            slot.store(Register(MakeStockObject(index)), std::memory_order_release);
        }
        return slot.load(std::memory_order_relaxed);
    }

    bool Holds(HGDIOBJ handle) const {
        return std::ranges::any_of(objects_, [handle](const std::atomic<HGDIOBJ>& slot) {
            return slot.load(std::memory_order_acquire) == handle;
        });
    }

    HGDIOBJ DefaultBitmap() {
        std::lock_guard lock(mutex_);
        if (defaultBitmap_ == nullptr) {
            defaultBitmap_ = Register(std::make_unique<Bitmap>(1, 1, Bitmap::Format::Monochrome));
        }
        return defaultBitmap_;
    }

private:
    static HGDIOBJ Register(std::unique_ptr<GdiObject> object) {
        if (object == nullptr) {
            return nullptr;
        }
        const HGDIOBJ handle = RegisterObject(std::move(object));
        // Marked before the handle is returned, so no caller gets one that is not yet stock.
        MakeStock(handle);
        return handle;
    }

    std::mutex mutex_;
    std::array<std::atomic<HGDIOBJ>, kStockCount> objects_{};
    HGDIOBJ defaultBitmap_ = nullptr;
};

StockTable& Stock() {
    // Allocated once and never deleted, so destructors of other static objects can still use the
    // table at exit.
    static StockTable* table = new StockTable;
    return *table;
}

} // namespace

void SetStockFontFactory(StockFontFactory factory) {
    fontFactory.store(factory);
}

HGDIOBJ StockObject(int index) {
    if (index < 0 || index >= kStockCount) {
        return nullptr;
    }
    return Stock().Get(index);
}

bool IsStockObject(HGDIOBJ handle) {
    // Null is refused first, since it would match any slot not yet filled.
    return handle != nullptr && Stock().Holds(handle);
}

HGDIOBJ DefaultMemoryBitmap() {
    return Stock().DefaultBitmap();
}

} // namespace platform::gdi

HGDIOBJ GetStockObject(int index) {
    return platform::gdi::StockObject(index);
}
