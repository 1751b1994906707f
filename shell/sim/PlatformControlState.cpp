/*
 * Adds what a standard control shows to the JSON object its caller has open, choosing by class
 * name. List boxes and check boxes are asked through window messages, an open popup menu through
 * its menu handle, and other windows are tried as a message box. A window that fits none of these
 * adds nothing.
 */
#include "platform/menu/PopupState.h"
#include "platform/shelllib/ShellState.h"
#include "shell/sim/ControlState.h"

#include <vector>

namespace shell::sim {

namespace {

bool IsClass(std::u16string_view className, std::u16string_view wanted) {
    // The views need not end in a null, which _wcsicmp requires, so both are copied.
    return _wcsicmp(std::u16string(className).c_str(), std::u16string(wanted).c_str()) == 0;
}

void DescribeListBox(HWND window, Json& json) {
    int count = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0));
    json.Key("items").BeginArray();
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageW(window, LB_GETTEXTLEN, i, 0));
        // The length leaves out the terminating null, hence the extra element; an error result of
        // -1 gives a buffer of one.
        std::vector<WCHAR> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, 0);
        SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        json.Value(std::u16string_view(text.data()));
    }
    json.EndArray();
    json.Key("selected").Value(static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0)));
}

bool IsCheckBox(HWND window) {
    // The type is a number in the low style bits, not a set of flags, so it is masked and compared
    // whole.
    LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

void DescribeMenu(HMENU menu, Json& json) {
    json.Key("items").BeginArray();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        WCHAR text[128] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_TYPE | MIIM_STATE;
        info.dwTypeData = text;
        info.cch = static_cast<UINT>(std::size(text));
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        json.BeginObject();
        json.Key("text").Value(std::u16string_view(text));
        json.Key("enabled").Value((info.fState & MFS_GRAYED) == 0);
        json.Key("checked").Value((info.fState & MFS_CHECKED) != 0);
        json.EndObject();
    }
    json.EndArray();
}

} // namespace

void DescribePlatformControl(HWND window, std::u16string_view className, Json& json) {
    if (IsClass(className, u"LISTBOX")) {
        DescribeListBox(window, json);
    } else if (IsClass(className, u"BUTTON") && IsCheckBox(window)) {
        json.Key("checked").Value(SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED);
    } else if (IsClass(className, platform::menu::PopupClass())) {
        platform::menu::PopupState* popup = platform::menu::OpenPopup();
        // The open popup is looked up without the window, so its own window is compared before its
        // menu is taken as this one's.
        if (popup != nullptr && popup->window == window && popup->menu != nullptr) {
            DescribeMenu(popup->menu, json);
        }
    } else if (std::optional<std::u16string> message =
                   platform::shelllib::MessageBoxMessage(window)) {
        json.Key("message").Value(std::u16string_view(*message));
    }
}

} // namespace shell::sim
