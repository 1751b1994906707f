// The base of the custom controls that paint all of themselves: WM_ERASEBKGND is answered
// without erasing, WM_PAINT paints through an off-screen buffer kept between paints, and
// the other messages go to OnControlMessage. Also sends the controls' notifications.
#pragma once

#include "platform/Windows.h"
#include "shell/controls/OffscreenBuffer.h"
#include "shell/window/WindowHost.h"

namespace shell::controls {

class SelfPaintedHost : public shell::WindowHost {
public:
    // Gives the off-screen buffer back, as a hidden control does; the next paint makes it
    // again (a window is painted whole when it is shown).
    void ReleaseBuffer() { buffer_.Release(); }

protected:
    // Draws into the buffer `dc` (compatible with the paint DC `screen`) at least the update
    // area; the buffer's update area is then copied to the window.
    virtual void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) = 0;
    // Whether to paint now; a control may ask for a larger update instead.
    virtual bool BeforePaint() { return true; }
    // Any message but WM_PAINT and WM_ERASEBKGND; true when handled.
    virtual bool OnControlMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // Sends WM_NOTIFY with the header filled in to the parent; returns its answer.
    LRESULT Notify(UINT id, UINT code, NMHDR& header);

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) final;
    void Paint();

    OffscreenBuffer buffer_;
};

} // namespace shell::controls
