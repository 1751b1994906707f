/*
 * Runs the real program inside a test and gives the tests their view of it. The constructor
 * prepares an environment of its own, the test queues steps in the script, and Run() plays them
 * through WinMain and checks that no platform resources are left. The readers, such as Rows() and
 * Tabs(), find the frame anew at each call, so they work just while the program runs, that is from
 * within script steps. TearDown() finally settles the debug traces against the exceptions the test
 * announced.
 */
#include "ProgramFixture.h"

#include "platform/module/ModuleRegistration.h"
#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "shell/ShellMessages.h"
#include "shell/WinMain.h"
#include "shell/controls/DigitDisplay.h"

#include <cstdlib>

ProgramFixture::ProgramFixture() {
    // Settings and data lie in the test's own folder, so one test does not see what another
    // stored, while several runs within one test share both.
    setenv("PACELOT_REGISTRY", (runtime.Path() + "/registry.reg").c_str(), 1);
    setenv("PACELOT_DATA", (runtime.Path() + "/sessions.db").c_str(), 1);
    // LC_ALL takes precedence over LANG, so it has to go for the next line to decide the language.
    unsetenv("LC_ALL");
    setenv("LANG", "en_US.UTF-8", 1);
    UseApplicationFolder(BuildApplicationFolder());
    platform::shelllib::TakeShownMessageBoxes();
}

ProgramFixture::~ProgramFixture() {
    platform::module::OverrideExecutablePath(u"");
}

void ProgramFixture::TearDown() {
    // Works in both directions: a line without an announced text fails, and so does an announced
    // text without a line. Several lines may meet the same text, and one line may meet several.
    std::vector<bool> met(expectedDrops_.size(), false);
    for (const std::string& line : harness.TakeDebugLines()) {
        bool expected = false;
        for (std::size_t i = 0; i < expectedDrops_.size(); ++i) {
            if (line.find(expectedDrops_[i]) != std::string::npos) {
                met[i] = expected = true;
            }
        }
        if (!expected) {
            ADD_FAILURE() << "unexpected trace: " << line;
        }
    }
    for (std::size_t i = 0; i < expectedDrops_.size(); ++i) {
        if (!met[i]) {
            ADD_FAILURE() << "no dropped exception's trace contains \"" << expectedDrops_[i]
                          << "\"";
        }
    }
}

void ProgramFixture::ExpectDroppedException(const std::string& text) {
    expectedDrops_.push_back(text);
}

std::string ProgramFixture::BuildApplicationFolder() {
    const char* folder = std::getenv("PACELOT_APP_DIR");
    return folder != nullptr ? folder : "";
}

void ProgramFixture::UseApplicationFolder(const std::string& folder) {
    // The platform is told the path of an executable, not a folder, so a file name is appended for
    // the folder to be derived from.
    platform::module::OverrideExecutablePath(platform::kernel::FromUtf8(folder + "/pacelot"));
}

int ProgramFixture::Run() {
    // Returns when the program has ended. A test may call it again after queuing new steps, which
    // then start the program afresh on the same stored data.
    int exitCode = WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    shell::EndInstance();
    // The quit the frame posts as it is destroyed, after the loop that took the script's,
    // would end the next run before its first step, as if it had none.
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    EXPECT_EQ(platform::harness::CountLiveResources(), before_)
        << "the program left platform resources alive";
    return exitCode;
}

CMainFrame& ProgramFixture::Frame() {
    // Throws when no frame window is found, so a call made too early or too late ends with a clear
    // message and not with a null reference.
    CMainFrame* frame = CMainFrame::FromWindow(FindWindowW(shell::kInstanceName, nullptr));
    if (frame == nullptr) {
        throw std::runtime_error("no frame");
    }
    return *frame;
}

std::vector<std::u16string> ProgramFixture::Tabs() {
    std::vector<std::u16string> texts;
    for (const String& text : CSPVTabCtrl::FromWindow(Frame().TabStripWindow())->TabTexts()) {
        texts.emplace_back(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
    }
    return texts;
}

int ProgramFixture::TabStripHeight() {
    RECT rect{};
    GetWindowRect(Frame().TabStripWindow(), &rect);
    return rect.bottom - rect.top;
}

RECT ProgramFixture::ActivePageRect() {
    CMainFrame& frame = Frame();
    HWND page = frame.Page(frame.ActiveIndex())->Window();
    RECT rect{};
    GetWindowRect(page, &rect);
    // Handing the rectangle over as two points turns both corners from screen into the frame's
    // client coordinates.
    MapWindowPoints(nullptr, frame.Window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<shell::TreeListRowState> ProgramFixture::Rows(int page) {
    return shell::CTreeListCtrl::FromContainer(Frame().Page(page)->SplitsWindow())->DescribeRows();
}

std::u16string ProgramFixture::CounterText(int page) {
    String text = Frame().Page(page)->Counter().ShownText();
    return std::u16string(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
}

std::u16string ProgramFixture::DigitsText(int page) {
    HWND control = GetDlgItem(Frame().Page(page)->Window(), IDC_DIGITS);
    String text = CDigitDisplay::FromWindow(control)->DigitsText();
    return std::u16string(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
}

std::u16string ProgramFixture::MenuCaption(HMENU menu, UINT command) {
    // Stays empty if the menu has no such command, so the caption then compares as an empty text.
    WCHAR text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text));
    GetMenuItemInfoW(menu, command, FALSE, &info);
    return text;
}

namespace {

UINT MenuState(HMENU menu, UINT command) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    GetMenuItemInfoW(menu, command, FALSE, &info);
    return info.fState;
}

} // namespace

bool ProgramFixture::MenuEnabled(HMENU menu, UINT command) {
    return (MenuState(menu, command) & MFS_GRAYED) == 0;
}

bool ProgramFixture::MenuChecked(HMENU menu, UINT command) {
    return (MenuState(menu, command) & MFS_CHECKED) != 0;
}

platform::harness::Script& ProgramFixture::Command(UINT command) {
    // Posted, not sent: the step returns at once even if the command opens a dialog with its own
    // message loop, and the steps queued after it can then act on that dialog.
    return script.Call([command] { PostMessageW(Frame().Window(), WM_COMMAND, command, 0); });
}

// The parameters dialog's left soft key is "Ok".
platform::harness::Script& ProgramFixture::AddAcceptedPage() {
    return script.Press(VK_F9).Press(VK_F1);
}
