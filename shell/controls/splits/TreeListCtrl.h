// CTreeListCtrl: a tree with columns. It takes over a page's control, builds a tree view and
// a header inside it, keeps one row of cells per tree node, draws the cells during the
// tree's custom draw, scrolls tree and header together sideways and can lay a picture behind
// the tree. The definitions are split by concern:
//   TreeListCtrl.cpp        creation, the container's messages, layout, sideways scrolling
//   TreeListChildren.cpp    the messages of the tree and the header
//   TreeListRows.cpp        rows following the tree's nodes and the header's columns, cells
//   TreeListColumns.cpp     column extents and fonts, column 0's width, header drags, clicks
//                           in rows
//   TreeListDraw.cpp        drawing the rows' cells through custom draw
//   TreeListBackground.cpp  painting the tree off-screen, with the picture behind it
#pragma once

#include "shell/controls/OffscreenBuffer.h"
#include "shell/controls/splits/TreeListCell.h"
#include "shell/window/WindowHost.h"

#include "platform/Windows.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace shell {

// One node as the list shows it, for whoever describes the screen.
struct TreeListRowState {
    int level = 0; // 0 for a series
    std::vector<std::u16string> cells;
    bool expanded = false;

    bool operator==(const TreeListRowState&) const = default;
};

// The label rectangle of a tree node, in the tree's unscrolled client coordinates; empty when
// the node is not shown.
RECT LabelRect(HWND tree, HTREEITEM item);

class CTreeListCtrl : public WindowHost {
public:
    CTreeListCtrl();
    ~CTreeListCtrl() override;

    // Takes over the control and builds its tree and header at once; false when the control
    // cannot be subclassed or the children cannot be made.
    bool Attach(HWND control);
    // The list whose container is window, or nullptr.
    static CTreeListCtrl* FromContainer(HWND window);

    bool SetCell(HTREEITEM node, const TreeListCell& request);
    bool GetCell(HTREEITEM node, TreeListCell& request) const;
    // Takes ownership of picture (null removes the one there is).
    void SetBackground(HBITMAP picture);
    // Gives the images kept between paints back, as a hidden list does; the next paint makes
    // them again and paints the tree whole.
    void ReleaseImages();
    void SetHeaderHeight(int height);
    void SetItemHeight(int height);
    // The font of a column's cells instead of the tree's (null goes back to the tree's); the
    // caller keeps it alive while it is set. A styled cell keeps its style's font.
    void SetColumnFont(int column, HFONT font);
    // The font a column's unstyled cells are drawn in.
    HFONT ColumnFont(int column) const;

    // The header's columns and a column's width, as the extents were last rebuilt (at every
    // column inserted, deleted or changed), without asking the header; -1 for no column.
    int ColumnCount() const { return static_cast<int>(extents_.size()); }
    int ColumnWidth(int column) const;
    HWND Tree() const { return tree_.Window(); }
    HWND Header() const { return header_.Window(); }
    int HorizontalOffset() const { return offset_; }
    // Every node in tree order, shown or not.
    std::vector<TreeListRowState> DescribeRows() const;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    // Hands the messages of one child to the list.
    class ChildHook : public WindowHost {
    public:
        using Handler = bool (CTreeListCtrl::*)(UINT, WPARAM, LPARAM, LRESULT&);
        ChildHook(CTreeListCtrl& owner, Handler handler) : owner_(owner), handler_(handler) {}
        using WindowHost::CallDefault;

    protected:
        bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
            return (owner_.*handler_)(message, wParam, lParam, result);
        }

    private:
        CTreeListCtrl& owner_;
        Handler handler_;
    };

    using Row = std::vector<CellData>;

    // Creation and the container.
    bool CreateChildren();
    bool OnNotify(const NMHDR& notification, LRESULT& result);
    bool OnTreeNotify(const NMHDR& notification, LRESULT& result);
    bool OnHeaderNotify(const NMHDR& notification, LRESULT& result);
    void Layout();
    void PlaceHeaderAt(int offset);
    int VerticalBarWidth() const;
    int TreeClientWidth() const;

    // Sideways scrolling.
    void OnHScroll(int code, int thumb);
    int ScrollEnd() const;

    // Messages of the children.
    bool OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool OnHeaderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Rows and cells.
    LRESULT InsertNode(const TVINSERTSTRUCTW* insert);
    void ForgetNode(HTREEITEM node);
    void InvalidateRow(HTREEITEM node);
    LRESULT InsertColumn(WPARAM index, LPARAM record);
    LRESULT DeleteColumn(WPARAM index, LPARAM lParam);
    int HeaderCount() const;

    // Columns.
    void RebuildExtents();
    void FitFirstColumn();
    bool RefusesDrag(const NMHDR& notification) const;
    // The column's own font, else the tree's font given.
    HFONT ColumnFontOr(int column, HFONT treeFont) const;
    LPARAM ClickInRow(LPARAM lParam);

    // Drawing.
    LRESULT OnCustomDraw(NMTVCUSTOMDRAW& draw);
    bool FillsRow() const;
    void DrawRow(const NMTVCUSTOMDRAW& draw, bool labelHidden);
    void DrawCell(HDC dc, const CellData& cell, std::size_t column, RECT rect, COLORREF colour);
    HFONT StyledFont(DWORD style);
    void ForgetStyledFonts();
    void PaintTree(HDC given);
    void TreeUpdateAfterScroll(const RECT& client, HRGN update);
    void ScrollImage(int dy, const RECT& client);
    RECT PictureRect() const;
    void ShowPainted(HDC target, HDC image, const RECT& area);
    void CombineWithPicture(const RECT& part);
    bool CopyPicture(HDC like);

    ChildHook tree_;
    ChildHook header_;
    std::unordered_map<HTREEITEM, Row> rows_;
    std::vector<RECT> extents_;
    int totalWidth_ = 0;
    int offset_ = 0;
    int headerHeight_ = 19;
    int itemHeight_ = 16;
    HBITMAP picture_ = nullptr;
    SIZE pictureSize_{};
    // Kept between paints (TreeListBackground.cpp): the tree's own image of its client area
    // (whole when imageSize_ is the client's size), the image combined with the picture, and
    // the picture's pixels, copied once.
    controls::OffscreenBuffer image_;
    SIZE imageSize_{};
    controls::OffscreenBuffer combined_;
    controls::OffscreenBuffer picturePixels_;
    bool pictureCopied_ = false;
    // The first row shown at the last paint: when it changes, the tree has scrolled.
    HTREEITEM firstShown_ = nullptr;
    std::map<DWORD, HFONT> styledFonts_;
    std::vector<HFONT> columnFonts_;
    // The node being drawn: its state flags and label rectangle, between its pre-paint and
    // its post-paint.
    UINT drawnState_ = 0;
    RECT drawnRect_{};
    // The clip of the tree's paint into the kept image, while the tree paints; the label of
    // the row being drawn is out of it between the row's pre-paint and its post-paint.
    HRGN paintClip_ = nullptr;
    bool labelHidden_ = false;
    // The tree's images and font, read once per paint.
    HIMAGELIST images_ = nullptr;
    HFONT treeFont_ = nullptr;
    bool layingOut_ = false;
    bool layoutAgain_ = false;
    bool dragAccepted_ = false;
};

} // namespace shell
