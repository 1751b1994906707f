// The skinned dialog base: the open-dialog list, the pieces of background picture its
// statics draw, a form's scroll bar and Back key, and the failures it rides over.
#include "SkinDialogFixture.h"

#include "res/resource.h"
#include "runtime/Throw.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/dialogs/CSkinDialog.h"
#include "shell/dialogs/OpenDialogList.h"

#include <functional>

namespace dialogtesting {
namespace {

// OnMessage singles these two ids out, because any other command value it receives becomes the
// dialog's result. A test must not expect DoModal to return either of them.
constexpr WORD OpenNestedCommand = 900;
constexpr WORD ThrowCommand = 901;

// A dialog of the application's templates whose own initialisation and commands the test
// chooses; every other command (not a control's notification) ends it with that command.
template <UINT TemplateId, UINT MenuBarId, shell::SkinVariant Variant>
class TestDialog : public shell::CSkinDialog<TemplateId, MenuBarId, Variant> {
public:
    // Set this before DoModal, since it runs when WM_SKINDIALOGINIT arrives. If it is left empty,
    // that message goes on to the base class. The dialog is passed in so that the callback can
    // reach its window.
    std::function<void(TestDialog&)> initialise;
    // OnMessage calls this without checking it, so a test that posts OpenNestedCommand has to set
    // it first; an empty std::function throws when called.
    std::function<void()> openNested;

    using shell::SkinDialogBase::Window;

protected:
    // A zero high word marks a menu or soft key command. Edit and list box notifications carry a
    // nonzero code there and fall through to the base class, so filling in fields does not end the
    // dialog.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override {
        if (message == WM_SKINDIALOGINIT && initialise) {
            initialise(*this);
            return true;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == 0) {
            switch (LOWORD(wParam)) {
            case OpenNestedCommand:
                openNested();
                return true;
            case ThrowCommand:
                // The exception leaves the switch here, so the default branch below does not end
                // the dialog with 901.
                ThrowInvalidOperationException(u"a failing command");
            default:
                this->End(LOWORD(wParam));
                return true;
            }
        }
        return shell::SkinDialogBase::OnMessage(message, wParam, lParam, result);
    }
};

using PlainDialog = TestDialog<IDD_PARAMETERS, IDR_PARAMETERS_BAR, shell::SkinVariant::Plain>;
using FormDialog = TestDialog<IDD_PARAMETERS, IDR_PARAMETERS_BAR, shell::SkinVariant::Form>;

using SkinDialogTest = SkinDialogFixture;

// Outer's command handler runs inner's modal loop, so the second script step executes while
// outer's handler is still waiting. The third step runs once inner's DoModal has returned, and F2
// then ends outer with IDCANCEL.
TEST_F(SkinDialogTest, TheNewestOpenDialogIsTheTopUntilItEnds) {
    PlainDialog outer;
    CAboutDialog inner;
    outer.openNested = [&] { EXPECT_EQ(inner.DoModal(outer.Window()), IDCANCEL); };
    script
        .Call([&] {
            EXPECT_EQ(GetTopDialogWindow(), outer.Window());
            // Posted rather than sent: the handler does not return until inner ends, so
            // SendMessage would hold up this step and the one that ends inner could not run.
            PostMessageW(outer.Window(), WM_COMMAND, OpenNestedCommand, 0);
        })
        .Call([&] {
            EXPECT_EQ(GetTopDialogWindow(), inner.Window());
            // End marks the dialog as finished before its DoModal has returned. In between the
            // list reports no top dialog at all, not outer, although outer is still open.
            inner.End(IDCANCEL);
            EXPECT_EQ(GetTopDialogWindow(), nullptr) << "an ended dialog is no longer active";
        })
        .Call([&] { EXPECT_EQ(GetTopDialogWindow(), outer.Window()); })
        .Press(VK_F2);
    EXPECT_EQ(outer.DoModal(owner), IDCANCEL);
    EXPECT_EQ(GetTopDialogWindow(), nullptr);
}

// A picture of 7 x 5 pixels, each with its own colour, tiles the dialog many times, so that
// every static shows whether its piece starts at the right place and wraps at the edges.
HBITMAP SmallPicture(std::vector<std::uint32_t>& pixels) {
    pixels.resize(7 * 5);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The product is formed before the mask, which clears the top byte: pixel 0 is 0x102030,
        // and pixel 15 is 0x1020300 cut to 0x020300. All 35 values stay different after the cut,
        // so a piece shifted by one pixel cannot match by chance.
        pixels[i] = 0x102030u * static_cast<std::uint32_t>(i + 1) & 0xFFFFFFu;
    }
    // Rows of seven follow one another in the vector, so pixel (x, y) is pixels[y * 7 + x]; the
    // check of the statics relies on this layout.
    return CreateBitmap(7, 5, 1, 32, pixels.data());
}

TEST_F(SkinDialogTest, EachStaticShowsThePieceOfPictureBehindItWhereTheTilingWraps) {
    std::vector<std::uint32_t> tile;
    PlainDialog dialog;
    dialog.initialise = [&](PlainDialog& self) {
        for (HWND child = GetWindow(self.Window(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            // Without their texts the statics show nothing but background, so each of their pixels
            // can be compared with the picture.
            SetWindowTextW(child, u"");
        }
        self.SetBackgroundPicture(SmallPicture(tile), shell::Redraw::No);
    };
    int checkedStatics = 0;
    script
        .Call([&] {
            HWND window = dialog.Window();
            // The tiling is counted from the corner of the dialog's client area, not from the
            // screen or from each static, so that corner is needed in screen coordinates.
            POINT origin{0, 0};
            ClientToScreen(window, &origin);
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                WCHAR name[16] = {};
                GetClassNameW(child, name, 16);
                if (_wcsicmp(name, u"STATIC") != 0 || !IsWindowVisible(child)) {
                    continue;
                }
                RECT rect = ScreenRect(child);
                for (LONG y = rect.top; y < rect.bottom; ++y) {
                    for (LONG x = rect.left; x < rect.right; ++x) {
                        // A pixel 9 right of and 6 below the origin falls in column 9 % 7 = 2 and
                        // row 6 % 5 = 1, which is tile[1 * 7 + 2] = tile[9].
                        auto expected = tile[static_cast<std::size_t>(((y - origin.y) % 5) * 7 +
                                                                      (x - origin.x) % 7)];
                        // A failed ASSERT leaves this lambda but not the test. The script still
                        // presses F2, so the modal loop ends instead of hanging.
                        ASSERT_EQ(harness.Pixel(x, y), expected)
                            << "static #" << GetDlgCtrlID(child) << " at " << x << "," << y;
                    }
                }
                ++checkedStatics;
            }
        })
        .Press(VK_F2);
    EXPECT_EQ(dialog.DoModal(owner), IDCANCEL);
    // Guards against a loop that found no visible static and so compared nothing.
    EXPECT_GE(checkedStatics, 8) << "the labels of the template";
}

TEST_F(SkinDialogTest, AFormThatFitsHasNoScrollBarAndOneTallerScrollsItsControls) {
    FormDialog fits;
    script
        .Call([&] {
            RECT client{};
            GetClientRect(fits.Window(), &client);
            // 176 is the width the fixture gives the owner window, so the form has the whole of
            // it.
            EXPECT_EQ(client.right, 176) << "no scroll bar takes width from the controls";
        })
        .Press(VK_F2);
    EXPECT_EQ(fits.DoModal(owner), IDCANCEL);

    FormDialog taller;
    taller.initialise = [](FormDialog& self) {
        // The move puts the box at y = 400, well below the visible 180 rows. The flags make the
        // call ignore the zero size and the null window to insert after.
        SetWindowPos(GetDlgItem(self.Window(), IDC_SAVE_DEFAULTS), nullptr, 0, 400, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
    };
    script
        .Call([&] {
            HWND box = GetDlgItem(taller.Window(), IDC_SAVE_DEFAULTS);
            LONG before = ScreenRect(box).top;
            // The content reaches past 400, so with 180 rows in view more than 220 remain to
            // scroll, and a page of 180 is not cut short at the end.
            SendMessageW(taller.Window(), WM_VSCROLL, SB_PAGEDOWN, 0);
            EXPECT_EQ(ScreenRect(box).top, before - 180) << "a page is the client height";
            EXPECT_EQ(GetScrollPos(taller.Window(), SB_VERT), 180);
            SendMessageW(taller.Window(), WM_VSCROLL, SB_TOP, 0);
            EXPECT_EQ(ScreenRect(box).top, before);
        })
        .Press(VK_F2);
    EXPECT_EQ(taller.DoModal(owner), IDCANCEL);
}

TEST_F(SkinDialogTest, AFormHandsBackToTheFocusAndStaysOpen) {
    FormDialog form;
    script.Call([&] { SetFocus(GetDlgItem(form.Window(), IDC_SAVE_DEFAULTS)); })
        .Press(VK_ESCAPE)
        .Call([&] { EXPECT_EQ(GetTopDialogWindow(), form.Window()); })
        .Press(VK_F1);
    // IDOK comes from F1, which shows that the Escape before it did not end the form.
    EXPECT_EQ(form.DoModal(owner), IDOK);
}

TEST_F(SkinDialogTest, ExceptionsInItsHandlersAreDroppedAndTheDialogGoesOn) {
    PlainDialog dialog;
    dialog.initialise = [](PlainDialog&) { ThrowInvalidOperationException(u"a failing set-up"); };
    script
        .Call([&] {
            ASSERT_NE(dialog.MenuBar(), nullptr) << "the base's set-up ran before";
            // SendMessage returns after the handler has finished, so the exception must be caught
            // inside the dialog; otherwise it would come out of this call and break the script
            // step.
            SendMessageW(dialog.Window(), WM_COMMAND, ThrowCommand, 0);
            EXPECT_EQ(GetTopDialogWindow(), dialog.Window());
        })
        .Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
}

TEST_F(SkinDialogTest, AMissingTemplateFailsAndAMissingBarLeavesTheDialogWithout) {
    TestDialog<9999, IDR_ABOUT_BAR, shell::SkinVariant::Plain> noTemplate;
    // No script step is queued here, because without a template no modal loop runs to consume it
    // and it would be left for the next dialog.
    EXPECT_EQ(noTemplate.DoModal(owner), -1);
    EXPECT_EQ(GetTopDialogWindow(), nullptr);

    TestDialog<IDD_ABOUT, 9999, shell::SkinVariant::Plain> noBar;
    script.Call([&] {
        EXPECT_EQ(noBar.MenuBar(), nullptr);
        RECT rect = ScreenRect(noBar.Window());
        // The owner starts at 20 and is 180 high, so the dialog spans 20 to 200 and gives up no
        // strip to a menu bar.
        EXPECT_EQ(rect.top, 20);
        EXPECT_EQ(rect.bottom, 200);
        // With no menu bar there is no soft key to press, so the command that ends the dialog is
        // posted directly.
        PostMessageW(noBar.Window(), WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(noBar.DoModal(owner), IDCANCEL);
}

} // namespace
} // namespace dialogtesting
