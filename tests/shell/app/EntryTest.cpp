// How the program ends when something fails: the frame window that cannot be made, an
// exception while the frame is built, and an exception that escapes a control's procedure.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "runtime/Throw.h"
#include "shell/Application.h"
#include "shell/ShellMessages.h"
#include "shell/window/WindowHost.h"

#include <ostream>
#include <stdexcept>

namespace {

using platform::shelllib::ShownMessageBox;
using platform::shelllib::TakeShownMessageBoxes;
using Boxes = std::vector<ShownMessageBox>;

class EntryTest : public ProgramFixture {};

// Window procedures that keep a window of the frame's class from being made.
LRESULT CALLBACK RefusesNcCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A FALSE from WM_NCCREATE makes window creation return null before WM_CREATE is ever sent;
    // all other messages take the default path.
    return message == WM_NCCREATE ? FALSE : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FailsCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This window gets past WM_NCCREATE, so it already exists when WM_CREATE answers -1; the
    // system then destroys it and creation returns null. Together the two procedures cover both
    // points at which creation can be refused.
    return message == WM_CREATE ? -1 : DefWindowProcW(window, message, wParam, lParam);
}

struct RefusedCase {
    const char* what;
    WNDPROC procedure;
};

class FrameWindowRefusedTest : public ProgramFixture,
                               public testing::WithParamInterface<RefusedCase> {};

// The frame's class name is taken by a class whose windows cannot be made.
TEST_P(FrameWindowRefusedTest, EndsWithOneAndNoMessage) {
    WNDCLASSW taken{};
    taken.lpfnWndProc = GetParam().procedure;
    // The class has to be registered before Run, since the frame is created inside it; the ASSERT
    // stops the test if the name could not be taken, because the rest would then prove nothing.
    taken.lpszClassName = shell::kInstanceName;
    ASSERT_NE(RegisterClassW(&taken), 0);
    // The step is queued like any other but must stay unrun, which shows that the program ended
    // before it worked through its messages.
    bool looped = false;
    script.Call([&] { looped = true; });
    EXPECT_EQ(Run(), 1);
    EXPECT_FALSE(looped);
    EXPECT_EQ(FindWindowW(shell::kInstanceName, nullptr), nullptr);
    EXPECT_EQ(TakeShownMessageBoxes(), Boxes{});
}

INSTANTIATE_TEST_SUITE_P(Procedures, FrameWindowRefusedTest,
                         testing::Values(RefusedCase{"NcCreate", RefusesNcCreate},
                                         RefusedCase{"Create", FailsCreate}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EntryTest, ALibraryExceptionWhileTheFrameIsBuiltIsShownAndEndsWithZero) {
    // The hook is set before Run and throws from inside the start, with no frame left to show the
    // error in; the text passed here must turn up in the message box.
    CApplication::Instance().SetFrameCreatedHook([] { ThrowException(u"The frame cannot start"); });
    // Both flags start at the value that fails the test, so a step that never ran cannot pass for
    // a good result.
    bool boxOpen = false;
    bool frameWindow = true;
    // This step runs while the message box is still open, so it can look at the box on the screen;
    // the results are checked after Run.
    script.Call([&] {
        std::vector<platform::harness::WindowNode> tree = harness.Tree();
        const auto* box = platform::harness::FindNode(tree, u"MessageBox");
        boxOpen = box != nullptr && box->visible;
        frameWindow = FindWindowW(shell::kInstanceName, nullptr) != nullptr;
    });
    // Return dismisses the box, which lets the start finish and Run come back with 0.
    script.Press(VK_RETURN);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(boxOpen);
    EXPECT_FALSE(frameWindow);
    EXPECT_EQ(platform::harness::FindNode(harness.Tree(), u"MessageBox"), nullptr);
    EXPECT_EQ(TakeShownMessageBoxes(),
              (Boxes{{nullptr, u"Pacelot",
                      u"Unhandled exception catched in WinMain:\nThe frame cannot start"}}));
}

TEST_F(EntryTest, AnotherExceptionWhileTheFrameIsBuiltEndsSilentlyWithZero) {
    // A standard exception is not of the library's kind: no box opens, so no key is queued to
    // close one, yet the exit code is 0 as well, unlike the 1 of a refused frame window.
    CApplication::Instance().SetFrameCreatedHook([] { throw std::runtime_error("no frame"); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(TakeShownMessageBoxes(), Boxes{});
}

enum class Failure { Library, Other };

// Being noreturn, this lets OnMessage end without a return value after the call.
[[noreturn]] void Fail(Failure failure) {
    if (failure == Failure::Library) {
        ThrowInvalidOperationException(u"The control failed");
    }
    throw std::logic_error("the control failed");
}

// A custom control of the frame that fails on one message; on WM_PAINT it fails halfway
// through painting.
class FailingControl : public shell::WindowHost {
public:
    FailingControl(UINT failOn, Failure failure) : failOn_(failOn), failure_(failure) {}

protected:
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
        // In each case the control may also receive the other case's message, WM_APP or WM_PAINT,
        // so whatever it is not set to fail on is passed over as unhandled.
        if (message != failOn_) {
            return false;
        }
        if (message == WM_PAINT) {
            // The exception leaves before any EndPaint, so the program has to shut down while a
            // paint of this window is still open.
            PAINTSTRUCT paint;
            BeginPaint(Window(), &paint);
        }
        Fail(failure_);
    }

private:
    UINT failOn_;
    Failure failure_;
};

struct EscapeCase {
    const char* what;
    UINT failOn;
    Failure failure;
};

class ControlExceptionTest : public ProgramFixture,
                             public testing::WithParamInterface<EscapeCase> {};

TEST_P(ControlExceptionTest, EndsTheLoopWithZeroAndNoMessage) {
    // Declared outside the script, the control outlives Run, so its window handle can still be
    // asked for afterwards.
    FailingControl control(GetParam().failOn, GetParam().failure);
    bool ranOn = false;
    script.Call([&] {
        ASSERT_NE(
            control.CreateHostWindow(Frame().Window(), RECT{0, 0, 176, 40}, WS_CHILD | WS_VISIBLE),
            nullptr);
        // In front of the page, so that it has something to paint.
        SetWindowPos(control.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // Posted rather than sent, so the exception comes out of the message loop's dispatch and
        // not out of this step. In the painting case WM_APP passes through unhandled and WM_PAINT
        // is what fails.
        PostMessageW(control.Window(), WM_APP, 0, 0);
    });
    script.Call([&] { ranOn = true; });
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(FindWindowW(shell::kInstanceName, nullptr), nullptr);
    // The object is still alive here, so a null handle means it has learned that its window was
    // destroyed along with the frame.
    EXPECT_EQ(control.Window(), nullptr);
    EXPECT_EQ(TakeShownMessageBoxes(), Boxes{});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ControlExceptionTest,
    testing::Values(EscapeCase{"LibraryFromAPostedMessage", WM_APP, Failure::Library},
                    EscapeCase{"OtherFromAPostedMessage", WM_APP, Failure::Other},
                    EscapeCase{"LibraryWhilePainting", WM_PAINT, Failure::Library}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
