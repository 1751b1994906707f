// What the tests of the custom controls share: a headless harness, a settings file of the
// test's own, and a parent window that records the notifications of its children and
// answers them as a test asks.
#pragma once

#include "platform/Windows.h"
#include "platform/harness/Harness.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// Rectangles compared and printed in test expectations.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << "(" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << ")";
}

namespace controlstesting {

// One WM_NOTIFY as the parent saw it: the code and the numbers of its record.
struct Notification {
    UINT code;
    std::vector<int> values;
    bool operator==(const Notification&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Notification& notification);

// The parent: a top-level window over the work area.
class ParentWindow {
public:
    ParentWindow();
    ~ParentWindow();
    HWND Handle() const { return window_; }

    // Notifications received, custom-draw ones only when asked for.
    std::vector<Notification> received;
    bool recordCustomDraw = false;
    // The answer to each notification code; 0 when none is given.
    std::map<UINT, LRESULT> answers;
    // The brush returned for WM_CTLCOLORSTATIC; null passes it on.
    HBRUSH staticBrush = nullptr;

    // Takes and forgets what was received.
    std::vector<Notification> Take();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(const NMHDR& header);

    HWND window_ = nullptr;
};

class ControlsTest : public ::testing::Test {
protected:
    // Puts back the executable's own resources after a test that chose a language module.
    void TearDown() override;
    // Lays the Dutch test module (its own unit texts, a broken digit background) beside a
    // stand-in executable and makes it the current language; the Flemish one has broken
    // highlighted digits.
    void UseDutchModule() { UseModule(PACELOT_DUTCH_MODULE, u"0413"); }
    void UseFlemishModule() { UseModule(PACELOT_FLEMISH_MODULE, u"0813"); }
    void UseModule(const char* module, const char16_t* language);
    // The screen point of a point in a child's client area.
    static POINT OnScreen(HWND window, int x, int y);
    // A STATIC child of the parent.
    HWND CreateStatic(int id, const RECT& rect, DWORD style = 0, const WCHAR* text = u"");
    // Saves the screen as <name>.png in $PACELOT_SHOTS when that folder is given.
    void SaveShot(const std::string& name);
    // The screen pixel of a child's client point.
    COLORREF PixelOf(HWND window, int x, int y);

    platform::testing::TempFolder folder_;
    ScopedEnvironment environment_{{"PACELOT_REGISTRY", (folder_ / "registry.reg").c_str()}};
    platform::harness::Harness harness_;
    ParentWindow parent_;
};

} // namespace controlstesting
