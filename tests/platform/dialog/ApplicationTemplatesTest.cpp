// Dialogs built from the application's own templates in the embedded module: the parameters
// dialog (130), the language dialog (138) with its spin box, and the timer page (110) as a
// modeless child dialog.

#include "DialogTesting.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace platform::dialog::testing {
namespace {

// GetWindowRect answers in screen coordinates. Mapping from a null window means from the screen,
// and the count of 2 converts the RECT as its two corner points.
RECT RectIn(HWND dialog, int id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::u16string ClassOf(HWND window) {
    WCHAR name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

// Gives the selected row of the language list, or LB_ERR when there is none.
int Selection(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageW(dialog, IDC_LANGUAGE_LIST, LB_GETCURSEL, 0, 0));
}

TEST(ApplicationTemplates, TheParametersDialogHasItsControlsInPlace) {
    DialogTest test;
    // Queued before the dialog exists, because DialogBoxParamW does not return until the dialog
    // ends. The step runs inside the modal loop, where the active window is the dialog.
    test.Script().Call([] {
        HWND dialog = GetActiveWindow();
        for (int id : {IDC_NAME, IDC_AGE, IDC_HEIGHT, IDC_WEIGHT, IDC_REST_RATE, IDC_WORK_RATE}) {
            EXPECT_EQ(ClassOf(GetDlgItem(dialog, id)), u"EDIT") << id;
        }
        EXPECT_EQ(ClassOf(GetDlgItem(dialog, IDC_SAVE_DEFAULTS)), u"BUTTON");
        RECT name = RectIn(dialog, IDC_NAME);
        EXPECT_EQ(name.left, 49);
        EXPECT_EQ(name.top, 24);
        EXPECT_EQ(name.right, 174);
        // The spin box takes the right end of its list (57,24 52 x 9 units).
        HWND spin = GetDlgItem(dialog, IDC_SEX_SPIN);
        EXPECT_EQ(SendMessageW(spin, UDM_GETBUDDY, 0, 0),
                  reinterpret_cast<LRESULT>(GetDlgItem(dialog, IDC_SEX)));
        // The expected pixels follow from 1.5 pixels to a horizontal unit: 57 gives 85.5, taken as
        // 85, and the width of 52 gives 78, so the shared right edge is 163. The list gives up its
        // right end to the arrows, and the two must meet without a gap.
        RECT list = RectIn(dialog, IDC_SEX);
        RECT arrows = RectIn(dialog, IDC_SEX_SPIN);
        EXPECT_EQ(list.left, 85);
        EXPECT_EQ(list.right, arrows.left);
        EXPECT_EQ(arrows.right, 163);
        EXPECT_EQ(arrows.top, list.top);
        EXPECT_EQ(arrows.bottom, list.bottom);
        // The first focusable control has the focus.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
        // Ends the modal loop; without it DialogBoxParamW would not return. IDOK becomes its
        // result.
        EndDialog(dialog, IDOK);
    });
    // TRUE for WM_INITDIALOG leaves the choice of focus to the dialog manager, which the script's
    // focus check relies on.
    test.React([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        return message == WM_INITDIALOG ? std::optional<INT_PTR>(TRUE) : std::nullopt;
    });
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(IDD_PARAMETERS), test.Owner(),
                              DialogTest::Procedure, 0),
              IDOK);
}

TEST(ApplicationTemplates, TheLanguageSpinBoxMovesItsListByKeysAndTapsAndWraps) {
    DialogTest test;
    // Fills the list and selects row 0 before the script's keys arrive, so the sequence of
    // selections has a known start.
    test.React([](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            for (LPCWSTR row : {u"English", u"Fran\u00e7ais", u"Deutsch"}) {
                SendDlgItemMessageW(dialog, IDC_LANGUAGE_LIST, LB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(row));
            }
            SendDlgItemMessageW(dialog, IDC_LANGUAGE_LIST, LB_SETCURSEL, 0, 0);
            return TRUE;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            // Adding 10 carries the final selection out in the dialog's result and keeps it apart
            // from the usual button ids.
            EndDialog(dialog, 10 + Selection(dialog));
            return TRUE;
        }
        return std::nullopt;
    });
    std::vector<int> selections;
    // Reads the selection when the step runs, not when it is queued, so each entry shows the
    // effect of the key or tap before it.
    auto record = [&] { selections.push_back(Selection(GetActiveWindow())); };
    HWND picture = nullptr;
    RECT arrows{};
    test.Script().Call([&] {
        HWND dialog = GetActiveWindow();
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_LANGUAGE_LIST));
        // The template names bitmap 150, which no module has: the picture stays empty.
        picture = GetDlgItem(dialog, IDC_TITLE_PICTURE);
        // The arrows are saved in screen coordinates, which the pen events use. The later steps
        // capture this variable by reference and read it only when they run, after this step has
        // filled it.
        arrows = RectIn(dialog, IDC_LANGUAGE_SPIN);
        MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&arrows), 2);
    });
    // From row 0, Right goes to 1, then 2, then wraps to 0, and Left wraps back to 2. With three
    // rows, this crosses both ends.
    test.Script().Press(VK_RIGHT).Call(record).Press(VK_RIGHT).Call(record);
    test.Script().Press(VK_RIGHT).Call(record).Press(VK_LEFT).Call(record);
    // Pen positions depend on the arrows' rectangle, which is unknown while the script is being
    // built, so the events are pushed from inside steps. The left arrow takes the selection from 2
    // to 1 and the right arrow takes it back to 2. The focus must still be on the list afterwards,
    // and Enter then closes the dialog through IDOK.
    test.Script()
        .Step([&] {
            // Taps on the left and the right arrow.
            test.Harness().Screen().Push(
                {display::InputEvent::Kind::PenDown, 0, 0, {arrows.left + 1, arrows.top + 2}});
            test.Harness().Screen().Push(
                {display::InputEvent::Kind::PenUp, 0, 0, {arrows.left + 1, arrows.top + 2}});
            return true;
        })
        .Call(record)
        .Step([&] {
            test.Harness().Screen().Push(
                {display::InputEvent::Kind::PenDown, 0, 0, {arrows.right - 2, arrows.top + 2}});
            test.Harness().Screen().Push(
                {display::InputEvent::Kind::PenUp, 0, 0, {arrows.right - 2, arrows.top + 2}});
            return true;
        })
        .Call(record)
        .Call([&] { EXPECT_EQ(GetFocus(), GetDlgItem(GetActiveWindow(), IDC_LANGUAGE_LIST)); })
        .Press(VK_RETURN);
    // Everything queued above runs during this call, so the recorded selections can be checked
    // only after it returns.
    INT_PTR result = DialogBoxParamW(nullptr, MAKEINTRESOURCEW(IDD_LANGUAGE), test.Owner(),
                                     DialogTest::Procedure, 0);
    EXPECT_EQ(selections, (std::vector<int>{1, 2, 0, 2, 1, 2}));
    // The last selection is row 2, so the result is 10 + 2.
    EXPECT_EQ(result, 12);
    EXPECT_NE(picture, nullptr);
}

TEST(ApplicationTemplates, TheTimerPageIsAModelessChildDialog) {
    DialogTest test;
    HWND seenAtInit = nullptr;
    // The 55 given to CreateDialogIndirectParamW as its last argument must arrive here as lParam.
    // The controls already exist when WM_INITDIALOG is sent.
    test.React([&](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            seenAtInit = dialog;
            EXPECT_EQ(lParam, 55);
            EXPECT_NE(GetDlgItem(dialog, IDC_DIGITS), nullptr);
        }
        return std::nullopt;
    });
    // The resource is found, loaded and locked to get a pointer to the template. That memory
    // belongs to the module, so nothing is freed here.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_TIMER_PAGE), RT_DIALOG);
    auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(dialogTemplate, nullptr);
    // The width is in dialog units, as stored in the template, not in pixels.
    EXPECT_EQ(dialogTemplate->cx, 119);
    HWND page = CreateDialogIndirectParamW(nullptr, dialogTemplate, test.Owner(),
                                           DialogTest::Procedure, 55);
    ASSERT_NE(page, nullptr);
    // The procedure saw the same handle during creation that the caller gets back.
    EXPECT_EQ(page, seenAtInit);
    EXPECT_EQ(GetParent(page), test.Owner());
    // A modal dialog would disable its owner while it is open; a modeless one must leave it
    // enabled.
    EXPECT_TRUE(IsWindowEnabled(test.Owner()));
    // The page starts hidden and appears only with the ShowWindow call below.
    EXPECT_FALSE(IsWindowVisible(page));
    for (int id : {IDC_SPLITS, IDC_DIGITS, IDC_COUNTER}) {
        EXPECT_EQ(ClassOf(GetDlgItem(page, id)), u"STATIC") << id;
    }
    WCHAR digits[16];
    // The procedure sets no text, so this string comes from the template.
    GetDlgItemTextW(page, IDC_DIGITS, digits, 16);
    EXPECT_EQ(std::u16string(digits), u"25:30:42");
    ShowWindow(page, SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(page));
    // For this modeless page EndDialog only hides the window. The handle stays valid until
    // DestroyWindow, after which EndDialog reports failure.
    EXPECT_TRUE(EndDialog(page, 0));
    EXPECT_FALSE(IsWindowVisible(page));
    EXPECT_TRUE(IsWindow(page));
    DestroyWindow(page);
    EXPECT_FALSE(EndDialog(page, 0));
}

} // namespace
} // namespace platform::dialog::testing
