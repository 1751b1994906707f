// The default dialog procedure: handled results, the dialog's extra bytes, its colours.

#include "DialogTesting.h"

#include <gtest/gtest.h>

namespace platform::dialog::testing {
namespace {

// The reaction below handles the first of these and leaves the second to the default handling,
// which answers it with 0.
constexpr UINT kAnswered = WM_USER + 5;
constexpr UINT kIgnored = WM_USER + 6;

TEST(DefaultDialogProcedure, ResultsComeFromMsgResultExceptForColourMessages) {
    DialogTest test;
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    HBRUSH red = CreateSolidBrush(RGB(160, 0, 0));
    test.React([&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        switch (message) {
        case kAnswered:
            // TRUE from a dialog procedure only says that the message was handled. The value
            // SendMessageW returns is the one stored here, so the test sees 42 and not 1.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 42);
            return TRUE;
        case WM_CTLCOLORDLG:
            // A colour message has no use for DWLP_MSGRESULT: the returned value is itself the
            // brush to paint with.
            return reinterpret_cast<INT_PTR>(green);
        case WM_CTLCOLORSTATIC:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(red);
        default:
            return std::nullopt;
        }
    });
    // With base units of 6 x 14, the static's 40 x 8 dialog units become 40 * 6 / 4 = 60 by 8 * 14
    // / 8 = 14 pixels.
    auto dialogTemplate =
        Template({Item(u"STATIC", 20, SS_LEFT, 0, 0, 40, 8, u"")}, WS_POPUP | WS_VISIBLE);
    HWND dialog = BuildDialog(nullptr, dialogTemplate, test.Owner(), DialogTest::Procedure, 0,
                              Modality::Modeless);
    ASSERT_NE(dialog, nullptr);
    test.Harness().PumpUntilIdle();
    EXPECT_EQ(SendMessageW(dialog, kAnswered, 0, 0), 42);
    EXPECT_EQ(SendMessageW(dialog, kIgnored, 0, 0), 0);
    SetWindowLongPtrW(dialog, DWLP_USER, 77);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 77);
    // The static (0,0)-(60,14) on red, the rest of the dialog on green.
    EXPECT_EQ(test.Harness().Pixel(2, 20 + 2), 0xA00000u);
    // Pixels read as 0x00RRGGBB, unlike a COLORREF, which keeps red in its low byte. The added 20
    // is the owner's top edge on the screen, where the dialog begins.
    EXPECT_EQ(test.Harness().Pixel(100, 20 + 50), 0x00A000u);
    DestroyWindow(dialog);
    // The dialog can ask for its brushes whenever it paints, so they are deleted only after it is
    // destroyed.
    DeleteObject(green);
    DeleteObject(red);
}

TEST(DefaultDialogProcedure, ControlsGetTheTemplateFontAndDialogUnitsAreTheHandhelds) {
    DialogTest test;
    auto dialogTemplate = Template({Item(u"EDIT", 10, 0, 33, 14, 83, 9)}, WS_POPUP);
    HWND dialog = BuildDialog(nullptr, dialogTemplate, test.Owner(), DialogTest::Procedure, 0,
                              Modality::Modeless);
    HWND edit = GetDlgItem(dialog, 10);
    RECT rect{};
    GetWindowRect(edit, &rect);
    // The numbers are those of converting each edge and dropping the fraction: left 33 * 6 / 4 =
    // 49.5 gives 49, right (33 + 83) * 6 / 4 = 174. Converting the width by itself, 124.5 cut to
    // 124, would end at 173.
    EXPECT_EQ(rect.left, 49);
    EXPECT_EQ(rect.top, 20 + 24);
    EXPECT_EQ(rect.right, 174);
    EXPECT_EQ(rect.bottom, 20 + 40);
    LRESULT font = SendMessageW(dialog, WM_GETFONT, 0, 0);
    // Without this check, a dialog and an edit that both had no font would pass the comparison
    // that follows.
    EXPECT_NE(font, 0);
    EXPECT_EQ(SendMessageW(edit, WM_GETFONT, 0, 0), font);
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 14));
    RECT mapped{0, 0, 117, 104};
    EXPECT_TRUE(MapDialogRect(dialog, &mapped));
    // 117 * 6 / 4 = 175.5 is cut to 175, and 104 * 14 / 8 is exactly 182.
    EXPECT_EQ(mapped.right, 175);
    EXPECT_EQ(mapped.bottom, 182);
    DestroyWindow(dialog);
}

} // namespace
} // namespace platform::dialog::testing
