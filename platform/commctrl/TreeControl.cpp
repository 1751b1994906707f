/*
 * Receives the messages of a tree window, answers the simple ones from its own fields and passes
 * the rest to the methods that handle items, scrolling, painting and input. It also settles the
 * row height, which is measured on first use and kept in itemHeight_, where 0 means not yet
 * measured. A new font or image list clears that value unless heightSet_ says that the height was
 * fixed by message. Whatever alters the height or the window size then brings the scroll position
 * and the display up to date.
 */
#include "platform/commctrl/TreeControl.h"

#include "platform/commctrl/ControlData.h"
#include "platform/commctrl/WindowRecords.h"
#include "platform/gdi/Gdi.h"
#include "platform/module/ImageList.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::commctrl {

namespace {

// Room above and below the text of a row.
constexpr int kRowPadding = 2;

HTREEITEM ItemParam(LPARAM lParam) {
    return reinterpret_cast<HTREEITEM>(lParam);
}

} // namespace

DWORD TreeControl::Style() const {
    return static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE));
}

HFONT TreeControl::Font() const {
    return FontOrSystem(font_);
}

COLORREF TreeControl::TextColour() const {
    // The value -1 means that no colour was set, so the system colour is read at each call and
    // follows changes to it.
    return textColour_ != static_cast<COLORREF>(-1) ? textColour_ : GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF TreeControl::BackColour() const {
    return backColour_ != static_cast<COLORREF>(-1) ? backColour_ : GetSysColor(COLOR_WINDOW);
}

// Without TVS_SHOWSELALWAYS the selection shows only while the tree has the focus.
bool TreeControl::ShowsSelection() const {
    return focused_ || (Style() & TVS_SHOWSELALWAYS) != 0;
}

// The larger of the text and image heights wins: a font height of 16 gives 18, and images 32 high
// raise it to 32.
int TreeControl::DefaultItemHeight() {
    int height = FontHeight(window_, Font()) + kRowPadding;
    int imageWidth = 0;
    int imageHeight = 0;
    if (ImageList_GetIconSize(normalImages_, &imageWidth, &imageHeight)) {
        height = std::max(height, imageHeight);
    }
    // At least 1, because ItemHeight would take a stored 0 as not measured.
    return std::max(height, 1);
}

// The height comes from the font and the images unless TVM_SETITEMHEIGHT fixed it; the
// tree asks itself with WM_MEASUREITEM first, so that a subclass can choose it.
int TreeControl::ItemHeight() {
    if (itemHeight_ > 0) {
        return itemHeight_;
    }
    int height = DefaultItemHeight();
    MEASUREITEMSTRUCT measure{
        0, static_cast<UINT>(GetDlgCtrlID(window_)), 0, 0, static_cast<UINT>(height), 0};
    // The answer counts only if the message was handled and the height is positive; otherwise the
    // default stands.
    if (SendMessageW(window_, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure)) !=
            0 &&
        measure.itemHeight > 0) {
        height = static_cast<int>(measure.itemHeight);
    }
    itemHeight_ = height;
    return itemHeight_;
}

TreeControl::~TreeControl() {
    // The measuring context belongs to this object and exists only if something created it.
    if (measuring_ != nullptr) {
        DeleteDC(measuring_);
    }
}

LRESULT TreeControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case TVM_INSERTITEMW:
        return InsertItem(reinterpret_cast<const TVINSERTSTRUCTW*>(lParam));
    case TVM_DELETEITEM:
        return DeleteItem(ItemParam(lParam));
    case TVM_EXPAND:
        return Expand(ItemParam(lParam), static_cast<UINT>(wParam));
    case TVM_GETITEMRECT:
        return GetItemRect(reinterpret_cast<RECT*>(lParam), wParam != 0);
    case TVM_GETCOUNT:
        return static_cast<LRESULT>(items_.Count());
    case TVM_GETINDENT:
        return indent_;
    case TVM_SETINDENT:
        indent_ = std::max(static_cast<int>(wParam), 0);
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? stateImages_ : normalImages_);
    case TVM_SETIMAGELIST: {
        // Any wParam other than TVSIL_STATE means the normal images. The reference lets one path
        // swap either list and return the previous one.
        HIMAGELIST& slot = wParam == TVSIL_STATE ? stateImages_ : normalImages_;
        HIMAGELIST previous = slot;
        slot = reinterpret_cast<HIMAGELIST>(lParam);
        if (!heightSet_) {
            itemHeight_ = 0;
        }
        RowsChangedFrom(0);
        return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(GetNextItem(static_cast<UINT>(wParam), ItemParam(lParam)));
    case TVM_SELECTITEM:
        return SelectItem(static_cast<UINT>(wParam), ItemParam(lParam));
    case TVM_GETVISIBLECOUNT:
        return PageRows();
    case TVM_HITTEST:
        return reinterpret_cast<LRESULT>(HitTest(reinterpret_cast<TVHITTESTINFO*>(lParam)));
    case TVM_ENSUREVISIBLE:
        return EnsureVisible(ItemParam(lParam));
    case TVM_SETITEMHEIGHT: {
        // Read through ItemHeight and not from the field, so the caller gets a real height even if
        // none was measured yet.
        int previous = ItemHeight();
        // The low word is read as signed, so 0xFFFF becomes -1. Zero and negative values give up
        // the fixed height and return to measuring.
        int height = static_cast<int>(static_cast<SHORT>(LOWORD(wParam)));
        heightSet_ = height > 0;
        itemHeight_ = heightSet_ ? height : 0;
        // A new height changes how many rows fit in the window, so the top row goes through
        // ScrollTo again.
        ScrollTo(topRow_);
        RowsChangedFrom(0);
        return previous;
    }
    case TVM_GETITEMHEIGHT:
        return ItemHeight();
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
        COLORREF& slot = message == TVM_SETBKCOLOR ? backColour_ : textColour_;
        COLORREF previous = slot;
        slot = static_cast<COLORREF>(lParam);
        InvalidateRect(window_, nullptr, TRUE);
        // The cast through LONG extends the sign, so an unset colour is returned as -1 and not as
        // 4294967295 where LRESULT has 64 bits.
        return static_cast<LRESULT>(static_cast<LONG>(previous));
    }
    case TVM_GETBKCOLOR:
        // Returns the stored value, so an unset colour reads as -1 and not as the system colour in
        // use.
        return static_cast<LRESULT>(static_cast<LONG>(backColour_));
    case TVM_GETTEXTCOLOR:
        return static_cast<LRESULT>(static_cast<LONG>(textColour_));
    case TVM_GETITEMW:
        return GetItem(reinterpret_cast<TVITEMW*>(lParam));
    case TVM_SETITEMW:
        return SetItem(reinterpret_cast<const TVITEMW*>(lParam));
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        ++fontsSet_;
        if (!heightSet_) {
            itemHeight_ = 0;
        }
        ScrollTo(topRow_);
        UpdateScrollBar();
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window_, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_PAINT:
        OnPaint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Painting fills the whole area itself.
        return 1;
    case WM_SIZE:
        ScrollTo(topRow_);
        UpdateScrollBar();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_GETDLGCODE:
        // Inside a dialog this sends the arrow keys to WM_KEYDOWN here instead of moving the focus
        // to another control.
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        OnPenDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleTap(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Set before the repaint is requested, because ShowsSelection reads it to decide whether
        // the selected row is highlighted.
        focused_ = message == WM_SETFOCUS;
        if (caret_ != nullptr) {
            InvalidateItem(*caret_);
        }
        return 0;
    case WM_DESTROY:
        // The flag goes up before the items are deleted, so code that runs during the deletion
        // already sees it.
        destroying_ = true;
        DeleteAll();
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void RegisterTreeView() {
    // CS_DBLCLKS is required for WM_LBUTTONDBLCLK to arrive; without it OnDoubleTap would not be
    // called and a double tap would be two presses.
    RegisterControlClass(WC_TREEVIEWW, ControlProcedure<TreeControl>, CS_DBLCLKS);
}

} // namespace platform::commctrl
