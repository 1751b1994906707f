#include "platform/display/Screen.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SystemColours.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <array>

namespace {

constexpr int kColourCount = COLOR_INFOBK + 1;

// The handheld's colour scheme: white windows, grey faces, a navy highlight and caption.
constexpr std::array<COLORREF, kColourCount> kColours = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 0, 0),       // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),       // COLOR_3DDKSHADOW
    RGB(223, 223, 223), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
};

bool IsColourIndex(int index) {
    return index >= 0 && index < kColourCount;
}

// The drawing core asks the window manager for system colours from the start.
const bool kLookupInstalled = [] {
    platform::gdi::SetSystemColourLookup(GetSysColor);
    return true;
}();

} // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return platform::display::kScreenWidth;
    case SM_CYSCREEN:
        return platform::display::kScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 13;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return platform::display::kStatusBarHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    default:
        return 0;
    }
}

BOOL SystemParametersInfoW(UINT action, UINT, PVOID pvParam, UINT) {
    if (action != SPI_GETWORKAREA || pvParam == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *static_cast<RECT*>(pvParam) = platform::display::kWorkArea;
    return TRUE;
}

DWORD GetSysColor(int index) {
    return IsColourIndex(index) ? kColours[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    static std::array<HBRUSH, kColourCount> brushes{};
    if (!IsColourIndex(index)) {
        return nullptr;
    }
    if (brushes[index] == nullptr) {
        // Made on first use, the system's brushes are stock objects: they live until exit
        // and deleting one does nothing.
        brushes[index] = CreateSolidBrush(kColours[index]);
        platform::gdi::MakeStock(platform::gdi::ToObjectHandle(brushes[index]));
    }
    return brushes[index];
}

BOOL MessageBeep(UINT) {
    ++platform::window::Manager().beeps;
    platform::display::Current().Beep();
    return TRUE;
}
