/*
 * Routes a control's messages and runs its paint cycle: the control may put the paint off,
 * otherwise it draws into the buffer, from which the update area is copied to the window.
 */
#include "shell/controls/SelfPaintedHost.h"

namespace shell::controls {

bool SelfPaintedHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return true;
    case WM_ERASEBKGND:
        // A result of 1 tells Windows that the background needs no more erasing.
        result = 1;
        return true;
    default:
        return OnControlMessage(message, wParam, lParam, result);
    }
}

void SelfPaintedHost::Paint() {
    if (!BeforePaint()) {
        return;
    }
    PAINTSTRUCT paint{};
    HDC screen = BeginPaint(Window(), &paint);
    RECT client{};
    GetClientRect(Window(), &client);
    HDC dc = screen != nullptr ? buffer_.Prepare(screen, client.right, client.bottom) : nullptr;
    if (dc != nullptr) {
        Draw(dc, screen, client, paint.rcPaint);
        buffer_.CopyTo(screen, paint.rcPaint);
    }
    // This runs even when no buffer could be prepared, since BeginPaint must be paired with
    // EndPaint.
    EndPaint(Window(), &paint);
}

LRESULT SelfPaintedHost::Notify(UINT id, UINT code, NMHDR& header) {
    header.hwndFrom = Window();
    header.idFrom = id;
    header.code = code;
    return SendMessageW(GetParent(Window()), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
}

} // namespace shell::controls
