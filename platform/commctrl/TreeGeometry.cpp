/*
 * Turns rows into rectangles in client coordinates, and points back into items. A row's top is its
 * distance from topRow_ times the item height; across, it runs through indentation, image and
 * label. HitTest relies on the same ItemLeft and LabelRect that give the rectangles, so both
 * directions agree. Label widths are measured on demand and kept in the item until its text or the
 * font changes.
 */
#include "platform/commctrl/TreeControl.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/module/ImageList.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cstring>

namespace platform::commctrl {

namespace {

// Space between an item's image and its label, and inside the label around the text.
constexpr int kImageGap = 2;
constexpr int kLabelMargin = 2;

// The previous font is selected back because the caller keeps this DC, and a font still selected
// into a DC cannot be deleted.
int TextWidth(HDC dc, HFONT font, const std::u16string& text) {
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    return size.cx;
}

RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

} // namespace

// Counts whole rows only: a client height of 100 with items of 16 gives 6. A window lower than one
// item still gives 1.
int TreeControl::PageRows() {
    return std::max(1, static_cast<int>(ClientOf(window_).bottom) / ItemHeight());
}

int TreeControl::ItemLeft(const TreeItem& item) const {
    DWORD style = Style();
    bool rootColumn =
        (style & TVS_LINESATROOT) != 0 && (style & (TVS_HASLINES | TVS_HASBUTTONS)) != 0;
    // With indent_ 16, an item of level 2 starts at 32, or at 48 when the root items have a column
    // for their own lines and buttons.
    return (item.level + (rootColumn ? 1 : 0)) * indent_;
}

int TreeControl::ImageWidth() const {
    if (normalImages_ == nullptr) {
        return 0;
    }
    int width = 0;
    int height = 0;
    return ImageList_GetIconSize(normalImages_, &width, &height) ? width + kImageGap : 0;
}

RECT TreeControl::RowRect(int row) {
    int height = ItemHeight();
    int top = (row - topRow_) * height;
    return RECT{0, top, ClientOf(window_).right, top + height};
}

RECT TreeControl::LabelRect(const TreeItem& item, int row) {
    RECT rect = RowRect(row);
    rect.left = ItemLeft(item) + ImageWidth();
    // fontsSet_ starts at 1, so the 0 in a new item counts as not measured.
    if (item.measuredFor != fontsSet_) {
        // Measured in a memory DC kept for it: a window's DC would work out the window's
        // visible region first, and making a DC for each new label costs more than measuring.
        if (measuring_ == nullptr) {
            measuring_ = CreateCompatibleDC(nullptr);
        }
        item.textWidth = TextWidth(measuring_, Font(), item.text);
        item.measuredFor = fontsSet_;
    }
    rect.right = rect.left + item.textWidth + 2 * kLabelMargin;
    return rect;
}

// The item's handle comes in the rectangle's first bytes.
bool TreeControl::GetItemRect(RECT* rect, bool labelOnly) {
    if (rect == nullptr) {
        return false;
    }
    HTREEITEM handle = nullptr;
    // The handle must be read before the rectangle is written, since both use the same bytes.
    std::memcpy(&handle, rect, sizeof(handle));
    const TreeItem* item = items_.Find(handle);
    std::optional<int> row = item != nullptr ? items_.RowOf(*item) : std::nullopt;
    if (!row) {
        return false;
    }
    *rect = labelOnly ? LabelRect(*item, *row) : RowRect(*row);
    return true;
}

HTREEITEM TreeControl::HitTest(TVHITTESTINFO* info) {
    if (info == nullptr) {
        return nullptr;
    }
    RECT client = ClientOf(window_);
    POINT point = info->pt;
    info->hItem = nullptr;
    info->flags = 0;
    info->flags |= point.x < 0 ? TVHT_TOLEFT : (point.x >= client.right ? TVHT_TORIGHT : 0);
    info->flags |= point.y < 0 ? TVHT_ABOVE : (point.y >= client.bottom ? TVHT_BELOW : 0);
    if (info->flags != 0) {
        return nullptr;
    }
    // The point is inside the client area here, so y is not negative and the division rounds down.
    int row = topRow_ + point.y / ItemHeight();
    TreeItem* item = items_.ItemAtRow(row);
    if (item == nullptr) {
        info->flags = TVHT_NOWHERE;
        return nullptr;
    }
    info->hItem = item->handle;
    int left = ItemLeft(*item);
    RECT label = LabelRect(*item, row);
    if (point.x < left) {
        // The button takes the last indent_ pixels before the item: with left 32 and indent_ 16, x
        // from 16 to 31.
        bool button = (Style() & TVS_HASBUTTONS) != 0 && item->HasChildren() &&
                      point.x >= left - indent_ && left > 0;
        info->flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else if (point.x < label.left) {
        info->flags = TVHT_ONITEMICON;
    } else if (point.x < label.right) {
        info->flags = TVHT_ONITEMLABEL;
    } else {
        info->flags = TVHT_ONITEMRIGHT;
    }
    return item->handle;
}

} // namespace platform::commctrl
