// Menus: popup menus built by hand or from MENU templates, their items' states and captions.
// The soft-key bar of the shell library shows them as popups above the bar.
#pragma once

#include "platform/WinTypes.h"

// Item flags of AppendMenuW, EnableMenuItem and CheckMenuItem.
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_STRING 0x00000000L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_POPUP 0x00000010L
#define MF_SEPARATOR 0x00000800L

// MENUITEMINFOW fields and values.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020

#define MFT_STRING MF_STRING
#define MFT_SEPARATOR MF_SEPARATOR

#define MFS_ENABLED MF_ENABLED
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_CHECKED MF_CHECKED

struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPWSTR dwTypeData;
    UINT cch;
};
using LPMENUITEMINFOW = MENUITEMINFOW*;
using LPCMENUITEMINFOW = const MENUITEMINFOW*;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Loads a MENU template (RT_MENU) of the module: a menu whose items are its popups.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
// Destroys the menu and its popups.
BOOL DestroyMenu(HMENU menu);
// `item` is a command, or with MF_POPUP a popup menu handle, which the menu then owns.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);

// By command (popups searched too) or by position. They return the previous state
// (MF_GRAYED/MF_DISABLED, MF_CHECKED) or (DWORD)-1 when there is no such item.
DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);

// MIIM_TYPE reads the caption into dwTypeData (cch units with its terminator; cch becomes
// the caption's length) and writes it from dwTypeData. A popup is fixed once added:
// SetMenuItemInfoW leaves MIIM_SUBMENU alone.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
