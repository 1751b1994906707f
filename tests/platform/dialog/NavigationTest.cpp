// The keys inside a modal dialog: up and down over the controls that take the focus, Enter
// and Escape.

#include "DialogTesting.h"

#include <gtest/gtest.h>

namespace platform::dialog::testing {
namespace {

// Controls 10, 12 and 15 take the focus; the others are a static, a disabled edit, a static
// with WS_TABSTOP, a hidden edit and an edit without WS_TABSTOP.
const module::DialogTemplate kForm = Template({
    Item(u"STATIC", -1, SS_LEFT, 0, 0, 30, 8, u"Name:"),
    Item(u"EDIT", 10, WS_TABSTOP, 30, 0, 60, 9),
    Item(u"EDIT", 11, WS_TABSTOP | WS_DISABLED, 30, 10, 60, 9),
    Item(u"LISTBOX", 12, WS_TABSTOP, 30, 20, 60, 9),
    Item(u"STATIC", 13, WS_TABSTOP, 0, 30, 30, 8),
    Item(u"EDIT", 14, WS_TABSTOP, 30, 40, 60, 9),
    Item(u"EDIT", 16, 0, 30, 50, 60, 9),
    Item(u"BUTTON", 15, WS_TABSTOP | BS_AUTOCHECKBOX, 0, 60, 100, 10, u"Save"),
});

int FocusId() {
    return GetDlgCtrlID(GetFocus());
}

TEST(DialogKeys, UpAndDownMoveOverFocusableControlsAndWrap) {
    DialogTest test;
    test.React([](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            // Item gives every control WS_VISIBLE, so a hidden one has to be hidden once the
            // dialog exists.
            ShowWindow(GetDlgItem(dialog, 14), SW_HIDE);
            // With two rows the list could use the up and down keys itself, yet they must still
            // move the focus.
            SendDlgItemMessageW(dialog, 12, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"a"));
            SendDlgItemMessageW(dialog, 12, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"b"));
            return TRUE;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            // The result carries the control that had the focus when Enter chose IDOK.
            EndDialog(dialog, 100 + FocusId());
            return TRUE;
        }
        return std::nullopt;
    });
    std::vector<int> focus;
    auto record = [&] { focus.push_back(FocusId()); };
    test.Script().Call(record).Press(VK_DOWN).Call(record).Press(VK_DOWN).Call(record);
    // Down from 15, the last control, wraps to 10; Up from 10 wraps back to 15, and the next Up
    // reaches 12.
    test.Script().Press(VK_DOWN).Call(record).Press(VK_UP).Call(record).Press(VK_UP).Call(record);
    // Left and right stay with the list; Enter on the check box ticks it.
    test.Script().Press(VK_RIGHT).Call(record).Press(VK_DOWN).Press(VK_RETURN).Call(record);
    // Down wraps from the check box to edit 10, where Enter chooses IDOK, so the result is 100 +
    // 10 = 110.
    test.Script().Press(VK_DOWN).Press(VK_RETURN);
    INT_PTR result = RunModalDialog(nullptr, kForm, test.Owner(), DialogTest::Procedure, 0);
    EXPECT_EQ(focus, (std::vector<int>{10, 12, 15, 10, 15, 12, 12, 15}));
    EXPECT_EQ(result, 110);
}

TEST(DialogKeys, EnterTicksAFocusedCheckBoxAndOtherwiseChoosesIdOk) {
    DialogTest test;
    // 99 is no check state, so the final comparison passes only if the box was really asked.
    WPARAM checked = 99;
    std::vector<WORD> commands;
    test.React([&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_COMMAND) {
            commands.push_back(LOWORD(wParam));
            if (LOWORD(wParam) == IDOK) {
                checked = SendDlgItemMessageW(dialog, 15, BM_GETCHECK, 0, 0);
                EndDialog(dialog, IDOK);
            }
        }
        return std::nullopt;
    });
    // Up from edit 10 wraps to check box 15, and Enter there sends command 15 and not IDOK. Edit
    // 14 is not hidden in this test, so the second Up lands on it, and Enter then chooses IDOK
    // with the box already ticked.
    test.Script().Press(VK_UP).Press(VK_RETURN).Press(VK_UP).Press(VK_RETURN);
    EXPECT_EQ(RunModalDialog(nullptr, kForm, test.Owner(), DialogTest::Procedure, 0), IDOK);
    EXPECT_EQ(checked, static_cast<WPARAM>(BST_CHECKED));
    EXPECT_EQ(commands, (std::vector<WORD>{15, IDOK}));
}

TEST(DialogKeys, AnEditReachedByTheKeysHasItsTextSelected) {
    DialogTest test;
    std::u16string text;
    test.React([&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            SetDlgItemTextW(dialog, 10, u"old");
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
            WCHAR buffer[16];
            // The text is read before the dialog ends, because the edit no longer exists once
            // RunModalDialog returns.
            GetDlgItemTextW(dialog, 10, buffer, 16);
            text = buffer;
            EndDialog(dialog, IDCANCEL);
        }
        return std::nullopt;
    });
    // Down leaves edit 10 for the list and Up comes back to it, which selects "old". Typing then
    // replaces the selection; without it the old letters would remain beside the new ones.
    test.Script().Press(VK_DOWN).Press(VK_UP).Type(u"new").Press(VK_ESCAPE);
    EXPECT_EQ(RunModalDialog(nullptr, kForm, test.Owner(), DialogTest::Procedure, 0), IDCANCEL);
    EXPECT_EQ(text, u"new");
}

TEST(DialogKeys, TheNextTabItemIsNullWithoutFocusableControls) {
    DialogTest test;
    // WS_TABSTOP does not make a static focusable, so this dialog has a tab stop but nowhere for
    // the focus to go.
    auto statics = Template({Item(u"STATIC", 1, WS_TABSTOP, 0, 0, 10, 10)});
    HWND dialog =
        BuildDialog(nullptr, statics, test.Owner(), DialogTest::Procedure, 0, Modality::Modeless);
    EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), nullptr);
    // Starting from the static and going backwards, the search comes round to where it began. It
    // must end there with null, neither returning the static nor circling on.
    EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, 1), TRUE), nullptr);
    DestroyWindow(dialog);
}

} // namespace
} // namespace platform::dialog::testing
