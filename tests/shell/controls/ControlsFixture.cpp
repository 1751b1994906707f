/*
 * Gives the control tests a real parent window that turns WM_NOTIFY messages into comparable
 * records, plus helpers that create children, switch resource modules and read the screen. The
 * window procedure finds its ParentWindow through the window's user data, so notifications reach
 * OnNotify only from the end of the constructor until the destructor clears that pointer. OnNotify
 * appends to the received list, which Take empties, and replies from the answers a test has set.
 * UseModule redirects where resources come from, and TearDown undoes that after the test.
 */
#include "tests/shell/controls/ControlsFixture.h"

#include "platform/module/ModuleRegistration.h"
#include "resources/ResourceManager.h"
#include "shell/controls/DigitDisplay.h"
#include "shell/controls/SPVTabCtrl.h"
#include "system/ApplicationSettings.h"

#include <cstdlib>
#include <filesystem>

namespace controlstesting {

namespace {

constexpr const WCHAR* kParentClass = u"ControlsTestParent";

// How many numbers follow the NMHDR in the record of each code the controls send.
int RecordLength(UINT code) {
    // OnNotify reads this many ints from just past the header, so a count larger than the real
    // record would read beyond it. A code without a case here is recorded with an empty value
    // list.
    switch (code) {
    case SPVTN_SELCHANGE:
    case SPVTN_SELCHANGING:
        return 4;
    case NM_CLICK:
    case SPVTN_INSERTED:
    case SPVTN_DELETING:
    case SPVTN_CLOSE:
    case DDN_PENDOWN:
        return 3;
    default:
        return 0;
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Notification& notification) {
    out << static_cast<int>(notification.code) << " (";
    for (int value : notification.values) {
        out << " " << value;
    }
    return out << " )";
}

ParentWindow::ParentWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kParentClass;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kParentClass, u"Controls", WS_VISIBLE, 0, 20, 176, 180, nullptr,
                              nullptr, nullptr, this);
    // Messages sent while CreateWindowExW runs arrive before this pointer is set; Procedure then
    // sees null and leaves them to DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ParentWindow::~ParentWindow() {
    // The window is not destroyed here, so its procedure may still be called; with the pointer
    // cleared, it no longer reaches the dead object.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

std::vector<Notification> ParentWindow::Take() {
    std::vector<Notification> taken;
    taken.swap(received);
    return taken;
}

LRESULT ParentWindow::OnNotify(const NMHDR& header) {
    if (header.code == NM_CUSTOMDRAW) {
        if (recordCustomDraw) {
            const auto& draw = reinterpret_cast<const NMSPVTABCUSTOMDRAW&>(header);
            received.push_back({header.code,
                                {static_cast<int>(draw.drawStage), static_cast<int>(draw.itemSpec),
                                 static_cast<int>(draw.itemState)}});
        }
    } else {
        // The fields after the header are read as consecutive ints, so a code added to
        // RecordLength must have a record laid out that way.
        const int* values = reinterpret_cast<const int*>(&header + 1);
        received.push_back(
            {header.code, std::vector<int>(values, values + RecordLength(header.code))});
    }
    // Custom-draw notifications get their answer here too, even when they are not recorded.
    auto answer = answers.find(header.code);
    return answer != answers.end() ? answer->second : 0;
}

LRESULT CALLBACK ParentWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* parent = reinterpret_cast<ParentWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (parent != nullptr && message == WM_NOTIFY) {
        return parent->OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    }
    if (parent != nullptr && message == WM_CTLCOLORSTATIC && parent->staticBrush != nullptr) {
        return reinterpret_cast<LRESULT>(parent->staticBrush);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ControlsTest::TearDown() {
    ResourceManager::ReleaseCurrent();
    platform::module::OverrideExecutablePath(u"");
}

void ControlsTest::UseModule(const char* module, const char16_t* language) {
    // copy_file throws if the target exists, so a test can lay down a given module only once.
    std::filesystem::copy_file(module, folder_ / std::filesystem::path(module).filename());
    std::string executable = (folder_ / "pacelot").string();
    // The path is widened byte by byte, which is right only for ASCII paths.
    platform::module::OverrideExecutablePath(std::u16string(executable.begin(), executable.end()));
    ApplicationSettings::CreateKey()->SetString(u"LangID", language);
    // Reload comes last, once the module, the executable path and the language are all in place.
    ResourceManager::Reload();
}

POINT ControlsTest::OnScreen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

HWND ControlsTest::CreateStatic(int id, const RECT& rect, DWORD style, const WCHAR* text) {
    platform::controls::RegisterStandardControls();
    return CreateWindowExW(0, u"STATIC", text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent_.Handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void ControlsTest::SaveShot(const std::string& name) {
    const char* folder = std::getenv("PACELOT_SHOTS");
    if (folder != nullptr) {
        // Pending paints must reach the screen before it is saved.
        harness_.PumpUntilIdle();
        EXPECT_TRUE(harness_.SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
    }
}

COLORREF ControlsTest::PixelOf(HWND window, int x, int y) {
    POINT point = OnScreen(window, x, y);
    std::uint32_t pixel = harness_.Pixel(point.x, point.y);
    // The harness keeps red in the high byte and COLORREF in the low one: 0xB5B68C becomes
    // RGB(181, 182, 140).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

} // namespace controlstesting
