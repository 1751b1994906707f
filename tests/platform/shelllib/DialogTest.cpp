// Full-screen dialogs and the Back key handed to the focus.
#include "ShellFixture.h"

namespace shelltest {
namespace {

// Fills in the request for a full-screen dialog; SHIDIM_FLAGS marks the flags field as valid.
SHINITDLGINFO FullScreen(HWND dialog) {
    return SHINITDLGINFO{SHIDIM_FLAGS, dialog,
                         SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN};
}

// The same request means the work area for a top-level window and the parent's area for a child.
// Each window starts small and off the corner, so that a call that did nothing would fail the
// checks.
TEST_F(ShellFixture, InitDialogSizesATopLevelDialogToTheWorkAreaAndAChildToItsParent) {
    HWND dialog = CreateWindowExW(0, u"Recording", u"Parameters", WS_POPUP | WS_VISIBLE, 30, 40, 50,
                                  60, frame, nullptr, nullptr, nullptr);
    SHINITDLGINFO info = FullScreen(dialog);
    ASSERT_TRUE(SHInitDialog(&info));
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, 0);
    // The work area runs from 20 to 200, which leaves the strip above it uncovered.
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 176);
    EXPECT_EQ(rect.bottom, 200);

    HWND page = CreateWindowExW(0, u"Recording", nullptr, WS_CHILD | WS_VISIBLE, 5, 5, 10, 10,
                                frame, nullptr, nullptr, nullptr);
    info = FullScreen(page);
    ASSERT_TRUE(SHInitDialog(&info));
    // GetWindowRect gives screen coordinates even for a child, so the page filling the frame also
    // reads 20 to 200.
    GetWindowRect(page, &rect);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.bottom, 200);

    SHINITDLGINFO noFlags{0, dialog, SHIDIF_SIZEDLGFULLSCREEN};
    // Undoes the earlier resize, so that a left edge still at 30 proves that the call left the
    // window alone.
    SetWindowPos(dialog, nullptr, 30, 40, 50, 60, SWP_NOZORDER);
    ASSERT_TRUE(SHInitDialog(&noFlags));
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, 30) << "without SHIDIM_FLAGS the flags are not read";

    // A handle that belongs to no window must be refused, as must a null request.
    SHINITDLGINFO lost = FullScreen(reinterpret_cast<HWND>(0x12345));
    EXPECT_FALSE(SHInitDialog(&lost));
    EXPECT_FALSE(SHInitDialog(nullptr));
}

// Back arrives as a hot key message and is passed on as Backspace if the focused window wants
// characters.
TEST_F(ShellFixture, BackHandedToTheFocusIsBackspaceForATextFieldOnly) {
    HWND field = CreateWindowExW(0, u"Recording", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                 frame, nullptr, nullptr, nullptr);
    // Marks the field as a window that takes characters; the test gives the frame no such mark.
    SetWindowLongPtrW(field, GWLP_USERDATA, DLGC_WANTCHARS);
    SetFocus(field);
    SHSendBackToFocusWindow(WM_HOTKEY, VK_ESCAPE, MAKELPARAM(0, VK_ESCAPE));
    // The low word of lParam carries the modifiers and the high word the key; MOD_KEYUP turns the
    // press into a release.
    SHSendBackToFocusWindow(WM_HOTKEY, VK_ESCAPE, MAKELPARAM(MOD_KEYUP, VK_ESCAPE));
    auto downs = Messages(WM_KEYDOWN);
    auto ups = Messages(WM_KEYUP);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].window, field);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_BACK));
    EXPECT_EQ(ups[0].wParam, static_cast<WPARAM>(VK_BACK));

    // Drops the messages recorded so far, so that the empty list at the end speaks for the next
    // two calls alone.
    Forget();
    SetFocus(frame);
    SHSendBackToFocusWindow(WM_HOTKEY, VK_ESCAPE, MAKELPARAM(0, VK_ESCAPE));
    SetFocus(field);
    // The focus is on the text field again, but the key is not Back, so nothing may be passed on.
    SHSendBackToFocusWindow(WM_HOTKEY, VK_F1, MAKELPARAM(0, VK_F1));
    EXPECT_TRUE(Messages(WM_KEYDOWN).empty());
}

} // namespace
} // namespace shelltest
