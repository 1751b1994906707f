/*
 * Keeps the process-wide table that owns the GDI objects and decides when each one dies.
 * Registration moves an object in and yields its handle; later calls go through that handle.
 * Selecting an object into a device context raises its count and deselecting lowers it, so each
 * retain needs one matching release. Deleting an object that is still selected either fails or
 * waits for the last release, depending on its kind.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/HandleTable.h"
#include "platform/gdi/StockObjects.h"

#include <cassert>

namespace platform::gdi {

class ObjectTable {
public:
    static ObjectTable& Instance() {
        // Never destroyed: stock objects and leaked handles stay valid until exit.
        static ObjectTable* table = new ObjectTable;
        return *table;
    }

    HGDIOBJ Add(std::unique_ptr<GdiObject> object) {
        return table_.Add(std::move(object),
                          [](GdiObject& added, HGDIOBJ handle) { added.handle_ = handle; });
    }

    GdiObject* Find(HGDIOBJ handle) { return table_.Find(handle); }

    // The callbacks given to Update return whether the entry is to be removed, hence the false
    // here.
    void MarkStock(HGDIOBJ handle) {
        table_.Update(handle, [](GdiObject& object) {
            object.stock_ = true;
            return false;
        });
    }

    // A stock object is left alone yet reported as success. A selected bitmap is refused, while
    // another selected object is only marked and goes with its last release, which also counts as
    // success. An unknown handle gives false.
    bool Destroy(HGDIOBJ handle) {
        bool refused = false;
        const bool found = table_.Update(handle, [&refused](GdiObject& object) {
            if (object.stock_) {
                return false;
            }
            if (object.selections_ > 0) {
                refused = object.kind_ == ObjectKind::Bitmap;
                object.deletePending_ = !refused;
                return false;
            }
            return true;
        });
        return found && !refused;
    }

    std::size_t CountLive(ObjectKind kind) {
        return table_.CountIf(
            [kind](const GdiObject& object) { return !object.stock_ && object.kind_ == kind; });
    }

    void Retain(HGDIOBJ handle) {
        table_.Update(handle, [](GdiObject& object) {
            ++object.selections_;
            return false;
        });
    }

    void Release(HGDIOBJ handle) {
        table_.Update(handle, [](GdiObject& object) {
            assert(object.selections_ > 0);
            // The count drops first, whether or not a delete is pending. With one selection left
            // and a delete pending, it reaches 0 and the object is removed.
            return --object.selections_ == 0 && object.deletePending_;
        });
    }

private:
    HandleTable<HGDIOBJ, GdiObject> table_;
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

std::size_t CountLiveObjects(ObjectKind kind) {
    return ObjectTable::Instance().CountLive(kind);
}

// A stock pen, brush or font is never destroyed, so its selections need no count: every DC
// made for a paint selects three of them and lets them go again.
void RetainSelection(HGDIOBJ handle) {
    if (handle != nullptr && !IsStockObject(handle)) {
        ObjectTable::Instance().Retain(handle);
    }
}

void ReleaseSelection(HGDIOBJ handle) {
    // Must skip the same handles as RetainSelection, or a count would be lowered that was not
    // raised.
    if (handle != nullptr && !IsStockObject(handle)) {
        ObjectTable::Instance().Release(handle);
    }
}

} // namespace platform::gdi
