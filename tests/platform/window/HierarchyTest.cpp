// The window tree: z-order, relations, lookups and coordinates.

#include "TestWindow.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::window::testing {
namespace {

// Checks how windows are linked, found and placed: sibling order and hit testing, lookups,
// coordinate mapping, moving and hiding. Each test starts from the same small tree, built by the
// fixture's members in declaration order, since a child needs its parent's handle and the windows
// need the TestWindows object. The top window's client area starts at screen (0, 20), so on the
// screen first covers (0, 20) to (50, 70), second (20, 40) to (80, 100) and grandchild (25, 45) to
// (35, 55).
class Hierarchy : public ::testing::Test {
protected:
    TestWindows windows;
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    HWND first = windows.Child(top, 10, RECT{0, 0, 50, 50});
    HWND second = windows.Child(top, 20, RECT{20, 20, 80, 80});
    HWND grandchild = windows.Child(second, 30, RECT{5, 5, 15, 15});
};

TEST_F(Hierarchy, ChildrenKeepCreationOrderWhichIsTheOrderOfGetWindow) {
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetWindow(second, GW_HWNDFIRST), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDLAST), second);
    // The first child is also in front: where the two overlap, the pen finds it.
    EXPECT_EQ(WindowFromPoint(POINT{30, 60}), first);
    // The point tested is (30, 40) in the top window, inside both children but below the
    // grandchild, so sending first to the bottom makes second the answer. The two flags keep the
    // zeros from being taken as a new place and size.
    SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(top, GW_CHILD), second);
    EXPECT_EQ(WindowFromPoint(POINT{30, 60}), second);
    SetWindowPos(first, second, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);
}

TEST_F(Hierarchy, RelationsAndLookups) {
    EXPECT_EQ(GetParent(grandchild), second);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_TRUE(IsChild(top, grandchild));
    EXPECT_FALSE(IsChild(first, grandchild));
    EXPECT_EQ(GetDlgItem(top, 20), second);
    EXPECT_EQ(GetDlgItem(top, 30), nullptr); // not a direct child
    EXPECT_EQ(FindWindowW(TestWindows::kClassName, u"Top"), top);
    // Class names match without regard to case, and a null title accepts whatever title the window
    // has.
    EXPECT_EQ(FindWindowW(u"testwindow", nullptr), top);
    EXPECT_EQ(FindWindowW(nullptr, u"Child"), nullptr); // only top-level windows
    EXPECT_EQ(GetWindow(top, 99), nullptr);
}

TEST_F(Hierarchy, EnumChildWindowsVisitsAllDescendantsAndMayStopOrDestroy) {
    // Static because only a lambda without captures converts to the callback pointer, and such a
    // lambda can still reach a static.
    static std::vector<HWND> visited;
    visited.clear();
    EnumChildWindows(
        top,
        [](HWND w, LPARAM) -> BOOL {
            visited.push_back(w);
            return TRUE;
        },
        0);
    EXPECT_EQ(visited, (std::vector<HWND>{first, second, grandchild}));

    visited.clear();
    EnumChildWindows(
        top,
        [](HWND w, LPARAM) -> BOOL {
            visited.push_back(w);
            // The next sibling of first is second, so the walk loses two windows it has yet to
            // reach and must not call back with their dead handles.
            DestroyWindow(GetWindow(w, GW_HWNDNEXT));
            return TRUE;
        },
        0);
    // Destroying `second` from the first call also removed its child from the walk.
    EXPECT_EQ(visited, (std::vector<HWND>{first}));
}

TEST_F(Hierarchy, CoordinatesMapThroughEveryAncestor) {
    POINT point{1, 2};
    ClientToScreen(grandchild, &point);
    EXPECT_EQ(point.x, 0 + 20 + 5 + 1);
    EXPECT_EQ(point.y, 20 + 20 + 5 + 2);
    // first starts at screen (0, 20), so only y changes: 47 - 20 = 27.
    ScreenToClient(first, &point);
    EXPECT_EQ(point.x, 26);
    EXPECT_EQ(point.y, 27);
    POINT points[2] = {{0, 0}, {10, 10}};
    // Siblings map through their common parent: second's (10, 10) is (30, 30) in top, where first
    // sits at (0, 0).
    MapWindowPoints(second, first, points, 2);
    EXPECT_EQ(points[1].x, 30);
    RECT rect;
    GetWindowRect(grandchild, &rect);
    EXPECT_EQ(rect.left, 25);
    EXPECT_EQ(rect.bottom, 55);
    GetClientRect(grandchild, &rect);
    EXPECT_EQ(rect.right, 10);
    EXPECT_EQ(rect.left, 0);
}

// Coordinates from outside, however far, come back within +-2^30 instead of overflowing.
TEST_F(Hierarchy, FarCoordinatesStayWithinTheGeometrysLimit) {
    constexpr LONG kLimit = 1 << 30;
    constexpr LONG kMin = std::numeric_limits<LONG>::min();
    constexpr LONG kMax = std::numeric_limits<LONG>::max();
    POINT points[2] = {{kMin, kMin}, {kMax, kMax}};
    // Even a small window offset would overflow at the ends of LONG, which is undefined for signed
    // numbers, so results are clamped and not wrapped.
    MapWindowPoints(nullptr, grandchild, points, 2);
    EXPECT_EQ(points[0].x, -kLimit);
    EXPECT_EQ(points[0].y, -kLimit);
    EXPECT_EQ(points[1].x, kLimit);
    EXPECT_EQ(points[1].y, kLimit);
    POINT far{kMax, kMin};
    ClientToScreen(grandchild, &far);
    EXPECT_EQ(far.x, kLimit);
    EXPECT_EQ(far.y, -kLimit);

    struct Placement {
        int x, y, width, height;
        RECT expected; // on the screen; the parent's client area starts at (0, 20)
    };
    // In the first case the left edge is held at -2^30 and the width added to that: -2^30 + 2^31 -
    // 1 = 2^30 - 1. Vertically the parent's 20 is added as well, which would take the bottom to
    // 2^30 + 19, so it stops at the limit. In the second case all edges meet at the limit. In the
    // third the negative height counts as zero, leaving top and bottom at 20.
    for (Placement placement :
         {Placement{kMin, kMin, kMax, kMax, {-kLimit, -kLimit + 20, kLimit - 1, kLimit}},
          Placement{kMax, kMax, kMax, kMax, {kLimit, kLimit, kLimit, kLimit}},
          Placement{kMax - 5, 0, 10, kMin, {kLimit, 20, kLimit, 20}}}) {
        MoveWindow(second, placement.x, placement.y, placement.width, placement.height, TRUE);
        RECT rect{};
        GetWindowRect(second, &rect);
        EXPECT_EQ(rect.left, placement.expected.left);
        EXPECT_EQ(rect.top, placement.expected.top);
        EXPECT_EQ(rect.right, placement.expected.right);
        EXPECT_EQ(rect.bottom, placement.expected.bottom);
        // The grandchild, far out with its parent, maps without overflow too.
        POINT corner{kMax, kMax};
        ClientToScreen(grandchild, &corner);
        EXPECT_LE(corner.x, kLimit);
        EXPECT_LE(corner.y, kLimit);
    }
}

TEST_F(Hierarchy, ChildWindowFromPointFindsTheImmediateChild) {
    // Points are in top's client coordinates. One in both children goes to the child in front, one
    // over no child gives top itself, and one outside the client area gives null.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{30, 30}), first);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{70, 70}), second); // not its grandchild
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{150, 150}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{-1, 5}), nullptr);
}

TEST_F(Hierarchy, TheMessageTimeAndPositionAreThoseOfTheLastMessageRead) {
    windows.Harness().Clock().Advance(1234);
    windows.Harness().Tap(30, 50);
    EXPECT_EQ(GetMessageTime(), 1234);
    // The position is in screen coordinates: the tap lands in first at client (30, 30) but reads
    // back as (30, 50).
    EXPECT_EQ(GET_X_LPARAM(GetMessagePos()), 30);
    EXPECT_EQ(GET_Y_LPARAM(GetMessagePos()), 50);
}

TEST_F(Hierarchy, MovingSendsMoveAndSizeOnlyForWhatChanged) {
    windows.ClearLog();
    // This call changes only the place, the next only the size, as (5, 5) is already in force, and
    // the last nothing at all, so one message of each kind remains.
    SetWindowPos(first, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    MoveWindow(first, 5, 5, 60, 40, TRUE);
    MoveWindow(first, 5, 5, 60, 40, TRUE);
    EXPECT_EQ(windows.Messages(first, {WM_MOVE, WM_SIZE}), (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    EXPECT_EQ(windows.Log({WM_SIZE}).back().lParam, MAKELPARAM(60, 40));
}

TEST_F(Hierarchy, VisibilityFollowsTheAncestors) {
    windows.ClearLog();
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(grandchild));
    // Hiding an ancestor leaves the window's own WS_VISIBLE set, so showing the top window again
    // brings the subtree back without touching it.
    EXPECT_TRUE(GetWindowLongW(grandchild, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(grandchild));
    auto shows = windows.Log({WM_SHOWWINDOW});
    // One message for hiding and one for showing: the descendants are not told.
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(shows[1].wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(Hierarchy, SetParentMovesAWindowUnderAnother) {
    EXPECT_EQ(SetParent(grandchild, first), second);
    EXPECT_EQ(GetParent(grandchild), first);
    EXPECT_EQ(GetWindow(second, GW_CHILD), nullptr);
    EXPECT_EQ(SetParent(top, grandchild), nullptr); // never under its own descendant
}

TEST_F(Hierarchy, TheHarnessTreeShowsClassesIdsTextsAndFocus) {
    SetFocus(second);
    auto tree = windows.Harness().Tree();
    const harness::WindowNode* node = harness::FindNode(tree, TestWindows::kClassName);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->handle, top);
    ASSERT_EQ(node->children.size(), 2u);
    EXPECT_EQ(node->children[1].id, 20);
    EXPECT_TRUE(node->children[1].focused);
    // Rectangles are in screen coordinates, and each level indents by two spaces.
    EXPECT_EQ(harness::Describe(tree), "StatusBar #0 \"\" (0,0,176,20)\n"
                                       "TestWindow #0 \"Top\" (0,20,176,200)\n"
                                       "  TestWindow #10 \"Child\" (0,20,50,70)\n"
                                       "  TestWindow #20 \"Child\" (20,40,80,100) focus\n"
                                       "    TestWindow #30 \"Child\" (25,45,35,55)\n");
}

TEST_F(Hierarchy, ScreenFiguresAreTheHandheldsOwn) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.left, 0);
    // The work area leaves out 20 rows at each end of the 220-row screen.
    EXPECT_EQ(work.top, 20);
    EXPECT_EQ(work.right, 176);
    EXPECT_EQ(work.bottom, 200);
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETWORKAREA, 0, nullptr, 0));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 176);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 220);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), nullptr);
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    unsigned before = windows.Harness().Beeps();
    MessageBeep(0);
    EXPECT_EQ(windows.Harness().Beeps(), before + 1);
}

} // namespace
} // namespace platform::window::testing
