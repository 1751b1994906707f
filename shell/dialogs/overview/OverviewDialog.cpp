// Sections: messages; the rows and their refresh; keys and choices.
#include "shell/dialogs/overview/OverviewDialog.h"

#include "resources/ResourceManager.h"
#include "shell/controls/StateMarks.h"
#include "shell/dialogs/overview/GlanceText.h"

#include <utility>

namespace {

// The title strip picture's height: the list starts under it.
constexpr int kTitleHeight = 20;

// Not owned: Initialise sets it, and WM_DESTROY clears it only while it still names the dialog
// being destroyed, so a later overview's entry survives.
COverviewDialog* openOverview = nullptr;

// The glance is taken apart: its name moves into the row rather than being copied.
AthleteRow RowOf(AthleteGlance glance, int mark) {
    AthleteRow row;
    row.mark = mark;
    row.name = std::move(glance.name);
    row.time = GlanceText(glance.time);
    if (glance.lastSplit) {
        row.split = GlanceText(*glance.lastSplit);
    }
    return row;
}

} // namespace

COverviewDialog::COverviewDialog(OverviewHost& host) : host_(host) {}

COverviewDialog* COverviewDialog::Open() {
    return openOverview;
}

// ---- Messages

bool COverviewDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_SKINDIALOGINIT:
        Initialise();
        result = TRUE;
        return true;
    case WM_TIMER:
        if (wParam != kRefreshTimer) {
            return false;
        }
        Refresh();
        result = TRUE;
        return true;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Must come before the cast below: only the list's own notifications are known to be
        // NMATHLETELIST, and reading row or key from another control's structure would run past
        // its end.
        if (header->hwndFrom != list_.Window()) {
            return false;
        }
        OnListNotify(*reinterpret_cast<const NMATHLETELIST*>(lParam));
        result = TRUE;
        return true;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: // Enter, the action key
            // With nothing selected the row is -1, which Choose ignores, so the dialog stays open.
            Choose(list_.Selected());
            result = TRUE;
            return true;
        case ID_START_ALL:
            // The soft key takes the path of the * key, so the rows are read again right after the
            // start.
            OnKey(VK_STAR);
            result = TRUE;
            return true;
        case IDCANCEL:
        case ID_OVERVIEW_CLOSE:
            Close(IDCANCEL);
            result = TRUE;
            return true;
        default:
            return false;
        }
    case WM_DESTROY:
        UpdateRefreshTimer(false);
        if (openOverview == this) {
            openOverview = nullptr;
        }
        return false;
    default:
        return SkinDialogBase::OnMessage(message, wParam, lParam, result);
    }
}

void COverviewDialog::Initialise() {
    openOverview = this;
    ApplySettingsLook(IDC_OVERVIEW_TITLE);
    // The order matters: PlaceList and the focus need the window attached here, and Select clamps
    // to the rows, so Refresh has to fill them before the active athlete can be selected.
    list_.Attach(GetDlgItem(Window(), IDC_OVERVIEW_LIST));
    PlaceList();
    list_.SetImageList(host_.StateMarkImages());
    list_.SetHeader(ResourceManager::GetString(IDS_OVERVIEW_ATHLETE),
                    ResourceManager::GetString(IDS_OVERVIEW_TIME),
                    ResourceManager::GetString(IDS_OVERVIEW_SPLIT));
    Refresh();
    list_.Select(host_.ActiveAthlete());
    SetFocus(list_.Window());
}

// The template's dialog units only roughly fit the screen: the list takes, in pixels, all
// of the dialog under the title strip.
void COverviewDialog::PlaceList() {
    RECT client{};
    GetClientRect(Window(), &client);
    MoveWindow(list_.Window(), 0, kTitleHeight, client.right, client.bottom - kTitleHeight, TRUE);
}

// ---- The rows and their refresh

void COverviewDialog::Refresh() {
    std::vector<AthleteRow> rows;
    bool anyRunning = false;
    bool statesChanged = false;
    int count = host_.AthleteCount();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        AthleteGlance glance = host_.Glance(i);
        anyRunning = anyRunning || glance.state == ChronoState::Running;
        int mark = StateMarks::ImageOf(glance.state);
        rows.push_back(RowOf(std::move(glance), mark));
        std::size_t at = static_cast<std::size_t>(i);
        // Compares with the rows the list still holds, so it must run before SetRows replaces
        // them; the mark stands in for the state. On the first refresh the list is empty, so each
        // athlete counts as changed and the Start all key gets its first setting.
        statesChanged =
            statesChanged || at >= list_.Rows().size() || list_.Rows()[at].mark != rows.back().mark;
    }
    list_.SetRows(std::move(rows));
    if (statesChanged) {
        UpdateStartAllKey();
    }
    UpdateRefreshTimer(anyRunning);
}

// Only a change of state can change what Start all would do.
void COverviewDialog::UpdateStartAllKey() {
    SendMessageW(MenuBar(), TB_ENABLEBUTTON, ID_START_ALL, MAKELONG(host_.CanStartAll(), 0));
}

void COverviewDialog::UpdateRefreshTimer(bool anyRunning) {
    // Each refresh comes through here, so the flag keeps a running timer from being set again,
    // which would restart its period. If SetTimer fails the flag stays false, and the next refresh
    // with a running stopwatch tries again.
    if (anyRunning && !refreshing_) {
        refreshing_ = SetTimer(Window(), kRefreshTimer, kRefreshPeriod, nullptr) != 0;
    } else if (!anyRunning && refreshing_) {
        KillTimer(Window(), kRefreshTimer);
        refreshing_ = false;
    }
}

// ---- Keys and choices

void COverviewDialog::OnListNotify(const NMATHLETELIST& notification) {
    if (notification.hdr.code == ALN_OPEN) {
        Choose(notification.row);
    } else if (notification.hdr.code == ALN_KEYDOWN) {
        OnKey(notification.key);
    }
}

void COverviewDialog::OnKey(UINT key) {
    int selected = list_.Selected();
    switch (key) {
    case '1':
        host_.Command(selected, AthleteCommand::StartPause);
        break;
    case '2':
        host_.Command(selected, AthleteCommand::StopReset);
        break;
    case '3':
        host_.Command(selected, AthleteCommand::Split);
        break;
    case VK_STAR:
        host_.StartAll();
        break;
    default:
        // Keys without a command leave before the refresh; the others fall through to it, so the
        // rows show the new state at once and the timer starts or stops to match.
        return;
    }
    Refresh();
}

void COverviewDialog::Choose(int row) {
    if (row < 0 || row >= host_.AthleteCount()) {
        return;
    }
    // Stored before the dialog ends, so that whoever receives IDOK can read Chosen().
    chosen_ = row;
    Close(IDOK);
}

void COverviewDialog::Close(INT_PTR result) {
    // WM_DESTROY makes this call too, for a window destroyed without passing here; after the first
    // call the flag is down and the second does nothing.
    UpdateRefreshTimer(false);
    End(result);
}
