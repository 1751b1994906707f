// Virtual-key codes of the handheld's keys and of the desktop keys that stand in for them.
#pragma once

#define VK_BACK 0x08
// The desktop's Escape, a key the handheld lacks: only the screen reports it, no key message
// carries it; the window manager turns it into "cancel".
#define VK_DESKTOP_ESCAPE 0x07
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
// The keypad's two keys besides the digits, * and #; the desktop's keypad * and # (or its own
// * and # keys) stand in for them.
#define VK_STAR 0x6A
#define VK_POUND 0x6C
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
