// The message loop of one thread, with the previewers that see each message first.
#pragma once

#include "shell/IMessagePreview.h"

#include <functional>
#include <span>
#include <vector>

class CMessagePump {
public:
    CMessagePump() = default;
    CMessagePump(const CMessagePump&) = delete;
    CMessagePump& operator=(const CMessagePump&) = delete;

    // By identity: adding one twice or removing one that is absent changes nothing.
    void AddPreviewer(IMessagePreview* previewer);
    void RemovePreviewer(IMessagePreview* previewer);
    // Runs each time the queue has run dry, before the loop waits for the next message: for
    // what must wait until the messages at hand are handled, such as telling the user something.
    void SetIdleAction(std::function<void()> action);
    // Runs until WM_QUIT and returns its wParam.
    WPARAM Run();

private:
    bool Take();
    bool Preview(const MSG& msg);
    static bool PreviewWith(std::span<IMessagePreview* const> previewers, const MSG& msg);

    MSG msg_{};
    std::vector<IMessagePreview*> previewers_;
    std::function<void()> idleAction_;
};
