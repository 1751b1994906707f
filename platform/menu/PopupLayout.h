// Where a popup's items lie and how the highlight moves over them: separators are passed
// over, and the digits 1 to 9 name the items in order without counting separators.
#pragma once

#include "platform/menu/MenuTable.h"

namespace platform::menu {

struct PopupRow {
    int top = 0;
    int height = 0;
};

struct PopupLayout {
    std::vector<PopupRow> rows; // one per item, inside the border
    SIZE size{0, 0};            // the whole popup, border included

    // The item under a point of the popup, or -1.
    int ItemAt(POINT point) const;
    RECT RowRect(int item) const;
};

// Column positions shared by measuring and painting.
constexpr int kPopupBorder = 1;
constexpr int kPopupDigitLeft = 4;
constexpr int kPopupCheckLeft = 14;
constexpr int kPopupTextLeft = 26;
constexpr int kPopupLastDigit = 9;

PopupLayout MeasurePopup(const Menu& menu, HDC dc, int maxWidth);

// -1 when the menu has no item that is not a separator.
int FirstItem(const Menu& menu);
// The next item up (step -1) or down (step 1) from `from`, wrapping round.
int NextItem(const Menu& menu, int from, int step);
// The n-th item, counted from 1 without separators, or -1.
int NthItem(const Menu& menu, int n);

} // namespace platform::menu
