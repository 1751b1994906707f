/*
 * Handles the messages of the list's two child windows, the tree and the header. Returning true
 * means the message is dealt with, and false leaves it to the child's own handling. Insertions,
 * column deletions and painting go to the list's own methods, while mouse messages still reach the
 * child through CallDefault, with the list's work done before or after it.
 */
#include "shell/controls/splits/TreeListCtrl.h"

#include <algorithm>

namespace shell {

bool CTreeListCtrl::OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case TVM_INSERTITEMW:
        if (lParam == 0) {
            return false;
        }
        result = InsertNode(reinterpret_cast<const TVINSERTSTRUCTW*>(lParam));
        return true;
    case WM_MEASUREITEM: {
        // The tree proposes the height its font needs; rows never get shorter than that.
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure == nullptr) {
            return false;
        }
        // With itemHeight_ at 20, a proposed 16 becomes 20 and a proposed 24 stays.
        measure->itemHeight = std::max(measure->itemHeight, static_cast<UINT>(itemHeight_));
        result = TRUE;
        return true;
    }
    case WM_PAINT:
        PaintTree(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_ERASEBKGND:
        // PaintTree copies finished pixels to the window, so erasing beforehand would only
        // flicker.
        result = 1;
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        result = tree_.CallDefault(message, wParam, ClickInRow(lParam));
        return true;
    case WM_SETFONT:
        ForgetStyledFonts();
        // Not reported as handled, so that the tree itself still takes the new font.
        return false;
    default:
        return false;
    }
}

bool CTreeListCtrl::OnHeaderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case HDM_INSERTITEMW:
        result = InsertColumn(wParam, lParam);
        return true;
    case HDM_DELETEITEM:
        result = DeleteColumn(wParam, lParam);
        return true;
    case HDM_LAYOUT: {
        // The header overlaps the tree by two pixels so that their borders merge.
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) {
            return false;
        }
        RECT& area = *layout->prc;
        *layout->pwpos = WINDOWPOS{Header(),
                                   nullptr,
                                   area.left,
                                   area.top,
                                   area.right - area.left,
                                   headerHeight_,
                                   SWP_NOZORDER | SWP_NOACTIVATE};
        // With a header height of 20 and the area starting at 0, the header covers rows 0 to 19
        // and the tree starts at 18.
        area.top += headerHeight_ - 2;
        result = TRUE;
        return true;
    }
    case WM_LBUTTONUP:
        // An accepted drag reorders the columns only once the header has handled the drop.
        dragAccepted_ = false;
        // The header sends its end-of-drag notification from inside this call, so a flag found set
        // afterwards belongs to this drop and not to an earlier one.
        result = header_.CallDefault(message, wParam, lParam);
        if (dragAccepted_) {
            dragAccepted_ = false;
            Layout();
        }
        return true;
    default:
        return false;
    }
}

} // namespace shell
