// One header window: its items in index order, the order they show in, and the pen
// following a divider or dragging an item. The definitions are split by concern:
//   HeaderControl.cpp   message dispatch and the item messages
//   HeaderPainter.cpp   painting
//   HeaderTracking.cpp  dividers dragged to resize, items dragged to reorder, clicks
#pragma once

#include "platform/commctrl/Header.h"

#include <string>
#include <vector>

namespace platform::commctrl {

struct HeaderColumn {
    int width = 0;
    std::u16string text;
    HBITMAP bitmap = nullptr;
    int format = HDF_LEFT | HDF_STRING;
    LPARAM lParam = 0;
    int image = 0;
};

class HeaderControl {
public:
    explicit HeaderControl(HWND window) : window_(window) {}
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    int InsertItem(int index, const HDITEMW* record);
    bool DeleteItem(int index);
    bool GetItem(int index, HDITEMW* record) const;
    bool SetItem(int index, const HDITEMW* record);
    // Changes what record names, after HDN_ITEMCHANGING and before HDN_ITEMCHANGED.
    bool ChangeItem(int index, const HDITEMW& record);
    void Apply(HeaderColumn& column, const HDITEMW& record);
    void MoveToOrder(int index, int order);
    bool GetItemRect(int index, RECT* rect) const;
    bool Layout(HDLAYOUT* layout);
    bool GetOrderArray(int count, int* order) const;
    bool SetOrderArray(int count, const int* order);
    int OrderOf(int index) const;
    int HitTest(HDHITTESTINFO* info) const;
    int DividerAt(POINT point) const;
    int Height() const;
    LRESULT NotifyHeader(UINT code, int index, HDITEMW* record);

    void Paint(HDC dc);
    void PaintItem(HDC dc, int index, const RECT& rect);
    void OnPaint(HDC given);

    void OnPenDown(POINT point);
    void OnPenMove(POINT point);
    void OnPenUp(POINT point);
    int DropOrder(int x) const;

    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    int Count() const { return static_cast<int>(columns_.size()); }
    HFONT Font() const;

    enum class Pen { Idle, OnDivider, Pressed, Dragging };

    HWND window_;
    std::vector<HeaderColumn> columns_;
    std::vector<int> order_; // order_[position] is the index of the item shown there
    HFONT font_ = nullptr;
    Pen pen_ = Pen::Idle;
    int penItem_ = -1;
    int penStartX_ = 0;
    int startWidth_ = 0;
};

// Registers "SysHeader32" unless it is registered.
void RegisterHeader();

} // namespace platform::commctrl
