// Runs the whole program in-process on the headless screen and the virtual clock: each test
// queues script steps (input, time, checks) and then runs WinMain, whose loop carries them
// out while it is idle. Every test has its own settings file and runtime folder. Whatever
// the program made of the platform (GDI objects, device contexts, windows, timers) must be
// gone when it ends, or the test fails, as for the class library's objects; it fails too
// when the program drops an exception that the test does not expect.
#pragma once

#include "platform/harness/Harness.h"
#include "platform/harness/LiveResources.h"
#include "platform/harness/Script.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/shelllib/ShellState.h"
#include "shell/MainFrame.h"
#include "shell/MainView.h"
#include "shell/controls/splits/TreeListCtrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform::shelllib {

inline void PrintTo(const ShownMessageBox& box, std::ostream* out) {
    *out << "{" << box.owner << ", " << testing::PrintToString(box.caption) << ", "
         << testing::PrintToString(box.text) << "}";
}

} // namespace platform::shelllib

class ProgramFixture : public testing::Test {
public:
    static std::string BuildApplicationFolder();

    static CMainFrame& Frame();
    static std::vector<std::u16string> Tabs();
    static int TabStripHeight();
    // The active page's window rectangle in the frame's client coordinates.
    static RECT ActivePageRect();
    static std::vector<shell::TreeListRowState> Rows(int page);
    static std::u16string CounterText(int page);
    // The page's digit display as it shows: "013000", a '*' after the cursor's digit.
    static std::u16string DigitsText(int page);
    // Whether a menu's command is enabled, and whether it is checked.
    static bool MenuEnabled(HMENU menu, UINT command);
    static bool MenuChecked(HMENU menu, UINT command);
    // The caption of a command in one of the frame's popups.
    static std::u16string MenuCaption(HMENU menu, UINT command);

protected:
    ProgramFixture();
    ~ProgramFixture() override;
    void TearDown() override;

    // Says that the program drops an exception whose trace contains text; the test fails
    // when none does.
    void ExpectDroppedException(const std::string& text);

    // Runs the program until the script ends; the exit code.
    int Run();
    // Points the program at another application folder.
    void UseApplicationFolder(const std::string& folder);
    // Queues a command to the frame, as a menu would send it.
    platform::harness::Script& Command(UINT command);
    // Adds a page through the parameters dialog, accepting it.
    platform::harness::Script& AddAcceptedPage();

    platform::instance::IsolatedRuntimeFolder runtime;
    platform::harness::Harness harness;
    platform::harness::Script script{harness.Screen(), harness.Clock()};

private:
    std::vector<std::string> expectedDrops_;
    platform::harness::LiveResources before_ = platform::harness::CountLiveResources();
};
