#include "shell/WinMain.h"

#include "runtime/Exceptions.h"
#include "shell/Application.h"
#include "shell/ShellMessages.h"

#include <memory>

namespace shell {

namespace {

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

bool HandOverToRunningInstance() {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceName);
    if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        platform::instance::SendToRunningInstance(kInstanceName, WM_ACTIVATEINSTANCE,
                                                  kHandOverTimeoutMs);
        return true;
    }
    instanceMutex = mutex;
    instanceListener = platform::instance::InstanceListener::Listen(kInstanceName, kInstanceName,
                                                                    {WM_ACTIVATEINSTANCE});
    return false;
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
    if (shell::HandOverToRunningInstance()) {
        return 0;
    }
    return shell::RunInstance(instance);
}
