// Menus: items by command and by position, states, captions, templates and ownership.
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the menu calls through their public functions, reading every result back instead of
// looking at the menu's inner data. CaptionOf and StateOf wrap GetMenuItemInfoW for one field
// each. The MainMenu tests work on a fresh copy of template 102 of the executable, loaded before
// and destroyed after each test, so one test's changes can't reach the next; the Menu tests build
// their menus by hand. Calls that change a state return the previous one, so the order of the
// expectations within a test matters.
constexpr DWORD kNoItem = static_cast<DWORD>(-1);

std::u16string CaptionOf(HMENU menu, UINT item, BOOL byPosition, UINT capacity = 64) {
    std::u16string buffer(capacity, u'#');
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.dwTypeData = buffer.data();
    info.cch = capacity;
    if (!GetMenuItemInfoW(menu, item, byPosition, &info)) {
        return u"<none>";
    }
    return buffer.substr(0, std::min<std::size_t>(info.cch, capacity > 0 ? capacity - 1 : 0));
}

// Looks the item up by command, popups included. The failure value has all bits set, so it can't
// be mistaken for an enabled item, whose state is 0.
UINT StateOf(HMENU menu, UINT item) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    return GetMenuItemInfoW(menu, item, FALSE, &info) ? info.fState : kNoItem;
}

class MainMenu : public ::testing::Test {
protected:
    MainMenu() : menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(102))) {}
    // Destroying the bar also destroys its popups, so the handles the tests get from GetSubMenu
    // must not be destroyed separately.
    ~MainMenu() override { DestroyMenu(menu); }
    HMENU menu;
};

TEST_F(MainMenu, LoadsThePopupsOfTheProgramsMenu) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    HMENU first = GetSubMenu(menu, 0);
    HMENU second = GetSubMenu(menu, 1);
    EXPECT_EQ(GetMenuItemCount(first), 12);
    EXPECT_EQ(CaptionOf(first, 0, TRUE), u"New chronometer");
    EXPECT_EQ(CaptionOf(first, 1, TRUE), u"New count-down");
    EXPECT_EQ(CaptionOf(first, 2, TRUE), u"New clock");
    EXPECT_EQ(CaptionOf(first, 3, TRUE), u"All athletes");
    EXPECT_EQ(CaptionOf(first, 4, TRUE), u"") << "a separator";
    EXPECT_EQ(CaptionOf(second, 3, TRUE), u"Edit duration");
    EXPECT_EQ(CaptionOf(second, 5, TRUE), u"Start all");
    EXPECT_EQ(CaptionOf(second, 10, TRUE), u"Close tab");
    EXPECT_EQ(GetSubMenu(menu, 2), nullptr);
    EXPECT_EQ(GetSubMenu(first, 0), nullptr);
}

TEST_F(MainMenu, CommandsAreFoundInPopupsAndCommandZeroIsNotASeparator) {
    HMENU first = GetSubMenu(menu, 0);
    // The first item has command 0, a value that separators commonly carry as well, so the lookup
    // must pass over separators. The return value is the state before the call.
    EXPECT_EQ(EnableMenuItem(first, 0, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(StateOf(first, 0), static_cast<UINT>(MFS_GRAYED));
    EXPECT_EQ(CaptionOf(first, 0, FALSE), u"New chronometer");
    EXPECT_EQ(EnableMenuItem(menu, 40017, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED)
        << "searched through the popups";
    // Getting MF_GRAYED back proves that the call before took effect; the same pairing checks the
    // tick of 40018 below.
    EXPECT_EQ(EnableMenuItem(menu, 40017, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(menu, 40018, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 40018, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    // Position 2 of the second popup and command 40019 are the same item: it is greyed by the one
    // and read back through the bar by the other.
    EXPECT_EQ(EnableMenuItem(GetSubMenu(menu, 1), 2, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(StateOf(menu, 40019), static_cast<UINT>(MFS_GRAYED));
}

TEST_F(MainMenu, CaptionsAreReplacedAndReadBackWhateverTheBuffer) {
    HMENU second = GetSubMenu(menu, 1);
    std::u16string pause = u"Pause";
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = pause.data();
    ASSERT_TRUE(SetMenuItemInfoW(second, 40017, FALSE, &info));
    EXPECT_EQ(CaptionOf(second, 40017, FALSE), u"Pause");
    EXPECT_EQ(CaptionOf(second, 40017, FALSE, 3), u"Pa") << "cut and terminated";

    MENUITEMINFOW length{};
    length.cbSize = sizeof(length);
    length.fMask = MIIM_TYPE;
    // dwTypeData is null and cch is 0 here, so nothing can be copied and cch returns the full
    // length without the terminator.
    ASSERT_TRUE(GetMenuItemInfoW(second, 40017, FALSE, &length));
    EXPECT_EQ(length.cch, 5u) << "no buffer: the length alone";
}

TEST(Menu, MissingMenusAndItemsFailClearly) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, 7, u"Seven"));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    EXPECT_EQ(EnableMenuItem(menu, 8, MF_BYCOMMAND), kNoItem);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
    // The only item is at position 0, so position 1 is the first one past the end.
    EXPECT_EQ(CheckMenuItem(menu, 1, MF_BYPOSITION | MF_CHECKED), kNoItem);
    EXPECT_FALSE(GetMenuItemInfoW(menu, 9, FALSE, &info));
    // A cbSize that fits no form of the structure must be refused even though item 7 exists.
    info.cbSize = 12;
    EXPECT_FALSE(GetMenuItemInfoW(menu, 7, FALSE, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(SetMenuItemInfoW(menu, 7, FALSE, nullptr));
    ASSERT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu)) << "a handle is never valid again";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(999)), nullptr);
}

TEST(Menu, APopupBelongsToOneMenuAndGoesWithIt) {
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(popup, MF_STRING | MF_GRAYED, 5, u"Five"));
    ASSERT_TRUE(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Popup"));
    // The popup already hangs in the bar. Were it accepted twice, destroying the bar would reach
    // it twice.
    EXPECT_FALSE(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Again"));
    // The bar is an ancestor of the popup, so this would close a cycle, and a search through the
    // popups could then go on without end. The next line tries the shortest cycle, a menu within
    // itself.
    EXPECT_FALSE(AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(bar), u"Loop"));
    EXPECT_FALSE(AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Self"));
    // MF_BYCOMMAND and MF_ENABLED are both 0, so this call enables the item and returns the grey
    // state it was appended with.
    EXPECT_EQ(EnableMenuItem(bar, 5, MF_BYCOMMAND), MF_GRAYED);
    ASSERT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(popup), -1);
}

} // namespace
