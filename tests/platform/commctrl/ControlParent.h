// A parent window for the common controls' tests: it records every notification its
// controls send and lets a test choose the answers.
#pragma once

#include "platform/commctrl/CommCtrl.h"
#include "platform/harness/Harness.h"
#include "platform/window/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::commctrl::testing {

// One WM_NOTIFY as the parent saw it; the fields that do not belong to its code are 0.
struct Notice {
    UINT code = 0;
    UINT action = 0;             // NMTREEVIEWW::action
    HTREEITEM oldItem = nullptr; // NMTREEVIEWW::itemOld.hItem
    HTREEITEM newItem = nullptr; // NMTREEVIEWW::itemNew.hItem
    LPARAM oldParam = 0;         // NMTREEVIEWW::itemOld.lParam
    DWORD stage = 0;             // NMCUSTOMDRAW::dwDrawStage
    DWORD_PTR drawnItem = 0;     // NMCUSTOMDRAW::dwItemSpec
    RECT drawnRect{};            // NMCUSTOMDRAW::rc
    UINT drawnState = 0;         // NMCUSTOMDRAW::uItemState
    int headerItem = -1;         // NMHEADERW::iItem
    UINT headerMask = 0;         // NMHEADERW::pitem->mask, 0 without pitem
    int headerWidth = 0;         // pitem->cxy
    int headerOrder = 0;         // pitem->iOrder
};

// The answer to a notification: the test may also change the record (custom draw).
using Answer = std::function<LRESULT(NMHDR& header)>;

class ControlParent {
public:
    // The parent covers the work area: its client (0, 0) is the screen's (0, 20).
    static constexpr int kTop = 20;

    ControlParent();
    ~ControlParent();
    ControlParent(const ControlParent&) = delete;
    ControlParent& operator=(const ControlParent&) = delete;

    harness::Harness& Harness() { return harness_; }
    HWND Window() const { return window_; }
    HWND CreateTree(DWORD style, RECT rect = RECT{0, 0, 176, 100});
    HWND CreateHeader(DWORD style, RECT rect = RECT{0, 0, 176, 20});

    void SetAnswer(Answer answer) { answer_ = std::move(answer); }
    // The notices recorded since the last call, optionally only of some codes.
    std::vector<Notice> Take();
    std::vector<Notice> Take(std::initializer_list<UINT> codes);
    std::vector<UINT> TakeCodes();
    // The WM_DRAWITEM records received.
    std::vector<DRAWITEMSTRUCT>& Drawn() { return drawn_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(NMHDR& header);

    harness::Harness harness_;
    HWND window_ = nullptr;
    Answer answer_;
    std::vector<Notice> notices_;
    std::vector<DRAWITEMSTRUCT> drawn_;
    static ControlParent* current_;
};

// Tree messages in the shape tests use them.
HTREEITEM Insert(HWND tree, HTREEITEM parent, const std::u16string& text,
                 HTREEITEM after = TVI_LAST, LPARAM lParam = 0);
std::u16string TextOf(HWND tree, HTREEITEM item);
HTREEITEM Next(HWND tree, UINT relation, HTREEITEM item = nullptr);
// The texts of the items met walking from `first` by `relation`.
std::vector<std::u16string> Walk(HWND tree, HTREEITEM first, UINT relation);
bool Expand(HWND tree, HTREEITEM item, UINT action);
RECT ItemRect(HWND tree, HTREEITEM item, bool labelOnly);

} // namespace platform::commctrl::testing
