// A program's own GetMessageW loop driven by a script, and the screen saved as a picture.

#include "platform/harness/Script.h"
#include "platform/harness/Harness.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace platform::harness {
namespace {

// A small program: counts timer ticks and the digits typed, quits on Escape.
struct Program {
    // Shared by every window of this class and kept between tests, so a test that compares it has
    // to clear it first. Each entry pairs a message with the tick count at which it was handled.
    static inline std::vector<std::pair<UINT, ULONGLONG>> events;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CREATE:
            SetTimer(window, 3, 1000, nullptr);
            return 0;
        case WM_TIMER:
        case WM_CHAR:
            events.emplace_back(message, GetTickCount64());
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY:
            // The exit code 7 is distinctive: Run returns it only when the window was destroyed,
            // which separates the program's own exit from a loop ended from outside.
            PostQuitMessage(7);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    // The application's loop: blocks in GetMessageW until the script gives it something.
    static int Run() {
        WNDCLASSW description{};
        description.lpfnWndProc = Procedure;
        description.lpszClassName = u"Program";
        RegisterClassW(&description);
        CreateWindowExW(0, u"Program", u"Program", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        MSG msg;
        // GetMessageW returns zero for WM_QUIT, so that message is never dispatched and its exit
        // code is still in msg afterwards. TranslateMessage turns the key press of a digit into
        // the WM_CHAR that Procedure records.
        while (GetMessageW(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return static_cast<int>(msg.wParam);
    }
};

TEST(Script, DrivesAProgramsOwnLoopWithInputAndTime) {
    // The harness comes first because the script works on its screen and clock, and so it is also
    // destroyed last.
    Harness harness;
    Program::events.clear();
    Script script(harness.Screen(), harness.Clock());
    bool checked = false;
    // This only lines the steps up; they play while Run waits in GetMessageW. With a timer every
    // 1000 ms, the first 2500 ms give ticks at 1000 and 2000, the digit lands at 2500, and 500 ms
    // more bring the tick at 3000 before Escape.
    script.Advance(2500)
        .Press('5')
        .Call([&] {
            checked = true;
            EXPECT_EQ(GetTickCount64(), 2500u);
            EXPECT_NE(FindWindowW(u"Program", nullptr), nullptr);
        })
        .Advance(500)
        .Press(VK_ESCAPE);
    EXPECT_EQ(Program::Run(), 7);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Program::events,
              (std::vector<std::pair<UINT, ULONGLONG>>{
                  {WM_TIMER, 1000}, {WM_TIMER, 2000}, {WM_CHAR, 2500}, {WM_TIMER, 3000}}));
}

TEST(Script, AnExhaustedScriptEndsTheLoop) {
    Harness harness;
    Script script(harness.Screen(), harness.Clock());
    script.Advance(1000);
    // Zero instead of 7 shows that the quit came from the script running out and not from the
    // window being destroyed.
    EXPECT_EQ(Program::Run(), 0);
    EXPECT_EQ(GetTickCount64(), 1000u);
}

TEST(Harness, SavesTheScreenAsAPngAndReportsAnUnwritablePath) {
    Harness harness;
    std::string path = ::testing::TempDir() + "/screen.png";
    ASSERT_TRUE(harness.SavePng(path));
    std::ifstream file(path, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of length, 4 of type, then width at
    // 16 and height at 20. Both sizes fit in their low two bytes.
    std::vector<unsigned char> header(24);
    file.read(reinterpret_cast<char*>(header.data()), 24);
    EXPECT_EQ(header[0], 0x89);
    EXPECT_EQ(header[1], 'P');
    // The image header: width then height, big-endian.
    EXPECT_EQ((header[18] << 8) | header[19], 176);
    EXPECT_EQ((header[22] << 8) | header[23], 220);
    std::remove(path.c_str());
    EXPECT_FALSE(harness.SavePng("/nonexistent-folder/screen.png"));
}

TEST(Harness, APumpThatNeverEmptiesIsReportedNotHung) {
    Harness harness;
    WNDCLASSW description{};
    // A window that never validates keeps asking for paint.
    description.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // Returning zero for WM_PAINT without BeginPaint leaves the update region in place, so the
        // next look at the queue yields another WM_PAINT. The pump has to give up by itself and
        // throw.
        return m == WM_PAINT ? 0 : DefWindowProcW(w, m, wp, lp);
    };
    description.lpszClassName = u"NeverValid";
    RegisterClassW(&description);
    CreateWindowExW(0, u"NeverValid", nullptr, WS_VISIBLE, 0, 20, 10, 10, nullptr, nullptr, nullptr,
                    nullptr);
    EXPECT_THROW(harness.PumpUntilIdle(), std::runtime_error);
}

} // namespace
} // namespace platform::harness
