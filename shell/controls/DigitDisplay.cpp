#include "shell/controls/DigitDisplay.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "shell/controls/Rects.h"

namespace {

constexpr const WCHAR* kPictureType = u"PNG_BITMAP";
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

} // namespace

CDigitDisplay::CDigitDisplay() {
    invalidated_.fill(kNeverShown);
}

CDigitDisplay::~CDigitDisplay() {
    Unsubclass();
    ReleaseBuffer();
    ReleasePictures();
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

// The pictures come in the order small, large, large highlighted, small highlighted and
// background; without all five the control shows none of them.
void CDigitDisplay::LoadPictures() {
    constexpr UINT ids[kPictureCount] = {IDP_DIGITS_SMALL, IDP_DIGITS_LARGE,
                                         IDP_DIGITS_LARGE_CURSOR, IDP_DIGITS_SMALL_CURSOR,
                                         IDP_DIGITS_BACK};
    ReleasePictures();
    for (int i = 0; i < kPictureCount; ++i) {
        pictures_[i] = ResourceManager::LoadCompressedBitmap(ids[i], kPictureType);
        if (pictures_[i] == nullptr) {
            ReleasePictures();
            return;
        }
    }
    BITMAP background{};
    GetObjectW(pictures_[Background], sizeof(background), &background);
    SetWindowPos(Window(), nullptr, 0, 0, background.bmWidth, background.bmHeight,
                 SWP_NOZORDER | SWP_NOMOVE);
    controlId_ = static_cast<UINT>(GetDlgCtrlID(Window()));
    invalidated_.fill(kNeverShown);
}

void CDigitDisplay::ReleasePictures() {
    for (int i = 0; i < kPictureCount; ++i) {
        if (pictureDCs_[i] != nullptr) {
            SelectObject(pictureDCs_[i], previousBitmaps_[i]);
            DeleteDC(pictureDCs_[i]);
        }
        if (pictures_[i] != nullptr) {
            DeleteObject(pictures_[i]);
        }
        pictureDCs_[i] = nullptr;
        previousBitmaps_[i] = nullptr;
        pictures_[i] = nullptr;
    }
}

// Each picture is selected once into a memory DC of its own and kept there.
bool CDigitDisplay::SelectPictures(HDC paintDC) {
    if (!HasPictures()) {
        return false;
    }
    for (int i = 0; i < kPictureCount; ++i) {
        if (pictureDCs_[i] == nullptr) {
            pictureDCs_[i] = CreateCompatibleDC(paintDC);
            previousBitmaps_[i] = SelectObject(pictureDCs_[i], pictures_[i]);
        }
    }
    return true;
}

void CDigitDisplay::SetDigits(const BYTE digits[kDigitCount]) {
    std::copy(digits, digits + kDigitCount, digits_.begin());
}

void CDigitDisplay::Invalidate() {
    if (Window() == nullptr) {
        return;
    }
    const Digits& shown = Shown();
    for (int i = 0; i < kDigitCount; ++i) {
        if (shown[i] != invalidated_[i]) {
            RECT cell = CellRect(kCells[i]);
            InvalidateRect(Window(), &cell, FALSE);
            invalidated_[i] = shown[i];
        }
    }
}

String CDigitDisplay::DigitsText() const {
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
    if (SelectPictures(screen)) {
        DrawCells(dc, update);
    } else {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    }
}

// The background under the area, then every digit cell that meets it. A small digit's
// picture is shorter than its cell: the copy stops at the picture's edge and the
// background shows below it.
void CDigitDisplay::DrawCells(HDC dc, const RECT& area) {
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
           pictureDCs_[Background], area.left, area.top, SRCCOPY);
    const Digits& shown = Shown();
    for (int i = 0; i < kDigitCount; ++i) {
        const Cell& cell = kCells[i];
        if (!shell::controls::Intersects(CellRect(cell), area)) {
            continue;
        }
        bool highlighted = (shown[i] & kHighlight) != 0;
        Picture picture = cell.large ? (highlighted ? LargeHighlighted : LargeDigits)
                                     : (highlighted ? SmallHighlighted : SmallDigits);
        int value = (shown[i] & kValueMask) % 10;
        BitBlt(dc, cell.x, cell.y, cell.width, cell.height, pictureDCs_[picture],
               value * cell.width, 0, SRCCOPY);
    }
}

void CDigitDisplay::OnPenDown(int x, int y) {
    penDown_ = true;
    SetCapture(Window());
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
    if (y - reference_.y > 14) {
        Notify(controlId_, DDN_DRAGDOWN, header);
        reference_ = POINT{x, y};
    } else if (y - reference_.y <= -15) {
        Notify(controlId_, DDN_DRAGUP, header);
        reference_ = POINT{x, y};
    }
    for (BYTE digit : digits_) {
        if ((digit & kHighlight) != 0) {
            frozen_ = digits_;
            Invalidate();
            return;
        }
    }
}

void CDigitDisplay::OnPenUp() {
    penDown_ = false;
    ReleaseCapture();
    Invalidate();
}
