// The tab strip's layout: the buttons at the right end, each tab's place, the scroll offset
// and what scrolling can reach.
#include "shell/controls/SPVTabCtrl.h"

#include "shell/controls/Rects.h"

#include <algorithm>
#include <cmath>

using shell::controls::IsEmpty;
using shell::controls::Width;

namespace {

constexpr int kButtonSize = 15;
// Room left beside a tab that is scrolled into view.
constexpr int kVisibleSpare = 20;
// Between an item's picture and its text.
constexpr int kImageGap = 2;

} // namespace

DWORD CSPVTabCtrl::Style() const {
    return static_cast<DWORD>(GetWindowLongW(Window(), GWL_STYLE));
}

// A button whose right edge is `right`, centred vertically on the strip as its style wants.
RECT CSPVTabCtrl::ButtonAt(int right, int top, int bottom) const {
    // With the inset style, a strip from 0 to 24 is narrowed to 1 to 22, and (1 + 22 - 15) / 2
    // puts the button at 4 to 19. With SPVTS_NOINSET it lies at 6 to 21.
    if ((Style() & SPVTS_NOINSET) != 0) {
        top += 3;
    } else {
        top += 1;
        bottom -= 2;
    }
    int buttonTop = (top + bottom - kButtonSize) / 2;
    return RECT{right - kButtonSize, buttonTop, right, buttonTop + kButtonSize};
}

// Works from the right edge inwards and cuts each button's room off tabArea_, so tabArea_ must
// hold the full area on entry. For an area of 2 to 298 with both styles, close takes 281 to 296,
// next 266 to 281, previous 251 to 266, and the tabs keep 2 to 251.
void CSPVTabCtrl::PlaceButtons() {
    DWORD style = Style();
    int edgeInset = (style & SPVTS_NOINSET) != 0 ? 3 : 2;
    // An empty rectangle marks a button that is not there; hit testing and painting both rely on
    // it.
    closeButton_ = RECT{};
    nextButton_ = RECT{};
    previousButton_ = RECT{};
    if ((style & SPVTS_CLOSEBUTTON) != 0 && Width(tabArea_) > 14) {
        closeButton_ = ButtonAt(tabArea_.right - edgeInset, tabArea_.top, tabArea_.bottom);
        tabArea_.right = closeButton_.left;
    }
    if ((style & SPVTS_SCROLLING) != 0 && Width(tabArea_) > 14) {
        // The edge inset is applied once, to whichever button is outermost.
        int right = tabArea_.right - (IsEmpty(closeButton_) ? edgeInset : 0);
        nextButton_ = ButtonAt(right, tabArea_.top, tabArea_.bottom);
        previousButton_ = ButtonAt(right - kButtonSize, tabArea_.top, tabArea_.bottom);
        tabArea_.right = right - 2 * kButtonSize;
    }
}

// The order matters: the buttons reduce the tab area, natural positions are measured inside what
// is left, and only then is the offset clamped or the tabs squeezed. It does not repaint; callers
// invalidate the window themselves.
void CSPVTabCtrl::UpdateLayout() {
    if (Window() == nullptr) {
        return;
    }
    GetClientRect(Window(), &tabArea_);
    if ((Style() & SPVTS_NOINSET) == 0) {
        tabArea_.left += 2;
        tabArea_.right -= 2;
    }
    PlaceButtons();
    HDC dc = GetDC(Window());
    int end = NaturalTabPositions(dc);
    ReleaseDC(Window(), dc);
    if (IsScrolling()) {
        ClampOffset(end);
    } else {
        SqueezeTabs(end);
    }
}

int CSPVTabCtrl::TextWidth(HDC dc, CSPVTabItem& item, bool selected) {
    CSPVTabItem::Font font = selected ? CSPVTabItem::Font::Selected : CSPVTabItem::Font::Normal;
    int width = item.CachedTextWidth(font);
    if (width < 0) {
        // The width depends on the font selected into dc, so each of the two fonts has its own
        // cached value.
        HGDIOBJ previous = SelectObject(dc, selected ? selectedFont_ : normalFont_);
        RECT bounds{};
        DrawTextW(dc, item.GetText().GetBuffer(), item.GetText().Length(), &bounds,
                  DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, previous);
        width = Width(bounds);
        item.CacheTextWidth(font, width);
    }
    return width;
}

void CSPVTabCtrl::SetImageList(HIMAGELIST images) {
    images_ = images;
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
}

int CSPVTabCtrl::ImageRoom(const CSPVTabItem& item) const {
    int width = 0;
    int height = 0;
    // An index beyond the list counts as no picture. A 16-pixel picture takes 18 pixels before a
    // text and 16 alone.
    if (item.GetImage() < 0 || images_ == nullptr ||
        item.GetImage() >= ImageList_GetImageCount(images_) ||
        !ImageList_GetIconSize(images_, &width, &height)) {
        return 0;
    }
    return width + (item.GetText().IsEmpty() ? 0 : kImageGap);
}

// Lays the tabs out side by side at their natural widths; returns where the last one ends.
int CSPVTabCtrl::NaturalTabPositions(HDC dc) {
    // With the initial margin 5, gap 3 and inset 4, an area starting at 2 puts the first tab at 7;
    // a text 40 wide ends it at 7 + 3 + 8 + 40 + 3 = 61. The selected tab is measured in its own
    // font, so a change of selection can move the tabs after it.
    int x = tabArea_.left + margin_;
    for (int i = 0; i < GetItemCount(); ++i) {
        CSPVTabItem& item = *items_[i];
        int start = x;
        x += gap_;
        int image = ImageRoom(item);
        if (!item.GetText().IsEmpty() || image > 0) {
            x += image + 2 * textInset_;
        }
        if (!item.GetText().IsEmpty()) {
            x += TextWidth(dc, item, i == selection_);
        }
        x += gap_;
        item.SetRect(RECT{start, tabArea_.top, x, tabArea_.bottom});
    }
    return x;
}

// Keeps offset_ at 0 or below and leaves no more than the margin empty after the last tab. With an
// area 200 wide, 300 used and offset -150, 300 + 5 - 150 is under 200, so the offset becomes -105.
// When all tabs fit, the same sum gives a positive offset, which is then reset to 0.
void CSPVTabCtrl::ClampOffset(int end) {
    int used = end - tabArea_.left;
    if (used + margin_ + offset_ < Width(tabArea_)) {
        offset_ = Width(tabArea_) - used - margin_;
    }
    if (offset_ < 0) {
        state_ |= kEarlierBit;
    } else {
        offset_ = 0;
        state_ &= ~kEarlierBit;
    }
    bool later = !items_.empty() && items_.back()->GetRect().right + offset_ > tabArea_.right;
    state_ = later ? state_ | kLaterBit : state_ & ~kLaterBit;
}

// Narrows the tabs other than the selected one until all of them fit: in proportion to
// their natural widths while each keeps the minimum width, else to equal shares.
void CSPVTabCtrl::SqueezeTabs(int end) {
    offset_ = 0;
    state_ &= ~(kEarlierBit | kLaterBit);
    int available = Width(tabArea_) - 2 * margin_;
    int natural = end - tabArea_.left - margin_;
    if (natural <= available || GetItemCount() == 0) {
        return;
    }
    CSPVTabItem* selected = GetItem(selection_);
    // The selected tab keeps its natural width. With 200 available and natural widths of 80
    // (selected), 120 and 60, the others share 120 and get 80 and 40.
    int kept = selected != nullptr ? Width(selected->GetRect()) : 0;
    int others = GetItemCount() - (selected != nullptr ? 1 : 0);
    if (others == 0) {
        return;
    }
    // When the selected tab alone fills the strip, nothing is left and the others get zero width.
    double space = std::max(available - kept, 0);
    double othersNatural = natural - kept;
    int minimum = minimumTextWidth_ + 2 * gap_ + textInset_;
    bool proportional = true;
    for (const auto& item : items_) {
        // One tab falling under the minimum switches all the others to equal shares. With the
        // initial metrics the minimum is 22, so natural widths 160 and 20 sharing 120 would give
        // 13 to the second, and both get 60 instead.
        if (item.get() != selected && space * Width(item->GetRect()) / othersNatural < minimum) {
            proportional = false;
        }
    }
    int x = tabArea_.left + margin_;
    for (const auto& item : items_) {
        RECT rect = item->GetRect();
        int width = Width(rect);
        if (item.get() != selected) {
            double share = proportional ? space * width / othersNatural : space / others;
            width = static_cast<int>(std::lround(share));
        }
        // Positions are built from the rounded widths, so neighbours always touch.
        item->SetRect(RECT{x, rect.top, x + width, rect.bottom});
        x += width;
    }
}

// Changes only the offset and relies on rectangles from the last layout; UpdateLayout must follow
// to clamp it. In an area of 2 to 251, a tab at 260 to 330 moves the offset by -99 and then ends
// at 231.
void CSPVTabCtrl::MakeVisible(int index) {
    CSPVTabItem* item = GetItem(index);
    if (item == nullptr || !IsScrolling()) {
        return;
    }
    const RECT& rect = item->GetRect();
    if (rect.left + offset_ < tabArea_.left) {
        offset_ += (tabArea_.left - (rect.left + offset_)) + kVisibleSpare;
    } else if (rect.right + offset_ > tabArea_.right) {
        offset_ += (tabArea_.right - (rect.right + offset_)) - kVisibleSpare;
    }
}

bool CSPVTabCtrl::CanScroll(Direction direction) const {
    return direction == Direction::Earlier ? CanScrollEarlier() : CanScrollLater();
}

// A step may overshoot; UpdateLayout pulls the offset back into range and renews the bits
// CanScroll reads.
void CSPVTabCtrl::Scroll(Direction direction) {
    offset_ += direction == Direction::Earlier ? ScrollStep() : -ScrollStep();
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
}
