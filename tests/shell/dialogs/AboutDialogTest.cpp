// The About dialog: how it closes, its soft key, and what it shows where.
#include "SkinDialogFixture.h"

#include "platform/harness/WindowTree.h"
#include "res/resource.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/dialogs/OpenDialogList.h"

namespace dialogtesting {
namespace {

using AboutDialogTest = SkinDialogFixture;

TEST_F(AboutDialogTest, BackClosesItWithCancelWhenTheKeyIsReleased) {
    CAboutDialog about;
    HWND dialog = nullptr;
    // DoModal does not return until the dialog closes, so the steps are queued beforehand and run
    // while it is open. The handle is kept for the checks afterwards.
    script.Call([&] { dialog = GetTopDialogWindow(); })
        .KeyDown(VK_ESCAPE)
        .Call([&] {
            EXPECT_TRUE(IsWindowVisible(dialog)) << "Back closes on its release";
            EXPECT_EQ(GetTopDialogWindow(), dialog);
        })
        .KeyUp(VK_ESCAPE);
    EXPECT_EQ(about.DoModal(owner), IDCANCEL);
    ASSERT_NE(dialog, nullptr);
    // Closing has to destroy the window, and the owner must accept input again.
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(GetTopDialogWindow(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(AboutDialogTest, ItsOnlySoftKeyClosesItWithTheKeysCommand) {
    CAboutDialog about;
    script
        .Call([&] {
            EXPECT_EQ(SoftKey(0), u"Close");
            EXPECT_EQ(SoftKey(1), u"");
        })
        .Press(VK_F1);
    // The result is the command of the key, not IDOK or IDCANCEL.
    EXPECT_EQ(about.DoModal(owner), ID_ABOUT_CLOSE);
}

TEST_F(AboutDialogTest, OkCancelAndCloseEndItWithThatCommandAndOthersDoNot) {
    for (WORD command : {IDOK, IDCANCEL, ID_ABOUT_CLOSE}) {
        CAboutDialog about;
        script.Call([&] {
            HWND dialog = GetTopDialogWindow();
            // Sent, not posted, so the command has been handled by the time the next line looks at
            // the dialog. The closing command is posted instead, which lets this step finish
            // before the dialog goes away.
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
            EXPECT_TRUE(IsWindowVisible(dialog)) << "another command leaves it open";
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        });
        EXPECT_EQ(about.DoModal(owner), command);
    }
}

TEST_F(AboutDialogTest, FillsTheWorkAreaWithItsPicturesInPlace) {
    CAboutDialog about;
    script.Call([&] {
        HWND dialog = about.Window();
        RECT rect = ScreenRect(dialog);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 20);
        EXPECT_EQ(rect.right, 176);
        EXPECT_EQ(rect.bottom, 200);

        // Gives a control's place in the dialog's client coordinates. The two points to be mapped
        // are the corners of the rectangle, which RECT stores one after the other.
        auto placed = [&](int id) {
            RECT placement = ScreenRect(GetDlgItem(dialog, id));
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&placement), 2);
            return placement;
        };
        RECT caption = placed(IDC_ABOUT_CAPTION);
        EXPECT_EQ(caption.left, 0);
        EXPECT_EQ(caption.top, 47);
        EXPECT_EQ(caption.right, 176);
        EXPECT_EQ(caption.bottom, 66);
        RECT strip = placed(IDC_ABOUT_STRIP);
        EXPECT_EQ(strip.left, 3);
        EXPECT_EQ(strip.top, 156);
        // A nonzero result is the handle of a bitmap, so the control really has its picture.
        EXPECT_NE(SendDlgItemMessageW(dialog, IDC_ABOUT_STRIP, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        EXPECT_NE(SendDlgItemMessageW(dialog, IDC_ABOUT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);

        // Siblings are linked from the top of the Z order down, so the walk ends at the lowest
        // child.
        HWND background = GetWindow(dialog, GW_CHILD);
        for (HWND next = background; next != nullptr; next = GetWindow(next, GW_HWNDNEXT)) {
            background = next;
        }
        WCHAR text[32] = {};
        GetWindowTextW(background, text, 32);
        EXPECT_EQ(std::u16string(text), u"BG Picture") << "the picture lies behind every control";
        RECT picture = ScreenRect(background);
        // Both sizes agree with dialog base units of 6 by 14: 117 * 6 / 4 = 175.5, cut to 175, and
        // 104 * 14 / 8 = 182.
        EXPECT_EQ(picture.right - picture.left, 175) << "117 dialog units";
        EXPECT_EQ(picture.bottom - picture.top, 182) << "104 dialog units";
        SaveScreenshot("about");
    });
    // Closes the dialog after the checks, as DoModal would otherwise not return.
    script.Press(VK_F1);
    about.DoModal(owner);
}

} // namespace
} // namespace dialogtesting
