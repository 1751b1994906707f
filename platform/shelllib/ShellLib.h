// The shell library of the handheld: soft-key menu bars, full-screen dialogs and the Back
// key, the message box, the "open" request and the user's folders.
#pragma once

#include "platform/WinTypes.h"
#include "platform/shelllib/MessageBox.h"
#include "platform/shelllib/ShellExecute.h"
#include "platform/shelllib/ShellFolders.h"
#include "platform/window/Messages.h"

struct SHMENUBARINFO {
    DWORD cbSize; // 36 as on the handheld, or sizeof(SHMENUBARINFO)
    HWND hwndParent;
    DWORD dwFlags;
    UINT nToolBarId; // the menu-bar resource (RCDATA) of hInstRes
    HINSTANCE hInstRes;
    int nBmpId;
    int cBmpImages;
    HWND hwndMB; // out: the menu bar
    COLORREF clrBk;
};
using PSHMENUBARINFO = SHMENUBARINFO*;

// Makes the soft-key bar of hwndParent from a menu-bar resource: a key with a popup opens
// it, any other sends its command to hwndParent as WM_COMMAND. The bar shows while its
// parent is the foreground window, and goes with DestroyWindow or with its parent.
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

// Messages to a menu bar.
#define SHCMBM_GETSUBMENU (WM_USER + 401)  // lParam: a key's command; returns its popup
#define SHCMBM_OVERRIDEKEY (WM_USER + 403) // wParam: the key; lParam: MAKELPARAM(mask, values)
// wParam: a key's command; lParam: MAKELONG(enable, 0). A disabled key is drawn gray and
// does nothing. TRUE when the bar has a key of that command.
#define TB_ENABLEBUTTON (WM_USER + 1)

// SHCMBM_OVERRIDEKEY flags: the key no longer acts on its own, and it arrives at the bar's
// parent as WM_HOTKEY (lParam: MAKELPARAM(modifiers, key), MOD_KEYUP on the release).
#define SHMBOF_NODEFAULT 0x00000001
#define SHMBOF_NOTIFY 0x00000002

struct SHINITDLGINFO {
    DWORD dwMask;
    HWND hDlg;
    DWORD dwFlags;
};
using PSHINITDLGINFO = SHINITDLGINFO*;

#define SHIDIM_FLAGS 0x0001

#define SHIDIF_DONEBUTTON 0x0001
#define SHIDIF_SIZEDLG 0x0002
#define SHIDIF_SIZEDLGFULLSCREEN 0x0004
#define SHIDIF_SIPDOWN 0x0008

// With SHIDIF_SIZEDLG or SHIDIF_SIZEDLGFULLSCREEN: a top-level dialog fills the work area,
// a child dialog its parent's client area. The other flags have nothing to do here.
BOOL SHInitDialog(PSHINITDLGINFO info);

// The program goes to the background: the screen steps aside for the desktop's other
// programs (the headless screen counts the requests).
BOOL SHNavigateBack();
// Hands a Back key that a bar overrode (its WM_HOTKEY) to the focus: a control that edits
// text takes it as Backspace; any other focus ignores it.
void SHSendBackToFocusWindow(UINT message, WPARAM wParam, LPARAM lParam);
