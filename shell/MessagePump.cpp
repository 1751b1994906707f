#include "shell/MessagePump.h"

#include <algorithm>
#include <array>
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
    while (Take()) {
        if (!Preview(msg_)) {
            TranslateMessage(&msg_);
            DispatchMessageW(&msg_);
        }
    }
    return msg_.wParam;
}

// The next message into msg_; false for WM_QUIT. With an idle action, a message at hand is
// taken by the look that finds it (a look costs the search for windows to paint), and the
// action runs only when there is none, before the wait.
bool CMessagePump::Take() {
    if (idleAction_) {
        if (PeekMessageW(&msg_, nullptr, 0, 0, PM_REMOVE)) {
            return msg_.message != WM_QUIT;
        }
        idleAction_();
    }
    BOOL got = -1;
    while (got == -1) {
        got = GetMessageW(&msg_, nullptr, 0, 0);
    }
    return got != 0;
}

// The most recently added previewer goes first. A previewer may remove itself (the frame
// does so when it is destroyed), so the walk runs over a copy: on the stack for the few a
// loop has, since every message takes this walk.
bool CMessagePump::Preview(const MSG& msg) {
    constexpr std::size_t kOnStack = 8;
    if (previewers_.size() > kOnStack) {
        std::vector<IMessagePreview*> previewers = previewers_;
        return PreviewWith(previewers, msg);
    }
    std::array<IMessagePreview*, kOnStack> copy{};
    std::ranges::copy(previewers_, copy.begin());
    return PreviewWith(std::span(copy.data(), previewers_.size()), msg);
}

bool CMessagePump::PreviewWith(std::span<IMessagePreview* const> previewers, const MSG& msg) {
    for (auto it = previewers.rbegin(); it != previewers.rend(); ++it) {
        if ((*it)->PreviewMessage(msg)) {
            return true;
        }
    }
    return false;
}
