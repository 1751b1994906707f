#include "shell/MessagePump.h"

#include <algorithm>
#include <utility>

void CMessagePump::AddPreviewer(IMessagePreview* previewer) {
    if (std::find(previewers_.begin(), previewers_.end(), previewer) == previewers_.end()) {
        previewers_.push_back(previewer);
    }
}

void CMessagePump::RemovePreviewer(IMessagePreview* previewer) {
    std::erase(previewers_, previewer);
}

void CMessagePump::SetIdleAction(std::function<void()> action) {
    idleAction_ = std::move(action);
}

WPARAM CMessagePump::Run() {
    for (;;) {
        if (idleAction_ && !PeekMessageW(&msg_, nullptr, 0, 0, PM_NOREMOVE)) {
            idleAction_();
        }
        BOOL got = GetMessageW(&msg_, nullptr, 0, 0);
        if (got == -1) {
            continue;
        }
        if (got == 0) {
            return msg_.wParam;
        }
        if (!Preview(msg_)) {
            TranslateMessage(&msg_);
            DispatchMessageW(&msg_);
        }
    }
}

// The most recently added previewer goes first. A previewer may remove itself (the frame
// does so when it is destroyed), so the walk runs over a copy.
bool CMessagePump::Preview(const MSG& msg) {
    std::vector<IMessagePreview*> previewers = previewers_;
    for (auto it = previewers.rbegin(); it != previewers.rend(); ++it) {
        if ((*it)->PreviewMessage(msg)) {
            return true;
        }
    }
    return false;
}
