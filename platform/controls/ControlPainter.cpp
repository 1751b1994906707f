/*
 * Brackets the painting of a control: the constructor begins the paint, selects the font, gets the
 * colours and fills the client, and the destructor restores the font and ends the paint. Drawing
 * belongs within the painter's lifetime.
 */
#include "platform/controls/ControlPainter.h"

#include "platform/controls/ControlWindow.h"
#include "platform/gdi/Gdi.h"

namespace platform::controls {

HBRUSH ParentBrush(HWND control, HDC dc, UINT colourMessage) {
    HWND parent = GetParent(control);
    auto dcParam = reinterpret_cast<WPARAM>(dc);
    auto controlParam = reinterpret_cast<LPARAM>(control);
    LRESULT brush =
        parent != nullptr ? SendMessageW(parent, colourMessage, dcParam, controlParam) : 0;
    // Zero means that no parent supplied a brush, so the control's default procedure is asked.
    if (brush == 0) {
        brush = DefWindowProcW(control, colourMessage, dcParam, controlParam);
    }
    return reinterpret_cast<HBRUSH>(brush);
}

ControlPainter::ControlPainter(HWND window, const ControlState& state, UINT colourMessage)
    : window_(window) {
    BeginPaint(window, &paint_);
    GetClientRect(window, &client_);
    previousFont_ = SelectObject(paint_.hdc, FontOf(state));
    brush_ = ParentBrush(window, paint_.hdc, colourMessage);
    FillRect(paint_.hdc, &client_, brush_);
    // Read after ParentBrush, because the parent's handler may set the text colour on the DC. A
    // disabled control is grey whatever the parent chose.
    textColour_ = IsWindowEnabled(window) ? GetTextColor(paint_.hdc) : GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(paint_.hdc, textColour_);
}

ControlPainter::~ControlPainter() {
    SelectObject(paint_.hdc, previousFont_);
    EndPaint(window_, &paint_);
}

void ControlPainter::FrameClient() const {
    HBRUSH frame = CreateSolidBrush(textColour_);
    const RECT& c = client_;
    RECT edges[] = {{c.left, c.top, c.right, c.top + 1},
                    {c.left, c.bottom - 1, c.right, c.bottom},
                    {c.left, c.top, c.left + 1, c.bottom},
                    {c.right - 1, c.top, c.right, c.bottom}};
    for (const RECT& edge : edges) {
        FillRect(paint_.hdc, &edge, frame);
    }
    DeleteObject(frame);
}

} // namespace platform::controls
