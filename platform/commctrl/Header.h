// The header control "SysHeader32": a row of items (columns) with text, bitmaps or
// owner-drawn faces, dividers dragged to resize and items dragged to reorder.
//
// Sections: styles, messages, item records, notifications.
#pragma once

#include "platform/commctrl/CommonControls.h"
#include "platform/commctrl/WindowRecords.h"

#define WC_HEADERW u"SysHeader32"

// ---- styles -----------------------------------------------------------------------------

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080

// ---- messages ---------------------------------------------------------------------------

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)

// HDM_LAYOUT: the header takes the top of *prc, says where in *pwpos, and leaves the rest
// in *prc.
struct HDLAYOUT {
    RECT* prc;
    WINDOWPOS* pwpos;
};
using LPHDLAYOUT = HDLAYOUT*;

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

struct HDHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
};
using LPHDHITTESTINFO = HDHITTESTINFO*;

// ---- item records -----------------------------------------------------------------------

#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

// An HDF_OWNERDRAW item is drawn by the parent: WM_DRAWITEM with CtlType ODT_HEADER,
// itemID the item's index and itemData its lParam.
struct HDITEMW {
    UINT mask;
    int cxy; // the width
    LPWSTR pszText;
    HBITMAP hbm; // not owned
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder; // the position from the left, 0 first
};
using LPHDITEMW = HDITEMW*;

// ---- notifications ----------------------------------------------------------------------

#define HDN_FIRST (0U - 300U)
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_BEGINTRACKW (HDN_FIRST - 26)
#define HDN_ENDTRACKW (HDN_FIRST - 27)
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#define HDN_ENDDRAG (HDN_FIRST - 11)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_BEGINTRACK HDN_BEGINTRACKW
#define HDN_ENDTRACK HDN_ENDTRACKW

// pitem names what changes: HDN_ITEMCHANGING/ITEMCHANGED and the tracking notifications
// carry HDI_WIDTH with the new width; HDN_ENDDRAG carries HDI_ORDER with the order the item
// is dropped at. A nonzero answer to HDN_ITEMCHANGING, HDN_BEGINTRACK, HDN_BEGINDRAG or
// HDN_ENDDRAG refuses the change (after HDN_BEGINDRAG the header then leaves the order alone).
struct NMHEADERW {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEMW* pitem;
};
using LPNMHEADERW = NMHEADERW*;
