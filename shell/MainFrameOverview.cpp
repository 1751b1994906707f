// The frame's side of the overview and of Start all: the athletes as the overview reads them,
// the commands on any page, and the run-state marks of the tabs.
#include "shell/MainFrame.h"

#include "shell/MainView.h"
#include "shell/dialogs/overview/OverviewDialog.h"

int CMainFrame::AthleteCount() {
    return PageCount();
}

AthleteGlance CMainFrame::Glance(int index) {
    AthleteGlance glance;
    InterfacePtr<CMainView> page = Page(index);
    if (!page) {
        return glance;
    }
    glance.name = page->AthleteName();
    glance.lastSplit = page->LastSplit();
    if (InterfacePtr<ChronoBase> timer = engine_->Get(page->TimerId())) {
        glance.state = timer->GetState();
        glance.time = timer->GetTime();
    }
    return glance;
}

int CMainFrame::ActiveAthlete() {
    return activeIndex_;
}

void CMainFrame::Command(int index, AthleteCommand command) {
    InterfacePtr<CMainView> page = Page(index);
    if (!page) {
        return;
    }
    switch (command) {
    case AthleteCommand::StartPause:
        engine_->StartPauseTimer(page->TimerId());
        break;
    case AthleteCommand::StopReset:
        engine_->StopResetTimer(page->TimerId());
        break;
    case AthleteCommand::Split:
        engine_->SplitTimer(page->TimerId());
        return;
    }
    ShowStates();
}

void CMainFrame::StartAll() {
    engine_->StartAll();
    ShowStates();
}

HIMAGELIST CMainFrame::StateMarkImages() {
    return stateMarks_.List();
}

void CMainFrame::ShowOverview() {
    COverviewDialog overview(*this);
    if (overview.DoModal(GetActiveWindow()) == IDOK && overview.Chosen() != activeIndex_) {
        ActivateTab(overview.Chosen());
    }
    SetFocus(window_);
}

void CMainFrame::ShowStates() {
    bool changed = false;
    for (int i = 0; i < PageCount(); ++i) {
        InterfacePtr<ChronoBase> timer = engine_->Get(Page(i)->TimerId());
        int image = StateMarks::ImageOf(timer ? timer->GetState() : ChronoState::Cleared);
        CSPVTabItem* item = tabStrip_.GetItem(i);
        if (item->GetImage() != image) {
            item->SetImage(image);
            changed = true;
        }
    }
    if (changed) {
        tabStrip_.UpdateLayout();
        InvalidateRect(tabStrip_.GetSafeHwnd(), nullptr, FALSE);
    }
    engine_->UpdateStartAll();
}
