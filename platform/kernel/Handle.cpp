/*
 * Maps handle values to shared objects in one table guarded by a mutex. RegisterHandle adds an
 * entry, LookUpHandle copies its shared pointer out, and CloseHandle removes the entry before it
 * closes the object. The mutex is held only inside the table's methods, so an object's Close may
 * itself use handles without a deadlock.
 */
#include "platform/kernel/Handle.h"

#include "platform/kernel/LastError.h"

#include <mutex>
#include <unordered_map>

namespace platform::kernel {

namespace {

// Handle values count up in steps of 4 from 0x100, as kernel handles do, and are never reused.
class HandleTable {
public:
    HANDLE Add(std::shared_ptr<KernelObject> object) {
        std::lock_guard lock(mutex_);
        const std::uintptr_t value = next_;
        next_ += 4;
        objects_.emplace(value, std::move(object));
        return reinterpret_cast<HANDLE>(value);
    }

    std::shared_ptr<KernelObject> Find(HANDLE handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(reinterpret_cast<std::uintptr_t>(handle));
        return found != objects_.end() ? found->second : nullptr;
    }

    std::shared_ptr<KernelObject> Remove(HANDLE handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == objects_.end()) {
            return nullptr;
        }
        // Moved out first, because erase destroys the entry that found refers to.
        std::shared_ptr<KernelObject> object = std::move(found->second);
        objects_.erase(found);
        return object;
    }

private:
    std::mutex mutex_;
    std::uintptr_t next_ = 0x100;
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects_;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object) {
    return Table().Add(std::move(object));
}

std::shared_ptr<KernelObject> LookUpHandle(HANDLE handle) {
    return Table().Find(handle);
}

} // namespace platform::kernel

BOOL CloseHandle(HANDLE object) {
    // Removal settles a race: of two threads closing the same handle, one gets the object and the
    // other null, so Close runs once.
    const std::shared_ptr<platform::kernel::KernelObject> closing =
        platform::kernel::Table().Remove(object);
    if (!closing) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return closing->Close();
}
