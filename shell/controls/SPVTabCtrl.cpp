// The tab strip: creation, drawing resources, message dispatch and the tabs themselves.
#include "shell/controls/SPVTabCtrl.h"

#include "shell/controls/Rects.h"

#include <algorithm>

namespace {

constexpr const WCHAR* kClassName = u"CSPVTabCtrl";

// Registers the strip's class once per process (again after a test harness unregistered it).
// Its procedure is the default one: the strip subclasses each window right after creating it.
bool RegisterStripClass() {
    WNDCLASSW existing{};
    if (GetClassInfoW(nullptr, kClassName, &existing)) {
        return true;
    }
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kClassName;
    return RegisterClassW(&windowClass) != 0;
}

// A COLORREF holds red in its lowest byte, then green, then blue, so the shifts are 0, 8 and 16.
BYTE Channel(COLORREF colour, int shift) {
    return static_cast<BYTE>((colour >> shift) & 0xFF);
}

int LargestChannel(COLORREF colour) {
    return std::max({Channel(colour, 0), Channel(colour, 8), Channel(colour, 16)});
}

// The button face lightened towards white, so the strip stands apart from the dialogs.
COLORREF LightenedFace(COLORREF face) {
    int m = LargestChannel(face);
    // The largest channel rises by 35, or by what is left up to 255, and the others in proportion,
    // which keeps the hue: (200, 100, 0) becomes (235, 118, 0). Black has no proportions to divide
    // by, so each channel gets the full 35.
    int f = m < 221 ? 35 : 255 - m;
    auto lighten = [&](BYTE c) {
        return static_cast<BYTE>(m == 0 ? c + f : static_cast<int>(c + (double(c) / m) * f + 0.5));
    };
    return RGB(lighten(Channel(face, 0)), lighten(Channel(face, 8)), lighten(Channel(face, 16)));
}

// The gray text darkened, so the inactive tabs stay readable on the lightened face.
COLORREF DarkenedGray(COLORREF gray) {
    int m = LargestChannel(gray);
    if (m == 0) {
        return gray;
    }
    auto darken = [&](BYTE c) {
        // The largest channel falls by about 43 and the others in proportion: a gray of 128
        // becomes 84. A channel under 43 is halved instead, since the subtraction could take it
        // below zero.
        return static_cast<BYTE>(c < 43 ? c / 2
                                        : static_cast<int>(c - ((double(c) / m) * 43 + 0.5)));
    };
    return RGB(darken(Channel(gray, 0)), darken(Channel(gray, 8)), darken(Channel(gray, 16)));
}

HBRUSH HalftoneBrush() {
    const WORD rows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(pattern);
    // The brush keeps its own copy of the pattern, so the bitmap can go at once. The brush itself
    // is the caller's to delete.
    DeleteObject(pattern);
    return brush;
}

} // namespace

CSPVTabCtrl::CSPVTabCtrl() = default;

CSPVTabCtrl::~CSPVTabCtrl() {
    // The window goes first, while the fonts and the brush that its last messages might use still
    // exist.
    if (Window() != nullptr) {
        DestroyWindow(Window());
    }
    ReleaseBuffer();
    FreeResources();
}

// Makes the window, subclasses it and then loads fonts and colours, which need the window. Returns
// false when the strip already has a window or a step fails, and leaves no window behind if
// subclassing does.
bool CSPVTabCtrl::Create(HWND parent, const RECT& rect, DWORD style, UINT id) {
    if (Window() != nullptr || !RegisterStripClass()) {
        return false;
    }
    HWND window =
        CreateWindowExW(0, kClassName, u"", style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (window == nullptr) {
        return false;
    }
    if (!Subclass(window)) {
        DestroyWindow(window);
        return false;
    }
    controlId_ = static_cast<UINT>(GetDlgCtrlID(window));
    LoadMetrics();
    return true;
}

CSPVTabCtrl* CSPVTabCtrl::FromWindow(HWND window) {
    return dynamic_cast<CSPVTabCtrl*>(shell::WindowHost::FromWindow(window));
}

void CSPVTabCtrl::LoadMetrics() {
    // This runs again on each WM_WININICHANGE, so what the last run created is deleted before it
    // is replaced.
    FreeResources();
    normalFont_ = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LOGFONTW description{};
    GetObjectW(normalFont_, sizeof(description), &description);
    textOffset_ = (-description.lfHeight - 11) / 2;
    description.lfWeight = FW_BOLD;
    selectedFont_ = CreateFontIndirectW(&description);
    if (selectedFont_ == nullptr) {
        // Both names may now hold the same stock font, which is why FreeResources compares them
        // before it deletes.
        selectedFont_ = normalFont_;
    }
    HDC dc = GetDC(Window());
    int bitsPerPixel = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(Window(), dc);
    // With 8 bits per pixel or fewer, the background is a pattern and the gray text keeps its
    // system colour; the blended colours are used above that.
    if (bitsPerPixel < 9) {
        backgroundBrush_ = HalftoneBrush();
        inactiveTextColour_ = GetSysColor(COLOR_GRAYTEXT);
    } else {
        backgroundColour_ = LightenedFace(GetSysColor(COLOR_BTNFACE));
        backgroundBrush_ = CreateSolidBrush(backgroundColour_);
        inactiveTextColour_ = DarkenedGray(GetSysColor(COLOR_GRAYTEXT));
    }
    textInset_ = 4;
    gap_ = 3;
    margin_ = 5;
    for (auto& item : items_) {
        // The widths were measured with the fonts just replaced, and UpdateLayout needs fresh
        // ones.
        item->ForgetTextWidths();
    }
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
}

void CSPVTabCtrl::FreeResources() {
    if (selectedFont_ != nullptr && selectedFont_ != normalFont_) {
        DeleteObject(selectedFont_);
    }
    selectedFont_ = nullptr;
    normalFont_ = nullptr;
    if (backgroundBrush_ != nullptr) {
        DeleteObject(backgroundBrush_);
        backgroundBrush_ = nullptr;
    }
}

bool CSPVTabCtrl::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
    switch (message) {
    case WM_SIZE:
        UpdateLayout();
        InvalidateRect(Window(), nullptr, FALSE);
        return true;
    case WM_WININICHANGE:
        LoadMetrics();
        return true;
    case WM_LBUTTONDOWN:
        OnPenDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_LBUTTONUP:
        OnPenUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_CAPTURECHANGED:
        // The capture can go to another window before the pen is lifted; the pressed state must
        // not outlast it.
        SetPressed(None);
        return true;
    case WM_TIMER:
        // Timers with other ids are left unhandled here.
        if (wParam != kNextTimer && wParam != kPreviousTimer) {
            return false;
        }
        OnRepeatTimer(wParam);
        return true;
    default:
        return false;
    }
}

void CSPVTabCtrl::OnWindowGone() {
    // The scroll position and its two flags belong to the lost window; the tabs and the selection
    // stay.
    offset_ = 0;
    state_ &= ~(kEarlierBit | kLaterBit);
}

LRESULT CSPVTabCtrl::NotifyParent(UINT code, NMHDR& header) {
    return Notify(controlId_, code, header);
}

LRESULT CSPVTabCtrl::NotifyTab(UINT code, int index, int x, int y) {
    // The header is the first member, so the parent can reach the whole record from the NMHDR it
    // receives. The record lives only for the duration of the call.
    NMSPVTAB record{{}, index, x, y};
    return NotifyParent(code, record.hdr);
}

bool CSPVTabCtrl::NotifySelection(UINT code, int oldIndex, int newIndex) {
    NMSPVTABSELECT record{{}, oldIndex, newIndex, -1, -1};
    // True when the parent answers 1, which SelectTab takes as a refusal for SPVTN_SELCHANGING and
    // ignores for SPVTN_SELCHANGE.
    return NotifyParent(code, record.hdr) == 1;
}

CSPVTabItem* CSPVTabCtrl::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[index].get() : nullptr;
}

void CSPVTabCtrl::SetItemLit(int index, bool lit) {
    CSPVTabItem* item = GetItem(index);
    if (item == nullptr || item->IsLit() == lit) {
        return;
    }
    item->SetLit(lit);
    // Tab rectangles do not include the scrolling: with offset_ at -40, a tab laid out at 100
    // shows at 60.
    RECT shown = shell::controls::Offset(item->GetRect(), offset_, 0);
    InvalidateRect(Window(), &shown, FALSE);
}

std::vector<String> CSPVTabCtrl::TabTexts() const {
    std::vector<String> texts;
    texts.reserve(items_.size());
    for (const auto& item : items_) {
        texts.push_back(item->GetText());
    }
    return texts;
}

std::vector<int> CSPVTabCtrl::TabImages() const {
    std::vector<int> images;
    for (const auto& item : items_) {
        images.push_back(item->GetImage());
    }
    return images;
}

int CSPVTabCtrl::InsertTab(int position, CSPVTabItem* item, Select select) {
    // On -1 the item still belongs to the caller; past this check the strip owns it and deletes
    // it.
    if (Window() == nullptr || item == nullptr) {
        return -1;
    }
    int count = GetItemCount();
    // A position out of range appends: with three tabs, both -1 and 7 give index 3.
    int index = position >= 0 && position <= count ? position : count;
    items_.insert(items_.begin() + index, std::unique_ptr<CSPVTabItem>(item));
    // The selected tab stays selected when a tab goes in before it.
    if (selection_ >= index) {
        ++selection_;
    }
    // Sent before the strip is laid out again and before the new tab can be selected.
    NotifyTab(SPVTN_INSERTED, index, -1, -1);
    if (count == 0 || select == Select::Yes) {
        SelectTab(index, AskParent::Yes);
    } else {
        UpdateLayout();
        InvalidateRect(Window(), nullptr, FALSE);
    }
    return index;
}

// Returns the tab selected before, or -1 when the parent refuses, but -1 also when none was
// selected. An index past the end selects the current tab again, and a negative one selects none.
int CSPVTabCtrl::SelectTab(int index, AskParent notify) {
    int old = selection_;
    if (index >= GetItemCount()) {
        index = selection_;
    }
    index = std::max(index, -1);
    if (notify == AskParent::Yes && NotifySelection(SPVTN_SELCHANGING, old, index)) {
        return -1;
    }
    // Set only after the parent has agreed, and before the layout, so that SPVTN_SELCHANGE finds
    // the strip already changed.
    selection_ = index;
    if (index >= 0) {
        MakeVisible(index);
    }
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
    if (notify == AskParent::Yes) {
        NotifySelection(SPVTN_SELCHANGE, old, index);
    }
    return old;
}

int CSPVTabCtrl::DeleteTab(int index, MoveSelection moveSelection, AskParent notify) {
    if (index < 0 || index >= GetItemCount()) {
        return 0;
    }
    // The parent may change the tabs while it is asked, so the index is checked again.
    if (notify == AskParent::Yes &&
        (NotifyTab(SPVTN_DELETING, index, -1, -1) == 1 || index >= GetItemCount())) {
        return 0;
    }
    // Counted after the parent was asked, since its answer may have come with changes to the tabs.
    int count = GetItemCount();
    bool moveDown = false;
    bool reselect = false;
    if (count < 2) {
        selection_ = -1;
    } else if (moveSelection == MoveSelection::Yes) {
        if (index < selection_) {
            // A tab before the selected one goes, so the selection must drop by one to name the
            // same tab: with 3 selected, deleting 1 makes it 2. That waits until the tab is
            // erased.
            moveDown = true;
        } else if (index == selection_ && index == count - 1) {
            // The last tab is selected and goes, so its left neighbour takes over while both still
            // exist. There are at least two tabs here, so index - 1 is not negative.
            SelectTab(index - 1, AskParent::Yes);
        } else if (index == selection_) {
            // Once the tab is erased, the one to its right has the same index and is selected
            // then.
            reselect = true;
        }
    } else if (index == selection_ && index == count - 1) {
        selection_ = -1;
    }
    items_.erase(items_.begin() + index);
    if (moveDown) {
        --selection_;
        UpdateLayout();
        MakeVisible(selection_);
    }
    if (reselect) {
        // The parent is told of a change with the same number as old and new, though it now names
        // another tab.
        SelectTab(index, AskParent::Yes);
    }
    ForgetSelectionOutOfRange();
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
    return 1;
}

// A selection left beyond the last tab (a deletion before it without moving it, or a
// cancelled move) would name no tab: the strip then has none selected.
void CSPVTabCtrl::ForgetSelectionOutOfRange() {
    // With no tabs left the count is 0, so a selection of 0 is dropped too.
    if (selection_ >= GetItemCount()) {
        selection_ = -1;
    }
}
