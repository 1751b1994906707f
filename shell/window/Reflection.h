// Reflection of child notifications: a parent hands the messages its controls send it
// (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*, ...) back to the control that sent them,
// as the same message plus OCM__BASE, so that custom controls draw and handle themselves.
#pragma once

#include "platform/Windows.h"

#define OCM__BASE (WM_USER + 0x1c00)

namespace shell {

// The control that sent a child notification to parent, or null when the message is not one.
HWND NotificationSender(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);

// Sends a child notification back to its sender as message + OCM__BASE. True, with the
// control's answer in result, when the message was a child notification from a window.
bool ReflectNotification(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace shell
