// The message box: its answers to each key, its soft keys, and its owner.
#include "ShellFixture.h"

#include "platform/shelllib/ShellState.h"

namespace shelltest {
namespace {

// Every case opens a new box over the same frame, so each also checks that the one before it
// cleaned up after itself.
TEST_F(ShellFixture, TheMessageBoxAnswersEachKey) {
    MakeBar(frame, 101);
    struct Case {
        const char* what;
        UINT type;
        // Pressed in order. A key that should do nothing comes before one that closes the box.
        std::initializer_list<UINT> keys;
        int answer;
    };
    const Case cases[] = {
        {"Enter", MB_OKCANCEL | MB_ICONQUESTION, {VK_RETURN}, IDOK},
        {"Back", MB_OKCANCEL | MB_ICONQUESTION, {VK_ESCAPE}, IDCANCEL},
        {"Backspace", MB_OKCANCEL, {VK_BACK}, IDCANCEL},
        {"left soft key", MB_OKCANCEL, {VK_F1}, IDOK},
        {"right soft key", MB_OKCANCEL, {VK_F2}, IDCANCEL},
        {"Back with OK alone", MB_OK, {VK_ESCAPE}, IDOK},
        {"the empty right key does nothing", MB_OK, {VK_F2, VK_F1}, IDOK},
        {"other keys do nothing", MB_OKCANCEL, {'1', VK_DOWN, VK_RETURN}, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys must be queued before the call, because MessageBoxW does not return until the
        // box is answered.
        auto script = NewScript();
        for (UINT key : c.keys) {
            script.Press(key);
        }
        EXPECT_EQ(MessageBoxW(frame, u"Really?", u"Pacelot", c.type), c.answer);
        // Once the box closes, the owner must be enabled, in the foreground and showing its own
        // soft keys again.
        EXPECT_TRUE(IsWindowEnabled(frame));
        EXPECT_EQ(GetForegroundWindow(), frame);
        EXPECT_EQ(platform::shelllib::VisibleSoftKeys()[0].text, u"Menu");
    }
    // The soft key presses above must have gone to the box and not reached the frame as commands.
    EXPECT_TRUE(CommandsTo(frame).empty()) << "the frame's bar was not the one shown";
}

TEST_F(ShellFixture, TheMessageBoxCoversTheWorkAreaWithItsOwnKeysAndDisablesItsOwner) {
    // Starts as true, so the check below fails if the scripted call does not run.
    bool ownerEnabled = true;
    std::array<platform::shelllib::SoftKeyState, 2> keys;
    std::vector<platform::harness::WindowNode> tree;
    auto script = NewScript();
    // The state has to be captured from inside the script: it runs while the box is open, and the
    // box is gone when MessageBoxW returns. Enter then closes it.
    script
        .Call([&] {
            ownerEnabled = IsWindowEnabled(frame) != FALSE;
            keys = platform::shelllib::VisibleSoftKeys();
            tree = harness.Tree();
        })
        .Press(VK_RETURN);
    MessageBoxW(frame, u"Do you really want to quit?", u"Pacelot", MB_OKCANCEL);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(keys[0].text, u"OK");
    EXPECT_EQ(keys[1].text, u"Cancel");
    const auto* box = platform::harness::FindNode(tree, u"MessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, u"Pacelot");
    EXPECT_EQ(box->rect.top, 20);
    EXPECT_EQ(box->rect.bottom, 200);
    EXPECT_EQ(box->rect.right, 176);
}

TEST_F(ShellFixture, TheMessageBoxWithoutOwnerOrWithBadArguments) {
    // Empties the record of boxes shown by earlier tests, so that the comparison at the end sees
    // just this test's boxes.
    platform::shelllib::TakeShownMessageBoxes();
    auto script = NewScript();
    // One key press is enough, as the two later calls fail before a box opens.
    script.Press(VK_RETURN);
    EXPECT_EQ(MessageBoxW(nullptr, u"Unhandled", u"Pacelot", MB_OK), IDOK);
    // A type that the box does not support gives 0, which is none of the button answers, and sets
    // the last error.
    EXPECT_EQ(MessageBoxW(frame, u"Yes or no?", u"Pacelot", 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // An owner that is given but is not a window is an error, while a null owner is allowed.
    EXPECT_EQ(MessageBoxW(reinterpret_cast<HWND>(0x12345), u"Lost", u"Pacelot", MB_OK), 0);
    EXPECT_TRUE(IsWindowEnabled(frame));
    // Only the box that opened is recorded.
    EXPECT_EQ(
        platform::shelllib::TakeShownMessageBoxes(),
        (std::vector<platform::shelllib::ShownMessageBox>{{nullptr, u"Pacelot", u"Unhandled"}}));
}

// The box runs its own message loop, which meets the quit first. It has to close with the Back
// answer and leave the quit for the program's loop, or the program would go on running.
TEST_F(ShellFixture, AQuitWhileTheBoxIsOpenGivesTheBackAnswerAndEndsTheProgramsLoop) {
    auto script = NewScript();
    script.Quit(3);
    EXPECT_EQ(MessageBoxW(frame, u"Quit?", u"Pacelot", MB_OKCANCEL), IDCANCEL);
    MSG msg;
    // GetMessageW returns FALSE just for WM_QUIT, whose wParam carries the exit code, here the 3
    // from the script.
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(IsWindowEnabled(frame));
}

} // namespace
} // namespace shelltest
