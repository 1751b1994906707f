/*
 * Hosts tree and header controls in a test window and keeps a record of what they report. A
 * WM_NOTIFY reaches the static window procedure, which finds the object through current_; OnNotify
 * copies the parts that matter into a Notice and then asks the test's answer function for the
 * result. Tests fetch the notices with the Take functions, which also empty the list. As current_
 * is a single pointer, one parent can be in use at a time. The free functions at the end wrap tree
 * messages in typed calls.
 */
#include "ControlParent.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform::commctrl::testing {

ControlParent* ControlParent::current_ = nullptr;

namespace {

constexpr const char16_t* kParentClass = u"CommonControlsTestParent";

} // namespace

ControlParent::ControlParent() {
    // Set before the window exists, because window creation already sends messages to the
    // procedure.
    current_ = this;
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), 0x514};
    if (!InitCommonControlsEx(&init)) {
        throw std::runtime_error("the common controls did not register");
    }
    WNDCLASSW description{};
    description.lpfnWndProc = Procedure;
    description.lpszClassName = kParentClass;
    // The result is not looked at, so a class of this name left by an earlier parent does not stop
    // the test; the window is then made from that class.
    RegisterClassW(&description);
    window_ = CreateWindowExW(0, kParentClass, u"", WS_POPUP | WS_VISIBLE, 0, kTop, 176, 180,
                              nullptr, nullptr, nullptr, nullptr);
    harness_.PumpUntilIdle();
}

ControlParent::~ControlParent() {
    // The vectors are destroyed before the harness, which is declared first. With the pointer
    // cleared, a message that arrives during the teardown goes to the default procedure and does
    // not touch them.
    current_ = nullptr;
}

HWND ControlParent::CreateTree(DWORD style, RECT rect) {
    // The rectangle has edges while the call wants a size, hence the subtractions. For a child
    // window the menu argument carries the control's id, here 7; the header gets 8, so that the
    // two can be told apart. Notices sent during creation are recorded as well, so a test that
    // does not want them calls Take() first.
    HWND tree = CreateWindowExW(0, WC_TREEVIEWW, u"", WS_CHILD | WS_VISIBLE | style, rect.left,
                                rect.top, rect.right - rect.left, rect.bottom - rect.top, window_,
                                reinterpret_cast<HMENU>(7), nullptr, nullptr);
    harness_.PumpUntilIdle();
    return tree;
}

HWND ControlParent::CreateHeader(DWORD style, RECT rect) {
    HWND header = CreateWindowExW(0, WC_HEADERW, u"", WS_CHILD | WS_VISIBLE | style, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, window_,
                                  reinterpret_cast<HMENU>(8), nullptr, nullptr);
    harness_.PumpUntilIdle();
    return header;
}

std::vector<Notice> ControlParent::Take() {
    // Leaves an empty list behind, so that the next call returns later notices alone.
    return std::exchange(notices_, {});
}

std::vector<Notice> ControlParent::Take(std::initializer_list<UINT> codes) {
    std::vector<Notice> kept;
    // Take() has emptied the list by now: notices with other codes are dropped, not kept for a
    // later call.
    for (const Notice& notice : Take()) {
        if (std::find(codes.begin(), codes.end(), notice.code) != codes.end()) {
            kept.push_back(notice);
        }
    }
    return kept;
}

std::vector<UINT> ControlParent::TakeCodes() {
    std::vector<UINT> codes;
    for (const Notice& notice : Take()) {
        // Custom draw notices depend on how often a control paints, so they are left out of the
        // sequence of codes, and are lost with this call.
        if (notice.code != NM_CUSTOMDRAW) {
            codes.push_back(notice.code);
        }
    }
    return codes;
}

LRESULT ControlParent::OnNotify(NMHDR& header) {
    Notice notice;
    notice.code = header.code;
    // The notification records begin with an NMHDR, and the code tells which larger record it
    // belongs to, so the code must be tested before the cast.
    if (header.code == NM_CUSTOMDRAW) {
        const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
        notice.stage = draw.dwDrawStage;
        notice.drawnItem = draw.dwItemSpec;
        notice.drawnRect = draw.rc;
        notice.drawnState = draw.uItemState;
    } else if (header.code >= TVN_DELETEITEMW && header.code <= TVN_SELCHANGINGA) {
        const auto& tree = reinterpret_cast<const NMTREEVIEWW&>(header);
        notice.action = tree.action;
        notice.oldItem = tree.itemOld.hItem;
        notice.newItem = tree.itemNew.hItem;
        notice.oldParam = tree.itemOld.lParam;
    } else {
        const auto& item = reinterpret_cast<const NMHEADERW&>(header);
        notice.headerItem = item.iItem;
        if (item.pitem != nullptr) {
            notice.headerMask = item.pitem->mask;
            notice.headerWidth = item.pitem->cxy;
            notice.headerOrder = item.pitem->iOrder;
        }
    }
    // Recorded before the answer runs, so the notice shows what the control sent even if the
    // answer changes the record, and it comes before notices that the answer itself sets off.
    // Without an answer function the result is 0.
    notices_.push_back(notice);
    return answer_ ? answer_(header) : 0;
}

LRESULT CALLBACK ControlParent::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (current_ != nullptr && message == WM_NOTIFY) {
        return current_->OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    }
    if (current_ != nullptr && message == WM_DRAWITEM) {
        // Copied, because the record belongs to the sender and need not outlive the message.
        current_->drawn_.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HTREEITEM Insert(HWND tree, HTREEITEM parent, const std::u16string& text, HTREEITEM after,
                 LPARAM lParam) {
    // The structure wants a pointer to writable text; the copy provides it and lives until
    // SendMessageW has returned.
    std::u16string copy = text;
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = copy.data();
    insert.item.lParam = lParam;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

std::u16string TextOf(HWND tree, HTREEITEM item) {
    WCHAR buffer[64] = {};
    TVITEMW record{};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    record.pszText = buffer;
    record.cchTextMax = 64;
    if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record))) {
        // Tells an item that cannot be read from one whose text is empty. The buffer holds 63
        // characters and the closing zero.
        return u"<none>";
    }
    return buffer;
}

HTREEITEM Next(HWND tree, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::vector<std::u16string> Walk(HWND tree, HTREEITEM first, UINT relation) {
    std::vector<std::u16string> texts;
    // The first item is part of the result, and a null one gives an empty list. The relation must
    // lead to an end, as the next sibling does.
    for (HTREEITEM item = first; item != nullptr; item = Next(tree, relation, item)) {
        texts.push_back(TextOf(tree, item));
    }
    return texts;
}

bool Expand(HWND tree, HTREEITEM item, UINT action) {
    return SendMessageW(tree, TVM_EXPAND, action, reinterpret_cast<LPARAM>(item)) != 0;
}

RECT ItemRect(HWND tree, HTREEITEM item, bool labelOnly) {
    RECT rect{};
    // The message expects the item's handle in the first bytes of the rectangle that it then fills
    // in. It is copied bytewise since a RECT may not be written through a handle pointer.
    std::memcpy(&rect, &item, sizeof(item));
    if (!SendMessageW(tree, TVM_GETITEMRECT, labelOnly, reinterpret_cast<LPARAM>(&rect))) {
        // The message fails for an item that is not visible, such as a child of a collapsed one;
        // these values mark that case apart from a real rectangle.
        return RECT{-1, -1, -1, -1};
    }
    return rect;
}

} // namespace platform::commctrl::testing
