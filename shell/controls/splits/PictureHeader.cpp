/*
 * Takes over the painting of a header control. Paint builds the whole client area in a memory
 * bitmap: background colour, fill picture, then for each item the separator, the DrawItem hook and
 * the text. It then copies just the requested area to the target. Item positions, order and texts
 * are asked of the control at each paint, so the only state kept here is the two owned pictures
 * and the font, which is made at the first paint.
 */
#include "shell/controls/splits/PictureHeader.h"

namespace shell {

namespace {

const COLORREF kBackColour = RGB(76, 85, 118);
constexpr int kSeparatorWidth = 2;
constexpr int kTextPoints = 12;

// A null handle, or one that GetObjectW cannot describe, gives 0 x 0.
SIZE SizeOf(HBITMAP bitmap) {
    BITMAP description{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(description), &description) == 0) {
        return SIZE{};
    }
    return SIZE{description.bmWidth, description.bmHeight};
}

} // namespace

CPictureHeader::~CPictureHeader() {
    FreePictures();
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

bool CPictureHeader::Attach(HWND header) {
    return Subclass(header);
}

void CPictureHeader::SetPictures(HBITMAP fill, HBITMAP separator) {
    // The pictures held so far are deleted before the new handles are stored, so a call must not
    // pass one of them again.
    FreePictures();
    fill_ = fill;
    separator_ = separator;
    if (Window() != nullptr) {
        InvalidateRect(Window(), nullptr, FALSE);
    }
}

void CPictureHeader::FreePictures() {
    for (HBITMAP picture : {fill_, separator_}) {
        if (picture != nullptr) {
            DeleteObject(picture);
        }
    }
    // Cleared so that a later call, from SetPictures or the destructor, does not delete them
    // twice.
    fill_ = separator_ = nullptr;
}

void CPictureHeader::DrawItem(const DRAWITEMSTRUCT&) {}

bool CPictureHeader::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT: {
        RECT client{};
        GetClientRect(Window(), &client);
        // A DC in wParam means the sender wants the header drawn there: the whole client area is
        // painted, without BeginPaint, as the window's update region plays no part.
        if (wParam != 0) {
            Paint(reinterpret_cast<HDC>(wParam), client);
            return true;
        }
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Window(), &paint);
        Paint(dc, paint.rcPaint);
        EndPaint(Window(), &paint);
        return true;
    }
    case WM_ERASEBKGND:
        // Reports the background as erased. Paint covers the area completely, so erasing first
        // would only flicker.
        result = 1;
        return true;
    default:
        return false;
    }
}

HFONT CPictureHeader::TextFont(HDC dc) {
    if (font_ == nullptr) {
        // At 96 pixels per inch this is 96 * 12 / 72 = 16. Being positive, it sets the height of
        // the character cell and not of the characters alone.
        int height = GetDeviceCaps(dc, LOGPIXELSY) * kTextPoints / 72;
        font_ = CreateFontW(height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, u"Nina");
    }
    return font_;
}

// Painted off-screen and copied in one go, so the header never shows half drawn.
void CPictureHeader::Paint(HDC target, const RECT& area) {
    RECT client{};
    GetClientRect(Window(), &client);
    if (client.right <= 0 || client.bottom <= 0) {
        return;
    }
    HDC dc = CreateCompatibleDC(target);
    HBITMAP image = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ previousImage = SelectObject(dc, image);
    HBRUSH back = CreateSolidBrush(kBackColour);
    FillRect(dc, &client, back);
    DeleteObject(back);

    HDC pictures = CreateCompatibleDC(target);
    HGDIOBJ previousPicture = nullptr;
    if (fill_ != nullptr) {
        previousPicture = SelectObject(pictures, fill_);
        SIZE fill = SizeOf(fill_);
        // Only the picture's leftmost pixel column is used, stretched across the header and to its
        // height, so changes from left to right in the picture never show. The target starts at x
        // = 1, which leaves the first column in the background colour.
        StretchBlt(dc, 1, 0, client.right - 1, client.bottom, pictures, 0, 0, 1, fill.cy, SRCCOPY);
        // A bitmap still selected into a DC cannot be deleted, and FreePictures has to be able to
        // delete this one later.
        SelectObject(pictures, previousPicture);
    }
    HGDIOBJ previousFont = SelectObject(dc, TextFont(dc));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    int count = static_cast<int>(SendMessageW(Window(), HDM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        PaintItem(dc, pictures, index);
    }
    SelectObject(dc, previousFont);
    DeleteDC(pictures);

    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc,
           area.left, area.top, SRCCOPY);
    SelectObject(dc, previousImage);
    DeleteObject(image);
    DeleteDC(dc);
}

void CPictureHeader::PaintItem(HDC dc, HDC pictures, int index) {
    RECT rect{};
    if (SendMessageW(Window(), HDM_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&rect)) == 0) {
        return;
    }
    // Zeroed, so an item whose text cannot be read is drawn without one.
    WCHAR text[128] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_ORDER;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(Window(), HDM_GETITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    // iOrder is the item's place from the left, which differs from index once columns have been
    // dragged. The leftmost item gets no separator. For an item starting at x = 100 the two pixels
    // are 99 and 100, astride the border.
    if (item.iOrder > 0 && separator_ != nullptr) {
        HGDIOBJ previous = SelectObject(pictures, separator_);
        BitBlt(dc, rect.left - 1, 0, kSeparatorWidth, SizeOf(separator_).cy, pictures, 0, 0,
               SRCCOPY);
        SelectObject(pictures, previous);
    }
    DRAWITEMSTRUCT draw{ODT_HEADER,
                        static_cast<UINT>(GetDlgCtrlID(Window())),
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        0,
                        Window(),
                        dc,
                        rect,
                        0};
    // An override draws into the memory DC with the font and white text colour already set;
    // whatever it leaves changed there also affects this text and the items after it.
    DrawItem(draw);
    RECT textRect{rect.left + 2, rect.top + 1, rect.right - 2, rect.bottom - 2};
    DrawTextW(dc, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace shell
