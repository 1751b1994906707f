// The frame and the session store: opening it, taking up an interrupted session or beginning
// a new one, finishing it on Quit, exporting it, and the messages it leaves for the user.
#include "shell/MainFrame.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "shell/MainView.h"
#include "shell/ResultsFile.h"
#include "shell/ShellMessages.h"
#include "shell/sessions/StoreTexts.h"
#include "system/session/SessionStore.h"
#include "text/Box.h"

#include <algorithm>

void CMainFrame::OpenSession() {
    store_ = std::make_unique<SessionStore>(&shell::StoreMessageText);
    // The start's own changes are written once its first frame is shown (WriteHeldChanges).
    store_->HoldWrites();
    OpenResult opened = store_->Open(SessionStore::DefaultPath());
    if (!opened.message.IsEmpty()) {
        Notice(opened.message);
    }
    if (std::optional<SessionRecord> interrupted = store_->LoadInterrupted()) {
        TakeUpSession(*interrupted);
    }
    if (PageCount() == 0) {
        if (sessionId_ == 0) {
            sessionId_ = store_->BeginSession(WallTime::Now());
        }
        AddPage(Silent::Yes);
    }
}

// Each page is built as by hand, then takes up what was kept of it; the tab that was active
// is shown last.
void CMainFrame::TakeUpSession(const SessionRecord& record) {
    sessionId_ = record.sessionId;
    WallTime now = WallTime::Now();
    for (const PageRecord& stored : record.pages) {
        TakeUpPage(stored, now);
    }
    if (PageCount() > 0) {
        SelectTab(std::clamp(static_cast<int>(record.activeIndex), 0, PageCount() - 1));
    }
}

namespace {

// A kind the engine does not make (a damaged row) comes back as a chronometer.
TimerKind StoredKind(LONG kind) {
    switch (static_cast<TimerKind>(kind)) {
    case TimerKind::CountDown:
    case TimerKind::Clock:
        return static_cast<TimerKind>(kind);
    default:
        return TimerKind::Chronometer;
    }
}

} // namespace

void CMainFrame::TakeUpPage(const PageRecord& stored, const WallTime& now) {
    InterfacePtr<CMainView> page;
    TimerKind kind = StoredKind(stored.kind);
    if (!RunDroppingExceptions("CMainFrame::TakeUpPage",
                               [&] { page = CMainView::Create(this, stored.profile, kind); }) ||
        !PlacePage(*page)) {
        return;
    }
    page->TakeUp(*store_, stored, now);
}

void CMainFrame::WriteHeldChanges() {
    if (store_ && store_->HoldsWrites()) {
        store_->WriteHeld();
        NoticeStoreFailure();
    }
}

void CMainFrame::FinishSession() {
    store_->FinishSession(WallTime::Now());
}

void CMainFrame::ExportResults() {
    ResultsFile file = WriteResultsFile(*store_, sessionId_);
    String text = ResourceManager::GetString(file.written ? IDS_EXPORT_DONE : IDS_EXPORT_FAILED);
    Notice(String::Format(text, Box(file.path)));
}

void CMainFrame::Notice(const String& text) {
    notices_.push_back(text);
    PostMessageW(window_, WM_SESSIONNOTICE, 0, 0);
}

void CMainFrame::NoticeStoreFailure() {
    if (store_) {
        if (std::optional<String> failure = store_->TakeFailureMessage()) {
            Notice(*failure);
        }
    }
}

void CMainFrame::ShowNotice() {
    if (notices_.empty()) {
        return;
    }
    String text = notices_.front();
    notices_.pop_front();
    String caption = ResourceManager::GetString(IDS_PRODUCT_NAME);
    MessageBoxW(window_, text.GetBuffer(), caption.GetBuffer(), MB_OK);
}
