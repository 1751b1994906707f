// Check boxes: the check state, toggling by Space, Enter and taps, and BN_CLICKED.

#include "ControlHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::controls::testing {
namespace {

// Each action runs twice on a fresh box, so it must take the state from unchecked to checked and
// back, with one BN_CLICKED from control 8 each time.
TEST(CheckBox, SpaceEnterAndATapToggleAnAutomaticBoxAndNotify) {
    struct Case {
        const char* name;
        std::function<void(ControlHost&)> act;
    };
    // An action receives just the host, so the click message finds the box through GetFocus(). The
    // tap is in screen coordinates: the host starts at y = 20, so 20 + 15 is host row 15, inside
    // the box's rows 10 to 19.
    const Case cases[] = {
        {"space", [](ControlHost& h) { h.Harness().Press(VK_SPACE); }},
        {"enter", [](ControlHost& h) { h.Harness().Press(VK_RETURN); }},
        {"tap", [](ControlHost& h) { h.Harness().Tap(20, 20 + 15); }},
        {"click message", [](ControlHost&) { SendMessageW(GetFocus(), BM_CLICK, 0, 0); }},
    };
    for (const Case& c : cases) {
        ControlHost host;
        HWND box = host.Create(WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{10, 10, 120, 20}, 8,
                               u"Save");
        // Needed by the key cases and by the click message, which go to whichever window has the
        // focus.
        SetFocus(box);
        c.act(host);
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED) << c.name;
        c.act(host);
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED) << c.name;
        EXPECT_EQ(host.notifications, (std::vector<Notification>{{8, BN_CLICKED}, {8, BN_CLICKED}}))
            << c.name;
    }
}

TEST(CheckBox, APenReleasedOutsideDoesNotClickAndAPlainBoxOnlyNotifies) {
    ControlHost host;
    HWND automatic = host.Create(WC_BUTTONW, BS_AUTOCHECKBOX, RECT{10, 10, 120, 20}, 8);
    // Screen (20, 35) is host (20, 15), inside the box. The release at (150, 100) is past its
    // right edge of 120, so the press must end without a click and with the capture given up.
    host.Harness().PenDown(20, 35);
    host.Harness().PenUp(150, 100);
    EXPECT_EQ(SendMessageW(automatic, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(host.notifications.empty());
    EXPECT_EQ(GetCapture(), nullptr);

    // BS_CHECKBOX leaves the state to its owner: a click only notifies, and BM_SETCHECK changes
    // the state.
    HWND plain = host.Create(WC_BUTTONW, BS_CHECKBOX, RECT{10, 40, 120, 50}, 9);
    SendMessageW(plain, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageW(plain, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageW(plain, BM_GETCHECK, 0, 0), BST_CHECKED);
    // A single entry shows that BM_SETCHECK sends no notification of its own.
    EXPECT_EQ(host.notifications, (std::vector<Notification>{{9, BN_CLICKED}}));
}

TEST(CheckBox, DrawsOnTheStaticColourWithItsMarkWhenChecked) {
    ControlHost host;
    // Set before Create, whose pump paints the box for the first time. Pixel values read as
    // 0xRRGGBB, so RGB(200, 0, 0) is expected as 0xC80000.
    host.SetControlColour(RGB(200, 0, 0));
    HWND box = host.Create(WC_BUTTONW, BS_AUTOCHECKBOX, RECT{10, 10, 120, 25}, 8, u"");
    EXPECT_EQ(host.Harness().Pixel(110, 20 + 12), 0xC80000u);
    // The box interior is white until the mark is drawn across it.
    auto interior = [&] {
        // The 11 x 11 square starts at host row 12, which centres it in the 15-row box: 10 + (15 -
        // 11) / 2.
        int marked = 0;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 11; ++x) {
                marked += host.Harness().Pixel(10 + x, 20 + 12 + y) == 0x000000u;
            }
        }
        return marked;
    };
    // Black that is there before the check goes into this baseline, so only the growth counts as
    // the mark.
    int framed = interior();
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    host.Harness().PumpUntilIdle();
    EXPECT_GT(interior(), framed);
}

} // namespace
} // namespace platform::controls::testing
