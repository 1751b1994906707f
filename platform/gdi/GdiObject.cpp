#include "platform/gdi/GdiObject.h"

#include "platform/gdi/HandleValues.h"

#include <cassert>
#include <mutex>
#include <unordered_map>

namespace platform::gdi {

class ObjectTable {
public:
    static ObjectTable& Instance() {
        // Never destroyed: stock objects and leaked handles stay valid until exit.
        static ObjectTable* table = new ObjectTable;
        return *table;
    }

    HGDIOBJ Add(std::unique_ptr<GdiObject> object) {
        std::lock_guard lock(mutex_);
        const auto handle = reinterpret_cast<HGDIOBJ>(NextHandleValue());
        object->handle_ = handle;
        objects_.emplace(handle, std::move(object));
        return handle;
    }

    GdiObject* Find(HGDIOBJ handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : found->second.get();
    }

    void MarkStock(HGDIOBJ handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        if (found != objects_.end()) {
            found->second->stock_ = true;
        }
    }

    bool Destroy(HGDIOBJ handle) {
        std::unique_ptr<GdiObject> doomed; // destroyed after the lock is let go
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        if (found == objects_.end()) {
            return false;
        }
        GdiObject& object = *found->second;
        if (object.stock_) {
            return true;
        }
        if (object.selections_ > 0) {
            if (object.kind_ == ObjectKind::Bitmap) {
                return false;
            }
            object.deletePending_ = true;
            return true;
        }
        doomed = std::move(found->second);
        objects_.erase(found);
        return true;
    }

    void Retain(HGDIOBJ handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        if (found != objects_.end()) {
            ++found->second->selections_;
        }
    }

    void Release(HGDIOBJ handle) {
        std::unique_ptr<GdiObject> doomed;
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        if (found == objects_.end()) {
            return;
        }
        GdiObject& object = *found->second;
        assert(object.selections_ > 0);
        if (--object.selections_ == 0 && object.deletePending_) {
            doomed = std::move(found->second);
            objects_.erase(found);
        }
    }

private:
    std::mutex mutex_;
    std::unordered_map<HGDIOBJ, std::unique_ptr<GdiObject>> objects_;
};

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    return ObjectTable::Instance().Add(std::move(object));
}

void MakeStock(HGDIOBJ handle) {
    ObjectTable::Instance().MarkStock(handle);
}

GdiObject* LookupObject(HGDIOBJ handle) {
    return handle == nullptr ? nullptr : ObjectTable::Instance().Find(handle);
}

bool DestroyObject(HGDIOBJ handle) {
    return handle != nullptr && ObjectTable::Instance().Destroy(handle);
}

void RetainSelection(HGDIOBJ handle) {
    if (handle != nullptr) {
        ObjectTable::Instance().Retain(handle);
    }
}

void ReleaseSelection(HGDIOBJ handle) {
    if (handle != nullptr) {
        ObjectTable::Instance().Release(handle);
    }
}

} // namespace platform::gdi
