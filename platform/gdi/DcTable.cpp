#include "platform/gdi/DcTable.h"

#include "platform/gdi/HandleValues.h"
#include "platform/kernel/LastError.h"

#include <mutex>
#include <unordered_map>

namespace platform::gdi {

class DcTable {
public:
    static DcTable& Instance() {
        static DcTable* table = new DcTable;
        return *table;
    }

    HDC Add(std::unique_ptr<DeviceContext> dc) {
        std::lock_guard lock(mutex_);
        const auto handle = reinterpret_cast<HDC>(NextHandleValue());
        dc->handle_ = handle;
        dcs_.emplace(handle, std::move(dc));
        return handle;
    }

    DeviceContext* Find(HDC handle) {
        std::lock_guard lock(mutex_);
        const auto found = dcs_.find(handle);
        return found == dcs_.end() ? nullptr : found->second.get();
    }

    bool Remove(HDC handle) {
        std::unique_ptr<DeviceContext> doomed; // destroyed after the lock is let go
        std::lock_guard lock(mutex_);
        const auto found = dcs_.find(handle);
        if (found == dcs_.end()) {
            return false;
        }
        doomed = std::move(found->second);
        dcs_.erase(found);
        return true;
    }

private:
    std::mutex mutex_;
    std::unordered_map<HDC, std::unique_ptr<DeviceContext>> dcs_;
};

HDC RegisterDc(std::unique_ptr<DeviceContext> dc) {
    return DcTable::Instance().Add(std::move(dc));
}

bool DestroyDc(HDC dc) {
    return dc != nullptr && DcTable::Instance().Remove(dc);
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

HDC CreateSurfaceDC(Surface& target, POINT origin, const Region& clip) {
    return RegisterDc(
        std::make_unique<DeviceContext>(DeviceContext::Kind::Surface, &target, origin, clip));
}

void DestroySurfaceDC(HDC dc) {
    DestroyDc(dc);
}

} // namespace platform::gdi
