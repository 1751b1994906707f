// The dialog manager: dialogs built from templates, modal and modeless, the default dialog
// procedure, keyboard navigation, and the dialog item helpers.
//
// Dialog units are the handheld's: 1 unit is 1.5 pixels across and 1.75 pixels down
// (GetDialogBaseUnits gives 6 x 14) whatever the template's font, as the application's
// layouts assume.
#pragma once

#include "platform/window/Window.h"

#define IDOK 1
#define IDCANCEL 2

#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_CONTROL 0x0400L

using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// The fixed head of a template in the older form; the bytes that follow depend on it.
#pragma pack(push, 2)
struct DLGTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
};
#pragma pack(pop)
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;

// Runs a modal dialog: the owner's top-level window is disabled until the dialog ends, and
// the result is the value given to EndDialog; -1 when the dialog cannot be built, 0 when a
// WM_QUIT ended the loop (the quit is posted again for the caller's loop). The template is
// a pointer from LockResource.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM initParam);
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam);
// Builds a modeless dialog (for example a child dialog, DS_CONTROL | WS_CHILD); null when it
// cannot be built.
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam);
// Ends a modal dialog's loop with the result; a modeless dialog is hidden.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles the dialog keys of a message for the dialog or one of its controls (up and down
// move the focus, wrapping at the ends; Enter chooses the focused button, else IDOK or the
// default push button; Escape IDCANCEL) and dispatches the rest. False when the message is
// for another window.
BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
// The next (or previous) control that takes the focus from the keyboard: shown, enabled,
// WS_TABSTOP and not a static; wraps at the ends; null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text as a decimal number (spaces around it allowed, a leading '-' when
// signed); *translated is FALSE and the result 0 for an empty, non-numeric or out-of-range
// text or a missing control.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);

LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, LPRECT rect);
