// One tree view window: its items, selection, scroll position, metrics and colours, and
// its handling of every message. The definitions are split by concern:
//   TreeControl.cpp        message dispatch, fonts, colours, image lists, item height
//   TreeItemMessages.cpp   insert, read, change, walk, count and delete items
//   TreeCommands.cpp       expand and collapse, select, make visible
//   TreeNotifications.cpp  TVN_* notifications to the parent
//   TreeGeometry.cpp       rows, item and label rectangles, hit test
//   TreeScrolling.cpp      vertical scrolling and the scroll bar
//   TreePainter.cpp        painting with custom draw
//   TreeInput.cpp          keys and pen
#pragma once

#include "platform/commctrl/TreeItems.h"
#include "platform/commctrl/TreeView.h"

#include <optional>

namespace platform::commctrl {

class TreeControl {
public:
    explicit TreeControl(HWND window) : window_(window) {}
    ~TreeControl();
    TreeControl(const TreeControl&) = delete;
    TreeControl& operator=(const TreeControl&) = delete;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Messages about items.
    LRESULT InsertItem(const TVINSERTSTRUCTW* insert);
    bool GetItem(TVITEMW* record);
    bool SetItem(const TVITEMW* record);
    HTREEITEM GetNextItem(UINT relation, HTREEITEM handle);
    bool DeleteItem(HTREEITEM handle);
    void DeleteAll();
    void ReportDeleted(const TreeItem& item);

    // Commands that notify.
    bool Expand(HTREEITEM handle, UINT action);
    bool Select(HTREEITEM handle, UINT cause);
    bool SelectItem(UINT relation, HTREEITEM handle);
    // Expands the collapsed ancestors and scrolls the item into the window; true when it
    // scrolled and expanded nothing.
    bool EnsureVisible(HTREEITEM handle);
    void MoveCaretOutOf(const TreeItem& collapsing);

    LRESULT NotifyTree(UINT code, UINT action, const TreeItem* oldItem, const TreeItem* newItem);

    // Geometry, in client coordinates.
    int ItemHeight();
    int DefaultItemHeight();
    int PageRows();
    int ItemLeft(const TreeItem& item) const;
    int ImageWidth() const;
    RECT RowRect(int row);
    RECT LabelRect(const TreeItem& item, int row);
    bool GetItemRect(RECT* rect, bool labelOnly);
    HTREEITEM HitTest(TVHITTESTINFO* info);

    // Scrolling.
    void ScrollTo(int topRow);
    void ScrollToShow(int row);
    void UpdateScrollBar();
    void OnVScroll(int code);
    // Rows changed from `row` down: repaint them and fix the scroll range.
    void RowsChangedFrom(std::optional<int> row);
    // The rows from `first` to before `end` changed only left of `left` (a line of the tree
    // that goes on further now): repaint that part of them. Whoever shifts the tree's
    // drawing sideways shifts it leftwards, so the part still covers what changed.
    void IndentChanged(std::optional<int> first, std::optional<int> end, int left);
    void InvalidateItem(const TreeItem& item);

    // Painting.
    void Paint(HDC dc, const RECT& area);
    void PaintRow(HDC dc, TreeItem& item, int row, DWORD prePaintAnswer);
    void DrawItem(HDC dc, const TreeItem& item, int row, const NMTVCUSTOMDRAW& draw, bool newFont);
    void DrawLinesAndButton(HDC dc, const TreeItem& item, const RECT& rowRect);
    void DrawItemImage(HDC dc, const TreeItem& item, const RECT& rowRect, bool selected);
    LRESULT CustomDraw(NMTVCUSTOMDRAW& draw, DWORD stage);
    void OnPaint(HDC given);

    // Input.
    void OnKeyDown(UINT key);
    void OnPenDown(POINT point);
    void OnDoubleTap(POINT point);
    TreeItem* KeyTarget(UINT key);

    DWORD Style() const;
    HFONT Font() const;
    COLORREF TextColour() const;
    COLORREF BackColour() const;
    bool ShowsSelection() const;

    HWND window_;
    TreeItems items_;
    TreeItem* caret_ = nullptr;
    int topRow_ = 0;
    int itemHeight_ = 0; // 0 until measured
    bool heightSet_ = false;
    int indent_ = 16;
    HFONT font_ = nullptr;
    unsigned fontsSet_ = 1;   // counts WM_SETFONT, so that the items' measured widths expire
    HDC measuring_ = nullptr; // a memory DC for the labels' widths, made when first needed
    HIMAGELIST normalImages_ = nullptr;
    HIMAGELIST stateImages_ = nullptr;
    COLORREF textColour_ = static_cast<COLORREF>(-1); // -1: the system colour
    COLORREF backColour_ = static_cast<COLORREF>(-1);
    bool focused_ = false;
    bool destroying_ = false;
};

// Registers "SysTreeView32" unless it is registered.
void RegisterTreeView();

} // namespace platform::commctrl
