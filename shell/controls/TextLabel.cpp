/*
 * Holds a label's text, colours and font and paints them on the static control it subclasses. The
 * plain setters store a value and end in Changed, which repaints only on request. The font setters
 * change one aspect in a copy of description_ and pass it to ApplyFont, which replaces the font
 * and its description together. Draw puts this state on screen and takes the alignment from the
 * control's own style bits.
 */
#include "shell/controls/TextLabel.h"

#include <algorithm>

namespace {

constexpr int kLongestTemplateText = 255;

} // namespace

CTextLabel::CTextLabel()
    : textColour_(GetSysColor(COLOR_BTNTEXT)), backColour_(GetSysColor(COLOR_BTNFACE)) {
    // Starting from the system font's full description gives every font setter valid values for
    // the fields it does not change.
    GetObjectW(GetStockObject(SYSTEM_FONT), sizeof(description_), &description_);
    font_ = CreateFontIndirectW(&description_);
}

// The window is let go first, while the font that Draw selects still exists.
CTextLabel::~CTextLabel() {
    Unsubclass();
    ReleaseBuffer();
    DeleteObject(font_);
}

bool CTextLabel::Attach(HWND window) {
    if (!Subclass(window)) {
        return false;
    }
    WCHAR text[kLongestTemplateText + 1] = {};
    if (GetWindowTextW(window, text, kLongestTemplateText + 1) > 0) {
        text_ = String(text);
        // From here on text_ holds the label's text, and asking the window for its text gives an
        // empty string.
        SetWindowTextW(window, u"");
    }
    return true;
}

CTextLabel* CTextLabel::FromWindow(HWND window) {
    // A window whose host is of another class gives null.
    return dynamic_cast<CTextLabel*>(shell::WindowHost::FromWindow(window));
}

void CTextLabel::Changed(Redraw redraw) {
    if (redraw == Redraw::Yes && Window() != nullptr) {
        InvalidateRect(Window(), nullptr, TRUE);
        // Sends WM_PAINT at once instead of leaving it to the message loop, so a run of setters
        // should pass Redraw::No to all but the last.
        UpdateWindow(Window());
    }
}

void CTextLabel::SetBackColor(COLORREF colour, Redraw redraw) {
    backColour_ = colour;
    Changed(redraw);
}

void CTextLabel::SetTextColor(COLORREF colour, Redraw redraw) {
    textColour_ = colour;
    Changed(redraw);
}

void CTextLabel::SetText(const String& text, Redraw redraw) {
    text_ = text;
    Changed(redraw);
}

void CTextLabel::SetTransparent(bool transparent, Redraw redraw) {
    transparent_ = transparent;
    Changed(redraw);
}

void CTextLabel::ApplyFont(const LOGFONTW& description, Redraw redraw) {
    // The new font is made before the old one goes, so a failure leaves font and description as
    // they were. After a success, a handle obtained earlier from Font() is no longer valid.
    HFONT font = CreateFontIndirectW(&description);
    if (font == nullptr) {
        return;
    }
    DeleteObject(font_);
    font_ = font;
    description_ = description;
    Changed(redraw);
}

void CTextLabel::SetFontName(const WCHAR* face, Redraw redraw) {
    LOGFONTW description = description_;
    // At most 31 characters are copied into the 32 cleared here, so the name stays terminated. A
    // null face leaves it empty, and GDI then chooses by the other fields.
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), u'\0');
    for (int i = 0; face != nullptr && face[i] != 0 && i < LF_FACESIZE - 1; ++i) {
        description.lfFaceName[i] = face[i];
    }
    description.lfCharSet = DEFAULT_CHARSET;
    ApplyFont(description, redraw);
}

void CTextLabel::SetFontSize(int points, Redraw redraw) {
    if (points < 1) {
        return;
    }
    HDC dc = GetDC(Window());
    int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(Window(), dc);
    LOGFONTW description = description_;
    // Negative, so it sets the character height and not the cell height: 12 points at 96 pixels
    // per inch give -(12 * 96) / 72 = -16.
    description.lfHeight = -(points * pixelsPerInch) / 72;
    ApplyFont(description, redraw);
}

void CTextLabel::SetBold(bool bold, Redraw redraw) {
    LOGFONTW description = description_;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    ApplyFont(description, redraw);
}

void CTextLabel::SetUnderline(bool underline, Redraw redraw) {
    LOGFONTW description = description_;
    description.lfUnderline = underline ? 1 : 0;
    ApplyFont(description, redraw);
}

void CTextLabel::SetItalic(bool italic, Redraw redraw) {
    LOGFONTW description = description_;
    description.lfItalic = italic ? 1 : 0;
    ApplyFont(description, redraw);
}

// The brush the parent gives its static controls, or the button face when it gives none.
HBRUSH CTextLabel::ParentBackground(HDC dc) const {
    // The parent may also set colours in dc while it answers; Draw sets its own text colour
    // afterwards.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(Window()), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(Window())));
    return brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

UINT CTextLabel::TextFormat() const {
    auto style = static_cast<DWORD>(GetWindowLongW(Window(), GWL_STYLE));
    // Right-aligned and centred text breaks only at its own line ends, while the rest also wraps
    // between words.
    UINT format = (style & SS_RIGHT) != 0    ? DT_RIGHT
                  : (style & SS_CENTER) != 0 ? DT_CENTER
                                             : DT_WORDBREAK;
    if ((style & SS_CENTERIMAGE) != 0) {
        // DT_VCENTER takes effect only together with DT_SINGLELINE, so a vertically centred label
        // is one line.
        format |= DT_SINGLELINE | DT_VCENTER;
    }
    return format;
}

void CTextLabel::Draw(HDC dc, HDC, const RECT& client, const RECT&) {
    if (transparent_) {
        // This brush belongs to the parent or the system, so it is not deleted, unlike the one
        // created below.
        FillRect(dc, &client, ParentBackground(dc));
    } else {
        HBRUSH back = CreateSolidBrush(backColour_);
        FillRect(dc, &client, back);
        DeleteObject(back);
    }
    if (text_.IsEmpty()) {
        return;
    }
    // Restoring this state also deselects font_, which ApplyFont could not delete while a DC still
    // held it.
    int saved = SaveDC(dc);
    if (transparent_) {
        SetBkMode(dc, TRANSPARENT);
    } else {
        SetBkColor(dc, backColour_);
    }
    SelectObject(dc, font_);
    ::SetTextColor(dc, textColour_);
    RECT textRect = client;
    DrawTextW(dc, text_.GetBuffer(), text_.Length(), &textRect, TextFormat());
    RestoreDC(dc, saved);
}
