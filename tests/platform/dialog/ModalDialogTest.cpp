// Modal dialogs: the loop, its result, the owner disabled meanwhile, and every way it ends.

#include "DialogTesting.h"

#include <gtest/gtest.h>

namespace platform::dialog::testing {
namespace {

// The template lacks WS_VISIBLE, so a dialog seen on the screen in these tests was shown by the
// modal run and not by its own style.
const module::DialogTemplate kOneEdit = Template({Item(u"EDIT", 10, WS_TABSTOP, 2, 2, 60, 9)});

// Ends the dialog with the given result on the cancel command and leaves everything else to the
// default handling. Escape and WM_CLOSE both arrive here as that command.
std::optional<INT_PTR> EndOnCancel(HWND dialog, UINT message, WPARAM wParam, INT_PTR result) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, result);
        return TRUE;
    }
    return std::nullopt;
}

TEST(ModalDialog, ReturnsTheEndDialogValueWithTheOwnerDisabledMeanwhile) {
    DialogTest test;
    LPARAM initParam = 0;
    test.React([&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            initParam = lParam;
            // TRUE leaves the choice of the first focus to the dialog, which is why the script
            // finds it on edit 10.
            return std::optional<INT_PTR>(TRUE);
        }
        return EndOnCancel(dialog, message, wParam, 7);
    });
    HWND dialog = nullptr;
    // RunModalDialog does not return until the dialog ends, so the checks on the disabled owner
    // and the focus are queued beforehand and run from inside its loop.
    test.Script()
        .Call([&] {
            dialog = GetActiveWindow();
            EXPECT_NE(dialog, test.Owner());
            EXPECT_FALSE(IsWindowEnabled(test.Owner()));
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 10));
        })
        .Press(VK_ESCAPE);
    EXPECT_EQ(RunModalDialog(nullptr, kOneEdit, test.Owner(), DialogTest::Procedure, 1234), 7);
    EXPECT_EQ(initParam, 1234);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(test.Owner()));
    EXPECT_EQ(GetActiveWindow(), test.Owner());
}

TEST(ModalDialog, EndDialogFromOutsideAMessageWakesTheLoop) {
    DialogTest test;
    bool laterStepRan = false;
    // The first step ends the dialog while no dialog message is being handled, so the loop has to
    // notice the result by itself. The second step would run only if the loop carried on after
    // that.
    test.Script().Call([] { EndDialog(GetActiveWindow(), 5); }).Call([&] { laterStepRan = true; });
    EXPECT_EQ(RunModalDialog(nullptr, kOneEdit, test.Owner(), DialogTest::Procedure, 0), 5);
    EXPECT_FALSE(laterStepRan);
}

TEST(ModalDialog, EndedWhileInitialisingItIsNeverShown) {
    DialogTest test;
    test.React([](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            EndDialog(dialog, 3);
        }
        return std::nullopt;
    });
    EXPECT_EQ(RunModalDialog(nullptr, kOneEdit, test.Owner(), DialogTest::Procedure, 0), 3);
    const auto& received = test.Received();
    // The dialog is gone by now, so the recorded messages have to prove that it was never shown.
    EXPECT_EQ(std::count(received.begin(), received.end(), WM_SHOWWINDOW), 0);
    EXPECT_TRUE(IsWindowEnabled(test.Owner()));
}

TEST(ModalDialog, AQuitEndsTheDialogAndReachesTheCallersLoop) {
    DialogTest test;
    test.Script().Quit(9);
    EXPECT_EQ(RunModalDialog(nullptr, kOneEdit, test.Owner(), DialogTest::Procedure, 0), 0);
    MSG msg{};
    // The modal loop takes the WM_QUIT that ends it. Unless it is posted again, the caller's own
    // loop would never stop, so the message must still be waiting here with its exit code 9.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 9u);
    EXPECT_TRUE(IsWindowEnabled(test.Owner()));
}

TEST(ModalDialog, ADialogThatCannotBeBuiltFailsAndLeavesTheOwnerEnabled) {
    DialogTest test;
    const BYTE notAResource[32] = {};
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(notAResource),
                                      test.Owner(), DialogTest::Procedure, 0),
              -1);
    // -1 marks a dialog that could not be built, which keeps it apart from the 0 returned when a
    // quit ends one.
    EXPECT_EQ(
        DialogBoxParamW(nullptr, MAKEINTRESOURCEW(999), test.Owner(), DialogTest::Procedure, 0),
        -1);
    auto unknownClass = Template({Item(u"NoSuchControl", 10, 0, 0, 0, 10, 10)});
    EXPECT_EQ(RunModalDialog(nullptr, unknownClass, test.Owner(), DialogTest::Procedure, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    EXPECT_TRUE(IsWindowEnabled(test.Owner()));
    // The last template fails at its control, so this makes sure that no half-built dialog window
    // stays behind.
    EXPECT_EQ(FindWindowW(u"Dialog", nullptr), nullptr);
}

TEST(ModalDialog, CloseMeansCancel) {
    DialogTest test;
    test.React([](HWND dialog, UINT message, WPARAM wParam, LPARAM) {
        return EndOnCancel(dialog, message, wParam, IDCANCEL);
    });
    // The default handling turns WM_CLOSE into the cancel command. The result comes from the
    // reaction's EndDialog, so without that command the dialog would stay open.
    test.Script().Call([] { PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(RunModalDialog(nullptr, kOneEdit, test.Owner(), DialogTest::Procedure, 0), IDCANCEL);
}

} // namespace
} // namespace platform::dialog::testing
