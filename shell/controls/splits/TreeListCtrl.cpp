/*
 * Builds a tree view and a header inside a subclassed control, places them and moves them sideways
 * as one. Attach comes first, because the children are made inside the window it takes over; from
 * then on OnMessage receives the container's messages and passes on to the parent the
 * notifications that the list leaves. Layout and OnHScroll share offset_, the negated scroll
 * position: Layout reads it back from the scroll bar, OnHScroll moves it, and custom draw shifts
 * the tree's drawing by it.
 */
#include "shell/controls/splits/TreeListCtrl.h"

#include <algorithm>

namespace shell {

namespace {

// Pixels of one line of sideways scrolling.
constexpr int kLineStep = 6;

RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

bool HasStyle(HWND window, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & style) != 0;
}

} // namespace

CTreeListCtrl::CTreeListCtrl()
    : tree_(*this, &CTreeListCtrl::OnTreeMessage), header_(*this, &CTreeListCtrl::OnHeaderMessage) {
}

// The children are unhooked first, so that their messages no longer reach a list that is being
// torn down. The picture is deleted here because SetBackground took ownership of it.
CTreeListCtrl::~CTreeListCtrl() {
    tree_.Unsubclass();
    header_.Unsubclass();
    ForgetStyledFonts();
    if (picture_ != nullptr) {
        DeleteObject(picture_);
    }
}

bool CTreeListCtrl::Attach(HWND control) {
    if (!Subclass(control)) {
        return false;
    }
    // CreateChildren works on Window(), so the control must be subclassed before it; when it
    // fails, the subclassing is undone and the control is left without a list.
    if (!CreateChildren()) {
        Unsubclass();
        return false;
    }
    return true;
}

CTreeListCtrl* CTreeListCtrl::FromContainer(HWND window) {
    return dynamic_cast<CTreeListCtrl*>(FromWindow(window));
}

bool CTreeListCtrl::CreateChildren() {
    HWND container = Window();
    RECT client = ClientOf(container);
    DWORD style = static_cast<DWORD>(GetWindowLongW(container, GWL_STYLE));
    auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(container)));
    // The tree takes over the container's own style bits and control id, so its notifications
    // carry the id the page knows. TVS_NOHSCROLL keeps it from scrolling sideways by itself, which
    // is the container's part.
    HWND tree = CreateWindowExW(0, WC_TREEVIEWW, u"", style | TVS_NOHSCROLL, 0, 0, client.right,
                                client.bottom, container, id, nullptr, nullptr);
    HWND header =
        CreateWindowExW(0, WC_HEADERW, u"", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP, 0,
                        0, client.right, headerHeight_, container, nullptr, nullptr, nullptr);
    if (tree == nullptr || header == nullptr || !tree_.Subclass(tree) ||
        !header_.Subclass(header)) {
        DestroyWindow(tree);
        DestroyWindow(header);
        return false;
    }
    SendMessageW(container, WM_WININICHANGE, 0, 0);
    Layout();
    ShowWindow(tree, SW_SHOW);
    ShowWindow(header, SW_SHOW);
    return true;
}

bool CTreeListCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SIZE:
        Layout();
        return true;
    case WM_SETFOCUS:
        SetFocus(Tree());
        return true;
    // A nonzero result tells Windows that the background is done, so nothing is erased under the
    // children.
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_WININICHANGE:
        InvalidateRect(Window(), nullptr, TRUE);
        return true;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
        return true;
    case WM_NOTIFY:
        if (lParam != 0 && OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result)) {
            return true;
        }
        // The page hears what the list leaves of its children's notifications.
        result = SendMessageW(GetParent(Window()), message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

bool CTreeListCtrl::OnNotify(const NMHDR& notification, LRESULT& result) {
    // The null test matters while there is no tree yet: a notification with a null hwndFrom would
    // otherwise match it.
    if (notification.hwndFrom == Tree() && Tree() != nullptr) {
        return OnTreeNotify(notification, result);
    }
    if (notification.hwndFrom == Header() && Header() != nullptr) {
        return OnHeaderNotify(notification, result);
    }
    return false;
}

bool CTreeListCtrl::OnTreeNotify(const NMHDR& notification, LRESULT& result) {
    const auto& tree = reinterpret_cast<const NMTREEVIEWW&>(notification);
    switch (notification.code) {
    case NM_CUSTOMDRAW:
        result = OnCustomDraw(
            const_cast<NMTVCUSTOMDRAW&>(reinterpret_cast<const NMTVCUSTOMDRAW&>(notification)));
        return true;
    case TVN_DELETEITEMW:
    case TVN_DELETEITEMA:
        // The row goes with its node, and false still lets the page hear of the deletion.
        ForgetNode(tree.itemOld.hItem);
        return false;
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDINGA:
    case TVN_SELCHANGINGW:
    case TVN_SELCHANGINGA:
        // With a picture behind the rows the whole tree is repainted, not just the rows that
        // change.
        if (picture_ != nullptr) {
            InvalidateRect(Tree(), nullptr, FALSE);
        }
        return false;
    case TVN_ITEMEXPANDEDW:
    case TVN_ITEMEXPANDEDA:
        FitFirstColumn();
        return false;
    default:
        return false;
    }
}

bool CTreeListCtrl::OnHeaderNotify(const NMHDR& notification, LRESULT& result) {
    switch (notification.code) {
    case HDN_BEGINDRAG:
    case HDN_ENDDRAG:
        // TRUE refuses the drag, while FALSE on HDN_ENDDRAG lets the header reorder its columns.
        // Only that second case sets dragAccepted_; a drag that begins clears it.
        result = RefusesDrag(notification) ? TRUE : FALSE;
        dragAccepted_ = notification.code == HDN_ENDDRAG && result == FALSE;
        return true;
    case HDN_ITEMCHANGEDW:
    case HDN_ITEMCHANGEDA:
        FitFirstColumn();
        Layout();
        return false;
    default:
        return false;
    }
}

void CTreeListCtrl::SetHeaderHeight(int height) {
    headerHeight_ = std::max(0, height);
    // Without children Layout returns at once, so the height may be set before Attach, which then
    // creates the header with it.
    Layout();
}

void CTreeListCtrl::SetItemHeight(int height) {
    itemHeight_ = std::max(1, height);
    if (Tree() != nullptr) {
        // The tree measures its rows again (through WM_MEASUREITEM) once its font is set.
        SendMessageW(Tree(), WM_SETFONT, SendMessageW(Tree(), WM_GETFONT, 0, 0), TRUE);
    }
}

int CTreeListCtrl::VerticalBarWidth() const {
    return HasStyle(Window(), WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

int CTreeListCtrl::TreeClientWidth() const {
    return ClientOf(Tree()).right;
}

// Showing or hiding the scroll bar resizes the container, which asks for a layout while one
// runs: that one is done again once the first is over.
void CTreeListCtrl::Layout() {
    if (Window() == nullptr || Tree() == nullptr) {
        return;
    }
    if (layingOut_) {
        layoutAgain_ = true;
        return;
    }
    layingOut_ = true;
    do {
        layoutAgain_ = false;
        // The offset is zero or negative: a scroll position of 30 gives -30. Without a horizontal
        // bar any earlier shift is dropped.
        offset_ = HasStyle(Window(), WS_HSCROLL) ? -GetScrollPos(Window(), SB_HORZ) : 0;
        RECT client = ClientOf(Window());
        RECT treeArea = client;
        if (HasStyle(Header(), WS_VISIBLE)) {
            WINDOWPOS place{};
            HDLAYOUT layout{&treeArea, &place};
            // The header fills in its own place and cuts treeArea down to what remains for the
            // tree. A hidden header is skipped, and the tree then gets the whole client area.
            SendMessageW(Header(), HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
            SetWindowPos(Header(), nullptr, place.x, place.y, place.cx, place.cy, place.flags);
        }
        SetWindowPos(Tree(), nullptr, treeArea.left, treeArea.top, treeArea.right - treeArea.left,
                     treeArea.bottom - treeArea.top, SWP_NOZORDER | SWP_NOACTIVATE);
        RebuildExtents();
    } while (layoutAgain_);
    layingOut_ = false;
    InvalidateRect(Header(), nullptr, FALSE);
    InvalidateRect(Tree(), nullptr, FALSE);
}

// A scrolled header starts left of the container and reaches past its right edge.
void CTreeListCtrl::PlaceHeaderAt(int offset) {
    RECT place{};
    GetWindowRect(Header(), &place);
    // With an offset of -30, a bar of 17 and a tree 200 wide, the width is 30 + 17 + 200 + 1 =
    // 248, so the header ends at 218, one pixel past the bar.
    int width = -offset + VerticalBarWidth() + TreeClientWidth() + 1;
    SetWindowPos(Header(), nullptr, offset, 0, width, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int CTreeListCtrl::ScrollEnd() const {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(Window(), SB_HORZ, &info)) {
        return 0;
    }
    int page = static_cast<int>(info.nPage);
    // The last position at which the page still fits the range: a maximum of 299 with a page of
    // 200 ends at 299 - 199 = 100. A page of 0 leaves the maximum itself.
    return std::max(info.nMin, info.nMax - std::max(page - 1, 0));
}

void CTreeListCtrl::OnHScroll(int code, int thumb) {
    int position = GetScrollPos(Window(), SB_HORZ);
    int end = ScrollEnd();
    switch (code) {
    case SB_LINELEFT:
        position -= kLineStep;
        break;
    case SB_LINERIGHT:
        position += kLineStep;
        break;
    case SB_PAGELEFT:
        position -= TreeClientWidth();
        break;
    case SB_PAGERIGHT:
        position += TreeClientWidth();
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // A dragged thumb goes to the next whole step above it, so 20 becomes 18 + 6 = 24 and 6
        // becomes 12, but not past the end. Zero is kept apart, as the left edge could not be
        // reached otherwise.
        position = thumb == 0 ? 0 : std::min(thumb / kLineStep * kLineStep + kLineStep, end);
        break;
    case SB_LEFT:
        position = 0;
        break;
    case SB_RIGHT:
        position = end;
        break;
    default:
        // Other codes, such as SB_ENDSCROLL, change no position and need no repaint.
        return;
    }
    position = std::clamp(position, 0, end);
    SetScrollPos(Window(), SB_HORZ, position, TRUE);
    int previous = offset_;
    offset_ = -position;
    // The tree moves by the difference of the offsets: going from position 12 to 18 gives -18 + 12
    // = -6, six pixels to the left.
    ScrollWindowEx(Tree(), offset_ - previous, 0, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE);
    PlaceHeaderAt(offset_);
    InvalidateRect(Tree(), nullptr, FALSE);
}

} // namespace shell
