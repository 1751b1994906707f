// Identifiers of the application's resources, shared by the English script (pacelot.rc),
// the language modules (lang/Pacelot_XXXX.rc) and the program.

#pragma once

// Strings
#define IDS_PRODUCT_NAME 1
#define IDS_QUIT_QUESTION 4
#define IDS_LANGUAGE_NAME 5
#define IDS_LANGUAGE_ID 6
#define IDS_ACTION_LABEL 40013
#define IDS_MENU_LABEL 40027
#define IDS_OK 40038
#define IDS_CANCEL 40041
#define IDS_SOFTKEY_OK 40042
#define IDS_SOFTKEY_CANCEL 40043
#define IDS_SOFTKEY_CLOSE 40044
#define IDS_SOFTKEY_MENU 40045
#define IDS_MENU 40058
#define IDS_ALARM_MARK 40059
#define IDS_START 40077
#define IDS_PAUSE 40078
#define IDS_RESUME 40079
#define IDS_STOP 40080
#define IDS_RESET 40081
#define IDS_DEFAULT_NAME 40084
#define IDS_COLUMN_SPLITS 40085
#define IDS_COLUMN_TIME 40086
#define IDS_COLUMN_DELTA 40087
#define IDS_SOFTKEY_ACTION 40090
#define IDS_DELETE_ALARM 40091
#define IDS_UNIT_J 40092
#define IDS_UNIT_KJ 40093
#define IDS_UNIT_CAL 40094
#define IDS_UNIT_KCAL 40095
#define IDS_METER 40096
#define IDS_CENTIMETER 40097
#define IDS_FOOT 40098
#define IDS_INCH 40099
#define IDS_MALE 40100
#define IDS_FEMALE 40101
#define IDS_KILOGRAM 40102
#define IDS_POUND 40103
// Help that could not be opened; the help file's path follows on a line of its own.
#define IDS_HELP_CANNOT_OPEN 41200

// Menus and soft-key bars (RCDATA in the menu-bar layout)
#define IDR_MAIN_BAR 101
#define IDR_MAIN_MENU 102
#define IDR_PARAMETERS_BAR 127
#define IDR_LANGUAGE_BAR 141
#define IDR_ABOUT_BAR 40009

// Soft-key buttons of the main bar
#define IDM_MENU_BUTTON 119
#define IDM_ACTION_BUTTON 120

// Commands
#define ID_NEW_CHRONOMETER 0
#define ID_HELP 40014
#define ID_ABOUT 40004
#define ID_LANGUAGE 40078
#define ID_QUIT 40046
#define ID_QUIT_BACK 40009
#define ID_START 40017
#define ID_STOP 40018
#define ID_SPLIT 40019
#define ID_PARAMETERS 40072
#define ID_MEASURE_UNIT 40079
#define ID_CLOSE_TAB 40029
#define ID_LANGUAGE_OK 116
#define ID_ABOUT_CLOSE 105

// Dialog templates
#define IDD_ABOUT 106
#define IDD_TIMER_PAGE 110
#define IDD_PARAMETERS 130
#define IDD_LANGUAGE 138

// Controls
#define IDC_NAME 1000
#define IDC_AGE 1002
#define IDC_SPLITS 1004
#define IDC_DIGITS 1005
#define IDC_SAVE_DEFAULTS 1008
#define IDC_SEX_SPIN 1010
#define IDC_LANGUAGE_SPIN 1010
#define IDC_WEIGHT_UNIT_SPIN 1011
#define IDC_HEIGHT_UNIT_SPIN 1012
#define IDC_ABOUT_CAPTION 1018
#define IDC_COUNTER 1024
#define IDC_LANGUAGE_LIST 1024
#define IDC_SEX 1029
#define IDC_HEIGHT 1030
#define IDC_WEIGHT 1031
#define IDC_REST_RATE 1032
#define IDC_WORK_RATE 1033
#define IDC_WEIGHT_UNIT 1034
#define IDC_HEIGHT_UNIT 1035
#define IDC_PARAMETERS_TITLE 1036
#define IDC_ABOUT_PICTURE 1042
#define IDC_LANGUAGE_TITLE 1043
#define IDC_ABOUT_STRIP 1044
#define IDC_TITLE_PICTURE 1049

// Bitmaps (24 bits per pixel)
#define IDB_SPLITS_BACK 140
#define IDB_TITLE_PLACEHOLDER 150
#define IDB_HEADER_FILL 152
#define IDB_HEADER_SEPARATOR 153

// Compressed pictures, of the resource type "PNG_BITMAP"
#define IDP_ABOUT_PICTURE 174
#define IDP_TITLE_STRIP 175
#define IDP_DIGITS_LARGE 179
#define IDP_DIGITS_LARGE_CURSOR 181
#define IDP_DIGITS_BACK 182
#define IDP_DIGITS_SMALL 183
#define IDP_DIGITS_SMALL_CURSOR 184
#define IDP_ABOUT_STRIP 185
#define IDP_ABOUT_BACK 186

#ifdef RC_INVOKED

// Languages
#define LANG_GERMAN 0x07
#define LANG_ENGLISH 0x09
#define LANG_FRENCH 0x0C
#define SUBLANG_DEFAULT 0x01

// Window and dialog styles
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_BORDER 0x00800000L
#define WS_TABSTOP 0x00010000L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_CONTROL 0x0400L

// Control styles
#define SS_LEFT 0x0000L
#define SS_CENTER 0x0001L
#define SS_BITMAP 0x000EL
#define SS_NOTIFY 0x0100L
#define SS_CENTERIMAGE 0x0200L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NUMBER 0x2000L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define BS_AUTOCHECKBOX 0x0003L
#define BS_MULTILINE 0x2000L
#define UDS_WRAP 0x0001L
#define UDS_SETBUDDYINT 0x0002L
#define UDS_ALIGNRIGHT 0x0004L
#define UDS_AUTOBUDDY 0x0010L
#define UDS_ARROWKEYS 0x0020L
#define UDS_HORZ 0x0040L
#define UDS_EXPANDABLE 0x0200L

// The spin boxes: a horizontal up-down control that takes the list box before it as buddy.
#define SPIN_STYLE                                                                                 \
    (WS_CHILD | WS_VISIBLE | UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY |         \
     UDS_ARROWKEYS | UDS_HORZ | UDS_EXPANDABLE)

// Soft-key buttons: TBSTATE_ENABLED, then TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE or
// TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE.
#define BAR_ENABLED 0x04
#define BAR_DROPDOWN 0x18
#define BAR_BUTTON 0x10
#define BAR_NO_IMAGE 0xFFFE
#define BAR_NO_SUBMENU 0xFFFF

#endif
