// The frame's side of the overview and of Start all: the athletes as the overview reads them,
// the commands on any page, and the run-state marks of the tabs.
#include "shell/MainFrame.h"

#include "shell/MainView.h"
#include "shell/dialogs/overview/OverviewDialog.h"

#include <vector>

int CMainFrame::AthleteCount() {
    return static_cast<int>(glanced_.size());
}

// The overview reads every athlete on every refresh: while it is open, each tab's page and
// timer are looked up once (the tabs cannot change under it).
AthleteGlance CMainFrame::Glance(int index) {
    AthleteGlance glance;
    if (index < 0 || index >= static_cast<int>(glanced_.size())) {
        return glance;
    }
    const auto& [page, timer] = glanced_[static_cast<std::size_t>(index)];
    glance.name = page->AthleteName();
    glance.lastSplit = page->LastSplit();
    if (timer) {
        glance.state = timer->GetState();
        glance.time = timer->GetTime();
    }
    return glance;
}

int CMainFrame::ActiveAthlete() {
    return activeIndex_;
}

// The page records what its timer did, as for every other change of its state.
void CMainFrame::Command(int index, AthleteCommand command) {
    InterfacePtr<CMainView> page = Page(index);
    if (!page) {
        return;
    }
    ChronoState before = StateOf(*page);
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
    page->RecordState(before);
    ShowStates();
}

void CMainFrame::StartAll() {
    std::vector<ChronoState> before;
    for (int i = 0; i < PageCount(); ++i) {
        before.push_back(StateOf(*Page(i)));
    }
    engine_->StartAll();
    for (int i = 0; i < PageCount(); ++i) {
        Page(i)->RecordState(before[static_cast<std::size_t>(i)]);
    }
    ShowStates();
}

ChronoState CMainFrame::StateOf(CMainView& page) {
    InterfacePtr<ChronoBase> timer = engine_->Get(page.TimerId());
    return timer ? timer->GetState() : ChronoState::Cleared;
}

bool CMainFrame::CanStartAll() {
    return engine_->CanStartAll();
}

HIMAGELIST CMainFrame::StateMarkImages() {
    return stateMarks_.List();
}

// While the overview covers the page, the page's display timer rests (the overview has its
// own); afterwards it runs again if the shown stopwatch runs.
void CMainFrame::ShowOverview() {
    COverviewDialog overview(*this);
    Stop();
    overviewOpen_ = true;
    for (int i = 0; i < PageCount(); ++i) {
        InterfacePtr<CMainView> page = Page(i);
        glanced_.emplace_back(page, engine_->Get(page->TimerId()));
    }
    INT_PTR result = overview.DoModal(GetActiveWindow());
    glanced_.clear();
    overviewOpen_ = false;
    if (InterfacePtr<ChronoBase> current = engine_->Current()) {
        current->SetActive(current->IsActive());
    }
    if (result == IDOK && overview.Chosen() != activeIndex_) {
        ActivateTab(overview.Chosen());
    }
    SetFocus(window_);
}

void CMainFrame::ShowStates() {
    bool changed = false;
    for (int i = 0; i < PageCount(); ++i) {
        int image = StateMarks::ImageOf(StateOf(*Page(i)));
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
