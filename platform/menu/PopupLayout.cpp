/*
 * Turns a menu into row positions and a total size, and answers which item lies at a point, at a
 * digit or next to the highlight. Rows are kept one per item, separators included, so a row index
 * is also an item index. That holds only while the menu keeps the number of items it was measured
 * with.
 */
#include "platform/menu/PopupLayout.h"

#include "platform/font/Text.h"

#include <algorithm>

namespace platform::menu {

namespace {

constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 7;
constexpr int kRightMargin = 8;
constexpr int kMinWidth = 64;

int TextWidth(HDC dc, const std::u16string& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

int PopupLayout::ItemAt(POINT point) const {
    if (point.x < 0 || point.x >= size.cx) {
        return -1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The bottom edge belongs to the next row, so touching rows never both claim a point.
        // Points on the border match no row and give -1.
        if (point.y >= rows[i].top && point.y < rows[i].top + rows[i].height) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RECT PopupLayout::RowRect(int item) const {
    const PopupRow& row = rows[static_cast<std::size_t>(item)];
    return RECT{kPopupBorder, row.top, size.cx - kPopupBorder, row.top + row.height};
}

PopupLayout MeasurePopup(const Menu& menu, HDC dc, int maxWidth) {
    PopupLayout layout;
    int y = kPopupBorder;
    int widest = 0;
    for (const MenuItem& item : menu.items) {
        int height = item.IsSeparator() ? kSeparatorHeight : kRowHeight;
        layout.rows.push_back(PopupRow{y, height});
        y += height;
        if (!item.IsSeparator()) {
            // Separators add height but no width. Two items around a separator need 1 + 18 + 7 +
            // 18 + 1 = 45 pixels.
            widest = std::max(widest, TextWidth(dc, item.text));
        }
    }
    int width = kPopupTextLeft + widest + kRightMargin + kPopupBorder;
    // A widest caption of 50 gives 26 + 50 + 8 + 1 = 85. std::clamp requires maxWidth to be at
    // least kMinWidth.
    layout.size = SIZE{std::clamp(width, kMinWidth, maxWidth), y + kPopupBorder};
    return layout;
}

int NextItem(const Menu& menu, int from, int step) {
    int count = static_cast<int>(menu.items.size());
    if (count == 0) {
        return -1;
    }
    // The last round comes back to the starting item, so a menu with a single choosable row keeps
    // its highlight.
    for (int i = 1; i <= count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count: from 0
        // with step -1 among 4 items, -1 becomes 3.
        int candidate = ((from + step * i) % count + count) % count;
        if (!menu.items[static_cast<std::size_t>(candidate)].IsSeparator()) {
            return candidate;
        }
    }
    return -1;
}

int FirstItem(const Menu& menu) {
    return NthItem(menu, 1);
}

int NthItem(const Menu& menu, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        // The counter moves only for items that are not separators, because the second operand is
        // skipped for the others.
        if (!menu.items[i].IsSeparator() && ++seen == n) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace platform::menu
