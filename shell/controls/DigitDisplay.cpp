/*
 * Paints a six-digit time from shared pictures and reports pen taps and vertical drags to the
 * parent. Attach comes first, as it supplies the window and the pictures. SetDigits then stores
 * new bytes, and Invalidate compares them with what each cell last showed, so that Draw and
 * DrawCells repaint only the changed area. Painting, comparing and DigitsText read Shown(), which
 * gives a frozen copy while the pen is down and the live digits otherwise.
 */
#include "shell/controls/DigitDisplay.h"

#include "shell/controls/Rects.h"

#include <algorithm>

namespace {

// A decimal digit gives at most 0x89 even when highlighted, so this byte differs from it and the
// first Invalidate takes in all six cells.
constexpr BYTE kNeverShown = 0xFF;
constexpr BYTE kValueMask = 0x7F;

struct Cell {
    bool large;
    int x;
    int y;
    int width;
    int height;
};

// Where each digit goes, indexed by digit number (0 = hundredths).
constexpr Cell kCells[CDigitDisplay::kDigitCount] = {
    {false, 155, 24, 13, 31}, {false, 139, 24, 13, 31}, {true, 107, 5, 25, 40},
    {true, 76, 5, 25, 40},    {true, 38, 5, 25, 40},    {true, 7, 5, 25, 40},
};

RECT CellRect(const Cell& cell) {
    return RECT{cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
}

RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

CDigitDisplay::CDigitDisplay() {
    invalidated_.fill(kNeverShown);
}

CDigitDisplay::~CDigitDisplay() {
    // Let go of the window here, while the object is whole: in a base destructor, virtual calls no
    // longer reach this class's overrides.
    Unsubclass();
    ReleaseBuffer();
}

bool CDigitDisplay::Attach(HWND window) {
    if (!Subclass(window)) {
        return false;
    }
    LoadPictures();
    return true;
}

CDigitDisplay* CDigitDisplay::FromWindow(HWND window) {
    return dynamic_cast<CDigitDisplay*>(shell::WindowHost::FromWindow(window));
}

// Without all five pictures the control shows none of them.
void CDigitDisplay::LoadPictures() {
    pictures_ = DigitPictures::Get();
    if (!pictures_) {
        return;
    }
    BITMAP background{};
    GetObjectW(pictures_->Bitmap(DigitPictures::Background), sizeof(background), &background);
    SetWindowPos(Window(), nullptr, 0, 0, background.bmWidth, background.bmHeight,
                 SWP_NOZORDER | SWP_NOMOVE);
    controlId_ = static_cast<UINT>(GetDlgCtrlID(Window()));
    invalidated_.fill(kNeverShown);
}

void CDigitDisplay::SetDigits(const BYTE digits[kDigitCount]) {
    std::copy(digits, digits + kDigitCount, digits_.begin());
}

void CDigitDisplay::Invalidate() {
    if (Window() == nullptr) {
        return;
    }
    // One rectangle round the changed cells: at each refresh those are the last digits, side
    // by side.
    const Digits& shown = Shown();
    // Empty means no changed cell yet. The first one replaces it, as a union with it would stretch
    // to the corner (0, 0). Digits 0 and 1 together give {139, 24, 168, 55}.
    RECT changed{};
    for (int i = 0; i < kDigitCount; ++i) {
        if (shown[i] != invalidated_[i]) {
            RECT cell = CellRect(kCells[i]);
            changed = shell::controls::IsEmpty(changed) ? cell : Union(changed, cell);
            invalidated_[i] = shown[i];
        }
    }
    if (!shell::controls::IsEmpty(changed)) {
        InvalidateRect(Window(), &changed, FALSE);
    }
}

String CDigitDisplay::DigitsText() const {
    // Room for six digits, each with its '*', and one more. A highlighted 0 followed by 1, 2, 3,
    // 4, 5 reads "0*12345".
    WCHAR text[2 * kDigitCount + 1];
    int length = 0;
    for (int i = kDigitCount - 1; i >= 0; --i) {
        BYTE digit = Shown()[i];
        text[length++] = static_cast<WCHAR>(u'0' + (digit & kValueMask) % 10);
        if ((digit & kHighlight) != 0) {
            text[length++] = u'*';
        }
    }
    return String(text, 0, length);
}

int CDigitDisplay::DigitAt(int x) {
    // Each band runs on to the next cell, so a gap belongs to the digit on its left: x = 35 lies
    // past cell 5, which ends at 31, and still gives 5.
    constexpr struct {
        int last;
        int digit;
    } bands[] = {{38, 5}, {76, 4}, {107, 3}, {139, 2}, {155, 1}};
    if (x < 7) {
        return 0;
    }
    for (const auto& band : bands) {
        if (x <= band.last) {
            return band.digit;
        }
    }
    return 0;
}

bool CDigitDisplay::OnControlMessage(UINT message, WPARAM, LPARAM lParam, LRESULT&) {
    switch (message) {
    case WM_LBUTTONDOWN:
        OnPenDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_MOUSEMOVE:
        OnPenMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_LBUTTONUP:
        OnPenUp();
        return true;
    default:
        return false;
    }
}

void CDigitDisplay::Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) {
    if (HasPictures()) {
        DrawCells(dc, screen, update);
    } else {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    }
}

// The background under the area, then every digit cell that meets it. A small digit's
// picture is shorter than its cell: the copy stops at the picture's edge and the
// background shows below it.
void CDigitDisplay::DrawCells(HDC dc, HDC paintDC, const RECT& area) {
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
           pictures_->Dc(DigitPictures::Background, paintDC), area.left, area.top, SRCCOPY);
    const Digits& shown = Shown();
    for (int i = 0; i < kDigitCount; ++i) {
        const Cell& cell = kCells[i];
        if (!shell::controls::Intersects(CellRect(cell), area)) {
            continue;
        }
        bool highlighted = (shown[i] & kHighlight) != 0;
        DigitPictures::Picture picture =
            cell.large
                ? (highlighted ? DigitPictures::LargeHighlighted : DigitPictures::LargeDigits)
                : (highlighted ? DigitPictures::SmallHighlighted : DigitPictures::SmallDigits);
        int value = (shown[i] & kValueMask) % 10;
        // The digits lie side by side in the picture, one cell width each: a large 7 is copied
        // from x = 7 * 25 = 175.
        BitBlt(dc, cell.x, cell.y, cell.width, cell.height, pictures_->Dc(picture, paintDC),
               value * cell.width, 0, SRCCOPY);
    }
}

void CDigitDisplay::OnPenDown(int x, int y) {
    penDown_ = true;
    SetCapture(Window());
    // From here Shown() gives this copy, so digits set while the pen is down do not move the
    // display.
    frozen_ = digits_;
    reference_ = POINT{x, y};
    NMDIGITDISPLAY record{{}, DigitAt(x), x, y};
    Notify(controlId_, DDN_PENDOWN, record.hdr);
}

void CDigitDisplay::OnPenMove(int x, int y) {
    if (!penDown_) {
        return;
    }
    NMHDR header{};
    // Each notification moves the reference to the pen, so the next step counts from there: down
    // at y = 40, a move to 55 notifies, and the next is due at 70. A single long move still
    // notifies once.
    if (y - reference_.y > 14) {
        Notify(controlId_, DDN_DRAGDOWN, header);
        reference_ = POINT{x, y};
    } else if (y - reference_.y <= -15) {
        Notify(controlId_, DDN_DRAGUP, header);
        reference_ = POINT{x, y};
    }
    // With a highlighted digit the frozen copy follows the live digits, so a change the parent
    // made in answer to the drag shows at once. With none, the display stays frozen.
    for (BYTE digit : digits_) {
        if ((digit & kHighlight) != 0) {
            frozen_ = digits_;
            Invalidate();
            return;
        }
    }
}

void CDigitDisplay::OnPenUp() {
    // Cleared before Invalidate, which then compares the live digits and repaints the cells that
    // changed during the freeze.
    penDown_ = false;
    ReleaseCapture();
    Invalidate();
}
