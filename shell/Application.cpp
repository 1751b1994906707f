#include "shell/Application.h"

#include "res/resource.h"
#include "resources/ProcessResourceModule.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "shell/MainFrame.h"
#include "shell/MessagePump.h"
#include "shell/SettingsWarnings.h"

CApplication& CApplication::Instance() {
    static CApplication application;
    return application;
}

void CApplication::Init(HINSTANCE instance) {
    instance_ = instance;
    ProcessResourceModule::Set(instance);
    mainThreadId_ = GetCurrentThreadId();
    pumps_.clear();
}

void CApplication::Term() {
    pumps_.clear();
    frameCreatedHook_ = nullptr;
    ResourceManager::ReleaseCurrent();
    instance_ = nullptr;
    mainThreadId_ = 0;
}

HINSTANCE CApplication::ResourceInstance() const {
    return ProcessResourceModule::Get();
}

CMessagePump* CApplication::FindMessagePump(DWORD threadId) const {
    auto found = pumps_.find(threadId);
    return found != pumps_.end() ? found->second : nullptr;
}

void CApplication::AddMessagePump(DWORD threadId, CMessagePump* pump) {
    pumps_[threadId] = pump;
}

void CApplication::RemoveMessagePump(DWORD threadId) {
    pumps_.erase(threadId);
}

namespace {

// Keeps the pump in the registry for as long as it runs, however the loop ends.
class RegisteredPump {
public:
    explicit RegisteredPump(CMessagePump& pump) : thread_(GetCurrentThreadId()) {
        CApplication::Instance().AddMessagePump(thread_, &pump);
    }
    ~RegisteredPump() { CApplication::Instance().RemoveMessagePump(thread_); }
    RegisteredPump(const RegisteredPump&) = delete;
    RegisteredPump& operator=(const RegisteredPump&) = delete;

private:
    DWORD thread_;
};

} // namespace

int CApplication::RunMainWindow(LPCWSTR, int) {
    CSettingsWarnings warnings;
    ResourceManager::Reload();
    CMessagePump pump;
    RegisteredPump registered(pump);
    InterfacePtr<CMainFrame> frame = CMainFrame::Create();
    if (frameCreatedHook_) {
        frameCreatedHook_();
    }
    String caption = ResourceManager::GetString(IDS_PRODUCT_NAME);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    if (frame->CreateFrameWindow(workArea, caption) == nullptr) {
        return 1;
    }
    // Told over the frame, and only while it is there.
    pump.SetIdleAction([&] {
        if (HWND window = frame->Window()) {
            frame->WriteHeldChanges();
            RunDroppingExceptions("CSettingsWarnings::ShowNew", [&] { warnings.ShowNew(window); });
        }
    });
    int exitCode = 0;
    // Any exception that escapes a window procedure outside the frame's own handlers ends
    // the loop without a message, whatever its kind: the frame window must go first.
    try {
        exitCode = static_cast<int>(pump.Run());
    } catch (...) {
    }
    // After such an exception the window is still there; it must not outlive its object.
    frame->DestroyFrameWindow();
    return exitCode;
}
