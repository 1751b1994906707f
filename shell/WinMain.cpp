#include "shell/WinMain.h"

#include "runtime/Exceptions.h"
#include "shell/Application.h"
#include "shell/ShellMessages.h"

#include <chrono>
#include <memory>
#include <thread>

namespace shell {

namespace {

using Clock = std::chrono::steady_clock;

// Between two attempts of a start that found the instance mutex held and nobody answering.
constexpr auto kHandOverRetry = std::chrono::milliseconds(20);
// What a start ends with when the running instance never answers.
constexpr int kNoAnswerExitCode = 1;

// Both live as long as the process runs as the instance.
HANDLE instanceMutex = nullptr;
std::unique_ptr<platform::instance::InstanceListener> instanceListener;

void InitCommonControls() {
    INITCOMMONCONTROLSEX init{8, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_DATE_CLASSES |
                                     ICC_COOL_CLASSES};
    InitCommonControlsEx(&init);
}

void ShowUnhandled(IException* exception) {
    String text = String(u"Unhandled exception catched in WinMain:\n") + exception->GetMessage();
    MessageBoxW(nullptr, text.GetBuffer(), u"Pacelot", MB_OK);
}

} // namespace

// A start that finds the mutex held while no instance answers has met one that is still
// setting up its listener or is ending: it asks again until one answers or the mutex is
// free, rather than ending with nothing shown.
std::optional<int> HandOverToRunningInstance(DWORD timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceName);
        if (mutex == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) {
            instanceMutex = mutex;
            instanceListener = platform::instance::InstanceListener::Listen(
                kInstanceName, kInstanceName, {WM_ACTIVATEINSTANCE});
            return std::nullopt;
        }
        CloseHandle(mutex);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            OutputDebugStringW(u"pacelot: another Pacelot of this user is running but does not "
                               u"answer; this start ends");
            return kNoAnswerExitCode;
        }
        if (platform::instance::SendToRunningInstance(kInstanceName, WM_ACTIVATEINSTANCE,
                                                      static_cast<DWORD>(left.count()))) {
            return 0;
        }
        std::this_thread::sleep_for(kHandOverRetry);
    }
}

void EndInstance() {
    instanceListener.reset();
    if (instanceMutex != nullptr) {
        CloseHandle(instanceMutex);
        instanceMutex = nullptr;
    }
}

bool WaitForHandOver(DWORD timeoutMs) {
    return instanceListener != nullptr && instanceListener->WaitForHandedOver(1, timeoutMs);
}

int RunInstance(HINSTANCE instance) {
    InitCommonControls();
    CApplication& application = CApplication::Instance();
    application.Init(instance);
    int exitCode = 0;
    try {
        exitCode = application.RunMainWindow(nullptr, SW_SHOWNORMAL);
    } catch (const ThrownException& thrown) {
        ShowUnhandled(thrown.Get());
    } catch (...) {
        // Anything that is not an exception of the class library ends the program silently.
    }
    application.Term();
    return exitCode;
}

} // namespace shell

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    if (std::optional<int> exitCode = shell::HandOverToRunningInstance()) {
        return *exitCode;
    }
    return shell::RunInstance(instance);
}
