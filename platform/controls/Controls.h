// The standard controls: "STATIC", "EDIT", "BUTTON", "LISTBOX" and the up-down control
// "msctls_updown32", with their styles, messages and notifications.
#pragma once

#include "platform/window/Messages.h"

#define WC_STATICW u"STATIC"
#define WC_EDITW u"EDIT"
#define WC_BUTTONW u"BUTTON"
#define WC_LISTBOXW u"LISTBOX"
#define UPDOWN_CLASSW u"msctls_updown32"

// Static controls.
#define SS_LEFT 0x0000L
#define SS_CENTER 0x0001L
#define SS_RIGHT 0x0002L
#define SS_BITMAP 0x000EL
#define SS_TYPEMASK 0x001FL
#define SS_NOTIFY 0x0100L
#define SS_CENTERIMAGE 0x0200L
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

// Edit controls (single line).
#define ES_LEFT 0x0000L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NUMBER 0x2000L
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETLIMITTEXT 0x00D5
#define EN_CHANGE 0x0300

// Buttons: push buttons and check boxes.
#define BS_PUSHBUTTON 0x0000L
#define BS_DEFPUSHBUTTON 0x0001L
#define BS_CHECKBOX 0x0002L
#define BS_AUTOCHECKBOX 0x0003L
#define BS_TYPEMASK 0x000FL
#define BS_MULTILINE 0x2000L
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_CLICK 0x00F5
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BN_CLICKED 0

// List boxes (single selection).
#define LBS_NOTIFY 0x0001L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_GETTOPINDEX 0x018E
#define LB_ERR (-1)
#define LBN_SELCHANGE 1

// Up-down controls. With a list box as buddy the control is a spin box over the list's rows.
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_EXPANDABLE 0x0200
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)

namespace platform::controls {

// Registers the classes above unless they are registered already; the dialog manager calls
// it before it creates controls, so a program may also call it at any time.
void RegisterStandardControls();

} // namespace platform::controls
