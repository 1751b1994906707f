// The frame's tabs: adding a page, activating a tab, closing the active one; each told to the
// session store.
#include "shell/MainFrame.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "shell/MainView.h"
#include "system/ApplicationSettings.h"
#include "system/session/SessionStore.h"
#include "text/Box.h"

namespace {

constexpr int kTabStripHeight = 20;

} // namespace

int CMainFrame::PageCount() const {
    return tabStrip_.GetItemCount();
}

InterfacePtr<CMainView> CMainFrame::Page(int index) const {
    CSPVTabItem* item = tabStrip_.GetItem(index);
    return item != nullptr ? InterfacePtr<CMainView>(reinterpret_cast<CMainView*>(item->GetData()))
                           : InterfacePtr<CMainView>();
}

InterfacePtr<CMainView> CMainFrame::ActivePage() const {
    return activeIndex_ >= 0 ? Page(activeIndex_) : InterfacePtr<CMainView>();
}

// A chronometer is an athlete's, a count-down or a clock is named after its kind.
String CMainFrame::NextPageTitle(TimerKind kind) const {
    String name = kind == TimerKind::CountDown ? ResourceManager::GetString(IDS_COUNTDOWN_TITLE)
                  : kind == TimerKind::Clock
                      ? ResourceManager::GetString(IDS_CLOCK_TITLE)
                      : ApplicationSettings::ReadString(
                            u"OptionName", ResourceManager::GetString(IDS_DEFAULT_NAME));
    return name + String::Format(u"{0:G}", Box(titleCounter_));
}

RECT CMainFrame::PageRect(int top) const {
    RECT client{};
    GetClientRect(window_, &client);
    client.top = top;
    return client;
}

void CMainFrame::ShowPage(CMainView& page, int top) {
    RECT rect = PageRect(top);
    // The page shown goes in front of the hidden ones (it meets no other window), so that
    // working out what shows of its windows at every paint passes no hidden page.
    SetWindowPos(page.Window(), HWND_TOP, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOACTIVATE);
    ShowWindow(page.Window(), SW_SHOWNORMAL);
}

void CMainFrame::SetTabStripHeight(int height) {
    RECT client{};
    GetClientRect(window_, &client);
    MoveWindow(tabStrip_.GetSafeHwnd(), client.left, client.top, client.right - client.left, height,
               TRUE);
}

void CMainFrame::AddPage(Silent silent, TimerKind kind) {
    String title = NextPageTitle(kind);
    if (kind != TimerKind::Chronometer) {
        silent = Silent::Yes;
    }
    InterfacePtr<CMainView> page;
    try {
        page = CMainView::Create(this, silent, title, kind);
    } catch (const ThrownException& thrown) {
        // A cancelled parameters dialog is the user's choice, not a fault: it leaves no trace.
        if (!CMainView::IsCancelledCreation(thrown.Get())) {
            ReportDroppedException(thrown.Get(), "CMainFrame::AddPage");
        }
        return;
    }
    if (!PlacePage(*page)) {
        return;
    }
    int index = PageCount() - 1;
    LONGLONG pageId = store_->AddPage(index, static_cast<LONG>(kind), page->StoredProfile());
    page->BeginRecording(*store_, pageId, 0, 0);
    store_->SetActivePage(index);
}

bool CMainFrame::PlacePage(CMainView& page) {
    int count = PageCount();
    if (page.CreatePageWindow(window_) == nullptr) {
        page.Dispose();
        return false;
    }
    ShowPage(page, count > 0 ? kTabStripHeight : 0);
    return AttachPage(page, count);
}

// The new page gets its tab and its timer; if the tab cannot be made, the page is given up.
bool CMainFrame::AttachPage(CMainView& page, int index) {
    auto* item = new CSPVTabItem(page.AthleteName(), -1, String());
    if (tabStrip_.InsertTab(index, item, CSPVTabCtrl::Select::No) != index) {
        delete item;
        page.Dispose();
        return false;
    }
    page.AddRef();
    item->SetData(reinterpret_cast<DWORD_PTR>(&page));
    LONG id = engine_->CreateTimer(static_cast<LONG>(page.Kind()), this, &page, &page, this, &page,
                                   &page);
    page.SetTimerId(id);
    if (InterfacePtr<CMainView> previous = ActivePage()) {
        ShowWindow(previous->Window(), SW_HIDE);
    }
    activeIndex_ = index;
    tabStrip_.SelectTab(index, CSPVTabCtrl::AskParent::Yes);
    engine_->Select(id);
    engine_->InitDisplay(id);
    GiveAlarms(page);
    if (index > 0) {
        SetTabStripHeight(kTabStripHeight);
    }
    ShowStates();
    SetFocus(window_);
    ++titleCounter_;
    return true;
}

void CMainFrame::ActivateTab(int index) {
    int before = activeIndex_;
    SelectTab(index);
    if (activeIndex_ != before) {
        store_->SetActivePage(activeIndex_);
    }
}

void CMainFrame::SelectTab(int index) {
    InterfacePtr<CMainView> page = Page(index);
    if (!page) {
        return;
    }
    if (InterfacePtr<CMainView> previous = ActivePage()) {
        ShowWindow(previous->Window(), SW_HIDE);
    }
    activeIndex_ = index;
    // A lone tab has no strip above it (one athlete's session taken up again shows it so).
    ShowPage(*page, PageCount() > 1 ? kTabStripHeight : 0);
    page->SetDigits(nullptr);
    engine_->Select(page->TimerId());
    tabStrip_.SelectTab(index, CSPVTabCtrl::AskParent::Yes);
    SetFocus(window_);
}

void CMainFrame::CloseActiveTab() {
    int count = PageCount();
    if (count < 2 || activeIndex_ < 0) {
        return;
    }
    int closing = activeIndex_;
    InterfacePtr<CMainView> closed = Page(closing);
    int next = closing == count - 1 ? closing - 1 : closing + 1;
    if (closing == count - 1) {
        activeIndex_ = closing - 1;
    }
    int top = kTabStripHeight;
    if (count == 2) {
        SetTabStripHeight(0);
        top = 0;
    }
    InterfacePtr<CMainView> shown = Page(next);
    ShowPage(*shown, top);
    engine_->Select(shown->TimerId());
    tabStrip_.SelectTab(next, CSPVTabCtrl::AskParent::Yes);
    tabStrip_.DeleteTab(closing, CSPVTabCtrl::MoveSelection::Yes, CSPVTabCtrl::AskParent::Yes);
    engine_->Remove(closed->TimerId());
    closed->SetTimerId(0);
    store_->ClosePage(closed->PageId());
    store_->SetActivePage(activeIndex_);
    InterfacePtr<IDisposable>(closed)->Dispose();
    closed->Release();
    ShowStates();
    SetFocus(window_);
}

// At the end: every page and its timer goes, breaking the references back to the frame.
void CMainFrame::ClosePages() {
    activeIndex_ = -1;
    while (PageCount() > 0) {
        InterfacePtr<CMainView> page = Page(0);
        tabStrip_.DeleteTab(0, CSPVTabCtrl::MoveSelection::No, CSPVTabCtrl::AskParent::No);
        engine_->Remove(page->TimerId());
        page->SetTimerId(0);
        page->Dispose();
        page->Release();
    }
}
