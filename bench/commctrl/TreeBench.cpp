// Filling a splits tree: 10,000 items inserted (series of 20 splits, as a timer page adds
// them), the visible part repainted after each 1,000; and one repaint and one scroll step
// of a tree that holds them all.
#include "platform/commctrl/CommCtrl.h"
#include "platform/display/HeadlessScreen.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 10000;
// The series row itself counts among the 20, so 10,000 items make 500 series with 19 splits each.
constexpr int kSplitsPerSeries = 20;

// Owns the headless screen and the tree window on it. The screen is installed before the window is
// created, and the destructor destroys the window while the screen is still installed; keep that
// nesting.
class Screen {
public:
    Screen() {
        platform::display::Install(&screen_);
        INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&init);
        tree_ = CreateWindowExW(0, WC_TREEVIEWW, u"",
                                WS_POPUP | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, 0, 52, 176,
                                110, nullptr, nullptr, nullptr, nullptr);
    }
    ~Screen() {
        DestroyWindow(tree_);
        platform::display::Install(nullptr);
    }
    HWND Tree() const { return tree_; }

    // Paints at once through UpdateWindow, then handles what is left in the thread's queue.
    // PeekMessageW returns without waiting when the queue is empty, which ends the loop.
    void Repaint() {
        UpdateWindow(tree_);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
        }
    }

private:
    platform::display::HeadlessScreen screen_;
    HWND tree_ = nullptr;
};

HTREEITEM Insert(HWND tree, HTREEITEM parent, WCHAR* text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_ROOT;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = text;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Inserts the items as series with their splits, each series expanded and its last split
// made visible, as the timer page does.
void Fill(Screen& screen, bool repaintEachThousand) {
    WCHAR series[] = u"+T";
    WCHAR split[] = u"S";
    HTREEITEM current = nullptr;
    for (int i = 0; i < kItems; ++i) {
        HWND tree = screen.Tree();
        if (i % kSplitsPerSeries == 0) {
            current = Insert(tree, TVI_ROOT, series);
            continue;
        }
        HTREEITEM item = Insert(tree, current, split);
        // The expansion follows the insertion because a series without children has nothing to
        // expand.
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(current));
        SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        // The series branch above skips this test without losing a repaint: the thousands are
        // completed at i = 999, 1999 and so on, and these leave remainder 19, never 0.
        if (repaintEachThousand && (i + 1) % 1000 == 0) {
            screen.Repaint();
        }
    }
}

void BM_InsertTenThousandRepaintingEachThousand(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen;
        Fill(screen, true);
        screen.Repaint();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_InsertTenThousandRepaintingEachThousand)->Unit(benchmark::kMillisecond);

void BM_RepaintFullTree(benchmark::State& state) {
    Screen screen;
    Fill(screen, false);
    screen.Repaint();
    for (auto _ : state) {
        // Without a fresh invalid area UpdateWindow would have nothing to paint, and the loop
        // would time an idle call.
        InvalidateRect(screen.Tree(), nullptr, FALSE);
        screen.Repaint();
    }
}
BENCHMARK(BM_RepaintFullTree)->Unit(benchmark::kMicrosecond);

void BM_ScrollFullTreeByOneRow(benchmark::State& state) {
    Screen screen;
    Fill(screen, false);
    screen.Repaint();
    // Fill leaves the last split visible at the bottom, so the first steps go up. After reaching 0
    // the position swings between the top and just past 5000, so that no step is spent pushing
    // against an end.
    int direction = SB_LINEUP;
    for (auto _ : state) {
        if (GetScrollPos(screen.Tree(), SB_VERT) == 0) {
            direction = SB_LINEDOWN;
        } else if (direction == SB_LINEDOWN && GetScrollPos(screen.Tree(), SB_VERT) > 5000) {
            direction = SB_LINEUP;
        }
        SendMessageW(screen.Tree(), WM_VSCROLL, static_cast<WPARAM>(direction), 0);
        screen.Repaint();
    }
}
BENCHMARK(BM_ScrollFullTreeByOneRow)->Unit(benchmark::kMicrosecond);

} // namespace
