// The process-wide application object: the executable's instance, the module dialogs come
// from, the main thread, and the registry of message pumps by thread.
#pragma once

#include "platform/Windows.h"

#include <functional>
#include <map>
#include <utility>

class CMessagePump;

class CApplication {
public:
    static CApplication& Instance();

    // Records the instance as the module and the resource instance, and the calling thread
    // as the main thread; starts an empty pump registry.
    void Init(HINSTANCE instance);
    void Term();

    // Creates the resource manager, the frame and its window and runs the loop; returns
    // the loop's exit code, or 1 when the frame window cannot be created. Both arguments are
    // ignored: the window is created visible and the command line means nothing.
    int RunMainWindow(LPCWSTR commandLine, int showCommand);

    // For tests, since nothing there fails on its own: the next RunMainWindow calls hook once
    // the frame object exists and before its window is made, so that what the hook throws
    // takes the path of a failure while the frame is built. Term forgets it.
    void SetFrameCreatedHook(std::function<void()> hook) { frameCreatedHook_ = std::move(hook); }

    CMessagePump* FindMessagePump(DWORD threadId) const;
    void AddMessagePump(DWORD threadId, CMessagePump* pump);
    void RemoveMessagePump(DWORD threadId);

    HINSTANCE ModuleInstance() const { return instance_; }
    // The current language module while the resource manager holds one, else the executable.
    HINSTANCE ResourceInstance() const;
    DWORD MainThreadId() const { return mainThreadId_; }

private:
    CApplication() = default;

    HINSTANCE instance_ = nullptr;
    DWORD mainThreadId_ = 0;
    std::map<DWORD, CMessagePump*> pumps_;
    std::function<void()> frameCreatedHook_;
};
