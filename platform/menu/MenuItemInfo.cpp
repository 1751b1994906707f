// Reading and changing one item's fields through MENUITEMINFOW.
#include "platform/kernel/LastError.h"
#include "platform/menu/MenuTable.h"

#include <algorithm>

using platform::menu::MenuItem;

namespace {

MenuItem* ItemFor(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    // The caller must set cbSize to the exact structure size before either call; any other value
    // fails before the menu is looked up.
    if (info == nullptr || info->cbSize != sizeof(MENUITEMINFOW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return platform::menu::FindItem(menu, item, byPosition != FALSE);
}

// The caption into the caller's buffer, cut to fit; cch then says the caption's length.
void CopyCaption(const MenuItem& item, MENUITEMINFOW& info) {
    // The full length is kept apart from the copied length. For a caption of 10 units and cch 5, 4
    // units and a terminator are written and cch becomes 10, which tells the caller that the text
    // was cut.
    std::size_t length = item.IsSeparator() ? 0 : item.text.size();
    // A null buffer only asks for the length. The test for cch above zero also keeps the unsigned
    // cch - 1 from wrapping round to a huge count.
    if (info.dwTypeData != nullptr && info.cch > 0) {
        std::size_t copied = std::min<std::size_t>(length, info.cch - 1);
        std::copy_n(item.text.data(), copied, info.dwTypeData);
        info.dwTypeData[copied] = 0;
    }
    info.cch = static_cast<UINT>(length);
}

} // namespace

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    MenuItem* found = ItemFor(menu, item, byPosition, info);
    if (found == nullptr) {
        return FALSE;
    }
    if ((info->fMask & MIIM_TYPE) != 0) {
        info->fType = found->type;
        // cch is both input and output here, so a caller that reuses the structure must set it to
        // the buffer size again before the next call.
        CopyCaption(*found, *info);
    }
    if ((info->fMask & MIIM_STATE) != 0) {
        info->fState = found->state;
    }
    if ((info->fMask & MIIM_ID) != 0) {
        info->wID = found->id;
    }
    if ((info->fMask & MIIM_SUBMENU) != 0) {
        info->hSubMenu = found->submenu;
    }
    if ((info->fMask & MIIM_DATA) != 0) {
        info->dwItemData = found->data;
    }
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    MenuItem* found = ItemFor(menu, item, byPosition, info);
    if (found == nullptr) {
        return FALSE;
    }
    if ((info->fMask & MIIM_TYPE) != 0) {
        // Only the separator bit of fType is kept. The type is stored first because the caption
        // choice below asks IsSeparator about the new type.
        found->type = info->fType & MFT_SEPARATOR;
        // A null dwTypeData clears the caption. Other text is copied into the item, so the
        // caller's buffer need not outlive the call.
        found->text = found->IsSeparator() || info->dwTypeData == nullptr
                          ? std::u16string()
                          : std::u16string(info->dwTypeData);
    }
    if ((info->fMask & MIIM_STATE) != 0) {
        found->state = platform::menu::ItemState(info->fState);
    }
    if ((info->fMask & MIIM_ID) != 0) {
        found->id = info->wID;
    }
    if ((info->fMask & MIIM_DATA) != 0) {
        found->data = info->dwItemData;
    }
    return TRUE;
}
