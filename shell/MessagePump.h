// The message loop of one thread, with the previewers that see each message first.
#pragma once

#include "shell/IMessagePreview.h"

#include <vector>

class CMessagePump {
public:
    CMessagePump() = default;
    CMessagePump(const CMessagePump&) = delete;
    CMessagePump& operator=(const CMessagePump&) = delete;

    // By identity: adding one twice or removing one that is absent changes nothing.
    void AddPreviewer(IMessagePreview* previewer);
    void RemovePreviewer(IMessagePreview* previewer);
    // Runs until WM_QUIT and returns its wParam.
    WPARAM Run();

private:
    bool Preview(const MSG& msg);

    MSG msg_{};
    std::vector<IMessagePreview*> previewers_;
};
