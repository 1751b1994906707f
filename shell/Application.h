// The process-wide application object: the executable's instance, the module dialogs come
// from, the main thread, and the registry of message pumps by thread.
#pragma once

#include "platform/Windows.h"

#include <map>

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
};
