// The application's tab strip: a one-line strip of text tabs, each with an optional picture
// before its text, with scroll arrows when they do not fit. It keeps the tabs (each with the
// owner's value), draws them, turns pen taps into notifications to its parent and scrolls,
// repeating while an arrow is held. It knows nothing of what the tabs stand for.
//
// Sections of the implementation: SPVTabCtrl.cpp (creation, resources, messages, tabs),
// SPVTabLayout.cpp (layout and scrolling), SPVTabPainter.cpp (painting), SPVTabInput.cpp
// (pen and repeat timers).
#pragma once

#include "platform/Windows.h"
#include "shell/controls/SPVTabItem.h"
#include "shell/controls/SelfPaintedHost.h"

#include <memory>
#include <vector>

// Window style bits of the strip.
#define SPVTS_SCROLLING 0x0001   // previous and next arrows at the right end
#define SPVTS_NOINSET 0x0002     // no 2-pixel side inset; shapes for the other orientation
#define SPVTS_CLOSEBUTTON 0x0008 // a close button at the right end
#define SPVTS_HOTTRACK 0x0040    // the tab under the pen is drawn as hot

// Notification codes (WM_NOTIFY to the parent, besides NM_CLICK and NM_CUSTOMDRAW).
#define SPVTN_SELCHANGE (0U - 551U)   // the selection has changed
#define SPVTN_SELCHANGING (0U - 552U) // a selection is about to change; answer 1 cancels
#define SPVTN_INSERTED (0U - 561U)    // a tab has been inserted
#define SPVTN_DELETING (0U - 562U)    // a tab is about to be deleted; answer 1 cancels
#define SPVTN_CLOSE (0U - 565U)       // the close button was tapped and released on it

// The record of NM_CLICK, SPVTN_INSERTED, SPVTN_DELETING and SPVTN_CLOSE: the tab index (the
// selection for SPVTN_CLOSE) and the pen position, or -1, -1.
struct NMSPVTAB {
    NMHDR hdr;
    int index;
    int x;
    int y;
};

// The record of SPVTN_SELCHANGING and SPVTN_SELCHANGE.
struct NMSPVTABSELECT {
    NMHDR hdr;
    int oldIndex;
    int newIndex;
    int x; // always -1
    int y; // always -1
};

// The record of NM_CUSTOMDRAW: the stage, the item and the strip's drawing resources.
struct NMSPVTABCUSTOMDRAW {
    NMHDR hdr;
    DWORD drawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR itemSpec;
    UINT itemState; // 1 selected, plus 0x40 hot
    HFONT normalFont;
    HFONT selectedFont;
    HBRUSH backgroundBrush;
    COLORREF inactiveTextColour;
    COLORREF textColour;
    COLORREF tabColour;
    COLORREF selectedTabColour;
    COLORREF shadowColour;
    COLORREF highlightColour;
    COLORREF selectedTextColour;
    COLORREF hotColour;
    COLORREF hotTextColour;
};

class CSPVTabCtrl : public shell::controls::SelfPaintedHost {
public:
    CSPVTabCtrl();
    ~CSPVTabCtrl() override;

    // Creates the strip as a child window of the class "CSPVTabCtrl"; false on failure.
    bool Create(HWND parent, const RECT& rect, DWORD style, UINT id);
    HWND GetSafeHwnd() const { return Window(); }
    // The strip of a window, or nullptr.
    static CSPVTabCtrl* FromWindow(HWND window);

    // Whether a new tab becomes the selected one (the first tab always does).
    enum class Select { No, Yes };
    // Whether the parent is asked before the change (and may refuse it) and told after it.
    enum class AskParent { No, Yes };
    // Whether deleting the selected tab selects its neighbour.
    enum class MoveSelection { No, Yes };

    // The strip takes the item when it returns an index; -1 without a window or an item.
    int InsertTab(int position, CSPVTabItem* item, Select select);
    // The previous selection, or -1 when the parent cancels.
    int SelectTab(int index, AskParent notify);
    // 1 when deleted, 0 when the index is out of range or the parent cancels.
    int DeleteTab(int index, MoveSelection moveSelection, AskParent notify);
    void UpdateLayout();
    // Lights a tab or puts it out (CSPVTabItem::IsLit), repainting only that tab.
    void SetItemLit(int index, bool lit);
    // The pictures the items name by index, drawn before their texts; the owner keeps the
    // list alive while the strip uses it. Null shows no pictures.
    void SetImageList(HIMAGELIST images);

    int GetItemCount() const { return static_cast<int>(items_.size()); }
    // The item at index, or nullptr.
    CSPVTabItem* GetItem(int index) const;
    int GetSelection() const { return selection_; }

    // What the strip shows, for the simulator and tests.
    std::vector<String> TabTexts() const;
    std::vector<int> TabImages() const;
    int SelectedIndex() const { return selection_; }
    int ScrollOffset() const { return offset_; }
    bool CanScrollEarlier() const { return (state_ & kEarlierBit) != 0; }
    bool CanScrollLater() const { return (state_ & kLaterBit) != 0; }
    const RECT& TabArea() const { return tabArea_; }
    const RECT& NextButton() const { return nextButton_; }
    const RECT& PreviousButton() const { return previousButton_; }
    const RECT& CloseButton() const { return closeButton_; }

private:
    // The parts of the strip, as the state word holds them.
    enum Part : DWORD { None = 0, Close = 1, Next = 2, Previous = 3, Tabs = 4 };
    enum class Direction { Earlier, Later };

    static constexpr DWORD kEarlierBit = 0x2;
    static constexpr DWORD kLaterBit = 0x4;
    static constexpr UINT_PTR kPreviousTimer = 16;
    static constexpr UINT_PTR kNextTimer = 32;

    bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnWindowGone() override;

    // Resources (SPVTabCtrl.cpp).
    void LoadMetrics();
    void FreeResources();
    LRESULT NotifyParent(UINT code, NMHDR& header);
    LRESULT NotifyTab(UINT code, int index, int x, int y);
    bool NotifySelection(UINT code, int oldIndex, int newIndex);
    void ForgetSelectionOutOfRange();

    // Layout and scrolling (SPVTabLayout.cpp).
    DWORD Style() const;
    bool IsScrolling() const { return (Style() & SPVTS_SCROLLING) != 0; }
    RECT ButtonAt(int right, int top, int bottom) const;
    void PlaceButtons();
    int NaturalTabPositions(HDC dc);
    int TextWidth(HDC dc, CSPVTabItem& item, bool selected);
    // The room an item's picture takes before its text, 0 without one.
    int ImageRoom(const CSPVTabItem& item) const;
    void ClampOffset(int end);
    void SqueezeTabs(int end);
    void MakeVisible(int index);
    void Scroll(Direction direction);
    bool CanScroll(Direction direction) const;

    // Painting (SPVTabPainter.cpp).
    bool BeforePaint() override;
    void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) override;
    void DrawTabs(HDC dc, NMSPVTABCUSTOMDRAW& draw, LRESULT answer);
    void DrawTab(HDC dc, NMSPVTABCUSTOMDRAW& draw, int index, bool perItem);
    void DrawDefaultTab(HDC dc, const NMSPVTABCUSTOMDRAW& draw, int index);
    void DrawButtons(HDC dc);
    void DrawArrow(HDC dc, const RECT& button, Direction direction);
    void DrawClose(HDC dc, const RECT& button);
    void DrawButtonEdge(HDC dc, Part part, const RECT& button);
    NMSPVTABCUSTOMDRAW CustomDrawRecord(HDC dc, const RECT& client) const;

    // Pen (SPVTabInput.cpp).
    Part PartAt(int x, int y) const;
    int TabAt(int x, int y) const;
    void OnPenDown(int x, int y);
    void OnArrowDown(Part part);
    void OnPenUp(int x, int y);
    void OnRepeatTimer(UINT_PTR timer);
    UINT RepeatPeriod() const;

    DWORD Field(int shift, DWORD mask) const { return (state_ >> shift) & mask; }
    void SetField(int shift, DWORD mask, DWORD value);
    Part Pressed() const { return static_cast<Part>(Field(20, 0xF)); }
    void SetPressed(Part part) { SetField(20, 0xF, part); }
    void SetUnderPen(Part part) { SetField(24, 0xF, part); }
    Part UnderPen() const { return static_cast<Part>(Field(24, 0xF)); }
    int ScrollStep() const { return static_cast<int>(Field(8, 0x3F)); }

    UINT controlId_ = 0;
    RECT tabArea_{};
    RECT closeButton_{};
    RECT nextButton_{};
    RECT previousButton_{};
    int selection_ = -1;
    int offset_ = 0;
    std::vector<std::unique_ptr<CSPVTabItem>> items_;
    HIMAGELIST images_ = nullptr;
    HFONT normalFont_ = nullptr;
    HFONT selectedFont_ = nullptr;
    HBRUSH backgroundBrush_ = nullptr;
    COLORREF backgroundColour_ = 0;
    COLORREF inactiveTextColour_ = 0;
    BYTE textInset_ = 4;
    BYTE gap_ = 3;
    BYTE margin_ = 5;
    BYTE minimumTextWidth_ = 12;
    int textOffset_ = 0;
    DWORD state_ = 0xA808;
};
