// The frame object, its window and the messages it handles; the commands, the keys and the
// tabs are in MainFrameCommands.cpp, MainFrameKeys.cpp and MainFrameTabs.cpp.
#include "shell/MainFrame.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "runtime/TypeRegistry.h"
#include "shell/Application.h"
#include "shell/MainView.h"
#include "shell/MessagePump.h"
#include "shell/ShellMessages.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/session/SessionStore.h"

PACELOT_DEFINE_CLASS(CMainFrame, Object, "D90240DE-E91F-442C-96BC-7550F48F69BC", ITimer, IGuiMenu,
                     IGuiAlarm)

namespace {

// The tab strip's own style bits: scrolling layout with arrows; 0x4 and 0x1000 are not read.
constexpr DWORD kTabStripStyle = 0x1005;
constexpr LPARAM kBackKeyOverride =
    MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY);

CMessagePump* CurrentPump() {
    return CApplication::Instance().FindMessagePump(GetCurrentThreadId());
}

} // namespace

InterfacePtr<CMainFrame> CMainFrame::Create() {
    return InterfacePtr<CMainFrame>(new CMainFrame());
}

CMainFrame::CMainFrame() : engine_(MakeObject<ChronoEngine>()) {}

CMainFrame::~CMainFrame() = default;

HWND CMainFrame::CreateFrameWindow(const RECT& rect, const String& caption) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &CMainFrame::Procedure;
    windowClass.hInstance = CApplication::Instance().ModuleInstance();
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = shell::kInstanceName;
    // A class left from an earlier frame of this process is the same class.
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, shell::kInstanceName, caption.GetBuffer(), WS_VISIBLE | WS_CLIPCHILDREN,
                        rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        nullptr, nullptr, windowClass.hInstance, this);
    return window;
}

void CMainFrame::DestroyFrameWindow() {
    if (window_ != nullptr && IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

CMainFrame* CMainFrame::FromWindow(HWND window) {
    if (window == nullptr || GetWindowLongPtrW(window, GWLP_WNDPROC) !=
                                 reinterpret_cast<LONG_PTR>(&CMainFrame::Procedure)) {
        return nullptr;
    }
    return reinterpret_cast<CMainFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

InterfacePtr<ChronoEngine> CMainFrame::GetEngine() {
    return engine_;
}

LRESULT CALLBACK CMainFrame::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* frame = static_cast<CMainFrame*>(create->lpCreateParams);
        frame->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    }
    auto* frame = reinterpret_cast<CMainFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (frame == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // The frame stays alive while it handles a message that may release the last reference
    // another party held.
    InterfacePtr<CMainFrame> keep(frame);
    LRESULT result = 0;
    bool handled = false;
    RunDroppingExceptions("CMainFrame::OnMessage", [&] {
        handled = frame->OnMessage(message, wParam, lParam, result);
        frame->NoticeStoreFailure();
    });
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        frame->window_ = nullptr;
    }
    return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}

bool CMainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_CREATE:
        result = OnCreate();
        return true;
    case WM_DESTROY:
        OnDestroy();
        return true;
    case WM_ACTIVATE:
        OnActivate();
        return false;
    case WM_NOTIFY:
        result = OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        return result != 0;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    case WM_TIMER:
        OnTimer(wParam);
        return true;
    case WM_HOTKEY:
        OnHotKey(lParam);
        return true;
    case WM_ACTIVATEINSTANCE:
        OnActivateInstance();
        result = 0;
        return true;
    case WM_RELOADTEXTS:
        result = BuildMenuBar();
        return true;
    case WM_SESSIONNOTICE:
        ShowNotice();
        return true;
    case WM_SHOWALARM:
        ShowAlarms();
        return true;
    case WM_HELPENDED:
        OnHelpEnded(static_cast<DWORD>(wParam), reinterpret_cast<HANDLE>(lParam));
        return true;
    default:
        return false;
    }
}

LRESULT CMainFrame::OnCreate() {
    SendMessageW(window_, WM_RELOADTEXTS, 0, 0);
    if (CMessagePump* pump = CurrentPump()) {
        pump->AddPreviewer(this);
    }
    RECT client{};
    GetClientRect(window_, &client);
    RECT strip{client.left, client.top, client.right, client.top};
    if (!tabStrip_.Create(window_, strip, WS_CHILD | WS_VISIBLE | kTabStripStyle, 0)) {
        return -1;
    }
    stateMarks_.Load();
    tabStrip_.SetImageList(stateMarks_.List());
    OpenSession();
    ShowStates();
    SetFocus(window_);
    tickTimer_ = SetTimer(window_, kTickTimer, kTickPeriod, nullptr);
    return 0;
}

void CMainFrame::OnDestroy() {
    if (CMessagePump* pump = CurrentPump()) {
        pump->RemovePreviewer(this);
    }
    // The pages and the engine's timers hold references back to the frame: let them go now,
    // so that the frame is freed when the entry code releases it.
    ClosePages();
    PostQuitMessage(0);
}

void CMainFrame::OnActivate() {
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    SetWindowPos(window_, nullptr, workArea.left, workArea.top, workArea.right - workArea.left,
                 workArea.bottom - workArea.top, SWP_NOOWNERZORDER | SWP_NOZORDER);
}

// A tap on a tab activates it here; the nonzero answer tells the strip that nothing is left
// for it to do, so the focus stays with the frame.
LRESULT CMainFrame::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != tabStrip_.GetSafeHwnd() || header.code != static_cast<UINT>(NM_CLICK)) {
        return 0;
    }
    int index = reinterpret_cast<const NMSPVTAB&>(header).index;
    if (index == -1) {
        return 0;
    }
    ActivateTab(index);
    return 1;
}

void CMainFrame::OnTimer(UINT_PTR id) {
    if (id == kDisplayTimer) {
        if (InterfacePtr<CMainView> page = ActivePage()) {
            page->SetDigits(nullptr);
        }
    } else if (id == kTickTimer) {
        engine_->Tick();
    } else if (id == kFlashTimer) {
        flashLit_ = !flashLit_;
        FlashTabs();
    }
}

void CMainFrame::OnHotKey(LPARAM lParam) {
    if (HIWORD(lParam) == VK_ESCAPE && (LOWORD(lParam) & MOD_KEYUP) != 0) {
        SHNavigateBack();
    }
}

// The second instance has already brought the frame forward; a modal dialog over it must
// come forward too.
void CMainFrame::OnActivateInstance() {
    HWND dialog = GetTopDialogWindow();
    if (dialog != nullptr) {
        SetForegroundWindow(dialog);
        SetActiveWindow(dialog);
        SetFocus(dialog);
    }
}

LRESULT CMainFrame::BuildMenuBar() {
    if (menuBar_ != nullptr) {
        DestroyWindow(menuBar_);
        menuBar_ = nullptr;
        menuPopup_ = nullptr;
        actionPopup_ = nullptr;
    }
    ++menuBarBuilds_;
    SHMENUBARINFO info{};
    info.cbSize = 36;
    info.hwndParent = window_;
    info.nToolBarId = IDR_MAIN_BAR;
    info.hInstRes = ResourceManager::ResourceModule();
    if (!SHCreateMenuBar(&info)) {
        return -1;
    }
    menuBar_ = info.hwndMB;
    // The Back key no longer acts on its own: it arrives as WM_HOTKEY. Every new bar needs
    // this again, not only the first.
    SendMessageW(menuBar_, SHCMBM_OVERRIDEKEY, VK_ESCAPE, kBackKeyOverride);
    menuPopup_ =
        reinterpret_cast<HMENU>(SendMessageW(menuBar_, SHCMBM_GETSUBMENU, 0, IDM_MENU_BUTTON));
    actionPopup_ =
        reinterpret_cast<HMENU>(SendMessageW(menuBar_, SHCMBM_GETSUBMENU, 0, IDM_ACTION_BUTTON));
    for (int i = 0; i < PageCount(); ++i) {
        SendMessageW(Page(i)->Window(), WM_RELOADTEXTS, 0, 0);
    }
    if (InterfacePtr<ChronoBase> current = engine_->Current()) {
        current->UpdateCommands();
    }
    ShowStates();
    return 0;
}
