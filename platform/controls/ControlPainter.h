// A control's paint pass: BeginPaint, the parent's colours and brush for the control
// (WM_CTLCOLOR*), the control's font selected, and the client area filled with the brush.
#pragma once

#include "platform/window/Window.h"

namespace platform::controls {

struct ControlState;

class ControlPainter {
public:
    // colourMessage is the WM_CTLCOLOR* message the control sends to its parent.
    ControlPainter(HWND window, const ControlState& state, UINT colourMessage);
    ~ControlPainter();
    ControlPainter(const ControlPainter&) = delete;
    ControlPainter& operator=(const ControlPainter&) = delete;

    HDC Dc() const { return paint_.hdc; }
    const RECT& Client() const { return client_; }
    HBRUSH Brush() const { return brush_; }
    // The text colour the parent chose, or the grey text colour for a disabled control.
    COLORREF TextColour() const { return textColour_; }
    // A one-pixel frame in the text colour, for WS_BORDER.
    void FrameClient() const;

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    RECT client_{};
    HBRUSH brush_ = nullptr;
    COLORREF textColour_ = 0;
    HGDIOBJ previousFont_ = nullptr;
};

// The brush the parent hands out for the control (after it set the DC's colours); the default
// colours of the window manager when the parent does not answer.
HBRUSH ParentBrush(HWND control, HDC dc, UINT colourMessage);

} // namespace platform::controls
