// The tab strip's pen input: taps on tabs become NM_CLICK and a selection, the arrows scroll
// and repeat on their own timers while held, the close button reports its release.
#include "shell/controls/SPVTabCtrl.h"

#include "shell/controls/Rects.h"

using shell::controls::Contains;

CSPVTabCtrl::Part CSPVTabCtrl::PartAt(int x, int y) const {
    if (Contains(closeButton_, x, y)) {
        return Close;
    }
    if (Contains(nextButton_, x, y)) {
        return Next;
    }
    if (Contains(previousButton_, x, y)) {
        return Previous;
    }
    return Contains(tabArea_, x, y) ? Tabs : None;
}

// Item rectangles are kept unscrolled, so offset_ is added before the test: at offset -40 a tab
// laid out at 100 to 160 answers to pen positions from 60. Gives -1 when no tab is hit.
int CSPVTabCtrl::TabAt(int x, int y) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (Contains(shell::controls::Offset(items_[i]->GetRect(), offset_, 0), x, y)) {
            return i;
        }
    }
    return -1;
}

void CSPVTabCtrl::OnPenDown(int x, int y) {
    Part part = PartAt(x, y);
    switch (part) {
    case Close:
        SetPressed(Close);
        SetUnderPen(Close);
        InvalidateRect(Window(), &closeButton_, FALSE);
        SetCapture(Window());
        return;
    case Next:
    case Previous:
        OnArrowDown(part);
        return;
    default:
        break;
    }
    int index = TabAt(x, y);
    // The click is reported even when it hits no tab, with index -1; any answer but 0 keeps the
    // selection as it is.
    if (NotifyTab(NM_CLICK, index, x, y) != 0 || index == -1) {
        return;
    }
    SetFocus(Window());
    SelectTab(index, AskParent::Yes);
}

void CSPVTabCtrl::OnArrowDown(Part part) {
    SetPressed(part);
    SetUnderPen(part);
    Direction direction = part == Next ? Direction::Later : Direction::Earlier;
    // The first step comes at once and the timer only repeats it. At the end of the range the
    // arrow still shows as pressed, but no timer starts.
    if (CanScroll(direction)) {
        Scroll(direction);
        UINT period = RepeatPeriod();
        if (period != 0) {
            SetTimer(Window(), part == Next ? kNextTimer : kPreviousTimer, period, nullptr);
        }
    }
    InvalidateRect(Window(), nullptr, FALSE);
    SetCapture(Window());
}

// Picks the period in milliseconds by bits 14 and 15 of state_; 0 means one step per tap. The
// initial 0xA808 holds 2 there, which gives 25.
UINT CSPVTabCtrl::RepeatPeriod() const {
    constexpr UINT periods[4] = {0, 100, 25, 10};
    return periods[Field(14, 0x3)];
}

void CSPVTabCtrl::OnRepeatTimer(UINT_PTR timer) {
    Part part = timer == kNextTimer ? Next : Previous;
    Direction direction = part == Next ? Direction::Later : Direction::Earlier;
    // The timer ends itself on the first tick after the arrow is released or the end is reached.
    if (Pressed() == part && CanScroll(direction) && RepeatPeriod() != 0) {
        Scroll(direction);
        return;
    }
    KillTimer(Window(), timer);
}

void CSPVTabCtrl::OnPenUp(int x, int y) {
    // Only the buttons take the capture, so the release after a tap on a tab stops here.
    if (GetCapture() != Window()) {
        return;
    }
    // Releasing the capture forgets the pressed part, so it is read first.
    Part pressed = Pressed();
    ReleaseCapture();
    SetPressed(None);
    SetUnderPen(PartAt(x, y));
    if (pressed == Close && UnderPen() == Close) {
        NotifyTab(SPVTN_CLOSE, selection_, x, y);
    }
    UpdateLayout();
    InvalidateRect(Window(), nullptr, FALSE);
}

// The mask keeps value from spilling into neighbouring fields: setting part 2 at shift 20 turns
// 0xA808 into 0x20A808.
void CSPVTabCtrl::SetField(int shift, DWORD mask, DWORD value) {
    state_ = (state_ & ~(mask << shift)) | ((value & mask) << shift);
}
