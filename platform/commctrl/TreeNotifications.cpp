/*
 * Builds the notification record for a tree event from up to two items and sends it through
 * NotifyParent, whose answer goes back to the caller.
 */
#include "platform/commctrl/ControlData.h"
#include "platform/commctrl/TreeControl.h"

namespace platform::commctrl {

namespace {

// What a notification tells about an item: its handle, state and lParam.
TVITEMW Describe(const TreeItem* item) {
    TVITEMW record{};
    // A null item leaves the record all zero, and its mask of 0 then says that no field of it is
    // valid.
    if (item != nullptr) {
        record.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
        record.hItem = item->handle;
        record.state = item->state;
        record.stateMask = ~0U;
        record.lParam = item->lParam;
    }
    return record;
}

} // namespace

LRESULT TreeControl::NotifyTree(UINT code, UINT action, const TreeItem* oldItem,
                                const TreeItem* newItem) {
    NMTREEVIEWW notification{};
    notification.action = action;
    notification.itemOld = Describe(oldItem);
    notification.itemNew = Describe(newItem);
    return NotifyParent(window_, notification.hdr, code);
}

void TreeControl::ReportDeleted(const TreeItem& item) {
    NotifyTree(TVN_DELETEITEMW, 0, &item, nullptr);
}

} // namespace platform::commctrl
