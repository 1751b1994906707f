/*
 * Owns the live device contexts and finds them by handle for the drawing functions. RegisterDc
 * moves a context into one shared table, which gives out its handle; FromHandle and CheckedDc only
 * lend the context, and a lent pointer must not be used once DestroyDc has removed it.
 */
#include "platform/gdi/DcTable.h"

#include "platform/gdi/HandleTable.h"
#include "platform/kernel/LastError.h"

namespace platform::gdi {

class DcTable {
public:
    static DcTable& Instance() {
        // Allocated once and never deleted, so the table can still be used by code that runs
        // during static destruction at exit.
        static DcTable* table = new DcTable;
        return *table;
    }

    HDC Add(std::unique_ptr<DeviceContext> dc) {
        // The callback stores the new handle in the context, so that the context knows its own
        // handle.
        return table_.Add(std::move(dc),
                          [](DeviceContext& added, HDC handle) { added.handle_ = handle; });
    }

    DeviceContext* Find(HDC handle) { return table_.Find(handle); }

    bool Remove(HDC handle) {
        return table_.Update(handle, [](DeviceContext&) { return true; });
    }

    std::size_t Count() {
        return table_.CountIf([](const DeviceContext&) { return true; });
    }

private:
    HandleTable<HDC, DeviceContext> table_;
};

HDC RegisterDc(std::unique_ptr<DeviceContext> dc) {
    return DcTable::Instance().Add(std::move(dc));
}

bool DestroyDc(HDC dc) {
    return dc != nullptr && DcTable::Instance().Remove(dc);
}

std::size_t CountLiveDcs() {
    return DcTable::Instance().Count();
}

DeviceContext* FromHandle(HDC dc) {
    return dc == nullptr ? nullptr : DcTable::Instance().Find(dc);
}

DeviceContext* CheckedDc(HDC dc) {
    DeviceContext* context = FromHandle(dc);
    if (context == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return context;
}

// The DC is given the address of target, so the surface must outlive the DC.
HDC CreateSurfaceDC(Surface& target, POINT origin, const Region& clip) {
    return RegisterDc(
        std::make_unique<DeviceContext>(DeviceContext::Kind::Surface, &target, origin, clip));
}

void DestroySurfaceDC(HDC dc) {
    DestroyDc(dc);
}

} // namespace platform::gdi
