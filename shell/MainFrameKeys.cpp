// The frame's previewer: number and arrow keys become engine commands before any window sees
// them.
#include "shell/MainFrame.h"

#include "runtime/Exceptions.h"
#include "shell/MainView.h"

namespace {

// The engine's key codes while a count-down's start value is typed in.
constexpr LONG kEnterCode = 32;
// The order must match the virtual key codes, which run from VK_LEFT to VK_DOWN without a gap:
// VK_RIGHT is two past VK_LEFT, so it picks index 2, code 18.
constexpr LONG kArrowCodes[] = {16, 17, 18, 19}; // left, up, right, down

std::optional<LONG> EditorCode(UINT key) {
    if (key == VK_RETURN) {
        return kEnterCode;
    }
    if (key >= VK_LEFT && key <= VK_DOWN) {
        return kArrowCodes[key - VK_LEFT];
    }
    if (key >= '0' && key <= '9') {
        return static_cast<LONG>(key - '0');
    }
    return std::nullopt;
}

} // namespace

// Returns true when the key is used up here. The test for a negative activeIndex_ also protects
// the handlers below, which call methods on ActivePage() without checking it.
bool CMainFrame::PreviewMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || activeIndex_ < 0) {
        return false;
    }
    UINT key = static_cast<UINT>(msg.wParam);
    InterfacePtr<ChronoBase> current = engine_->Current();
    bool consumed = false;
    // If a handler throws, consumed is never assigned and stays false, so the key goes on as an
    // ordinary message.
    RunDroppingExceptions("CMainFrame::PreviewMessage", [&] {
        consumed = current && current->GetKind() == TimerKind::CountDownEditing
                       ? PreviewEditorKey(key)
                       : PreviewCommandKey(key);
    });
    // Runs after the command, so that a store failure caused by this very key is announced at
    // once.
    NoticeStoreFailure();
    return consumed;
}

bool CMainFrame::PreviewEditorKey(UINT key) {
    std::optional<LONG> code = EditorCode(key);
    if (!code) {
        // A key without a code is left to the windows, so while a start value is typed F8, F9 and
        // star do nothing here.
        return false;
    }
    engine_->Key(*code);
    // The engine takes Enter first; only then does the page record the duration.
    if (*code == kEnterCode) {
        ActivePage()->RecordDuration();
    }
    return true;
}

bool CMainFrame::PreviewCommandKey(UINT key) {
    switch (key) {
    case VK_LEFT:
        // At the first tab, as at the last one below, the key is still consumed although nothing
        // moves.
        if (activeIndex_ > 0) {
            ActivateTab(activeIndex_ - 1);
        }
        return true;
    case VK_RIGHT:
        if (activeIndex_ + 1 < PageCount()) {
            ActivateTab(activeIndex_ + 1);
        }
        return true;
    case VK_UP:
    case VK_DOWN:
        FocusActiveSplits();
        // Not consumed: the method only moves the focus, and the key still travels on.
        return false;
    case '0':
        ShowOverview();
        return true;
    case '1':
        Command(activeIndex_, AthleteCommand::StartPause);
        return true;
    case '2':
        Command(activeIndex_, AthleteCommand::StopReset);
        return true;
    case '3':
        Command(activeIndex_, AthleteCommand::Split);
        return true;
    case VK_STAR:
        StartAll();
        return true;
    case VK_F8:
        // A clock shows no counter to change.
        if (ActivePage()->Kind() != TimerKind::Clock) {
            ActivePage()->NextShowMode();
        }
        return true;
    case VK_F9:
        AddPage(Silent::No);
        return true;
    default:
        return false;
    }
}

void CMainFrame::FocusActiveSplits() {
    HWND splits = ActivePage()->SplitsWindow();
    if (splits != nullptr && GetFocus() != splits) {
        SetFocus(splits);
    }
}
