// The overview: every athlete in tab order, one row each with its run-state mark, name,
// time and last split, refreshed on the display period while any stopwatch runs. Up and
// down choose a row (the shown tab's athlete first); 1, 2 and 3 act on the chosen athlete
// as its page would, * starts all; Enter or a tap on a row ends with IDOK and that athlete
// chosen; Back, Escape or "Close" end with IDCANCEL. Its soft keys are "Start all", gray
// while it can start nothing, and "Close".
#pragma once

#include "res/resource.h"
#include "shell/dialogs/CSkinDialog.h"
#include "shell/dialogs/overview/AthleteList.h"
#include "shell/dialogs/overview/OverviewHost.h"

class COverviewDialog
    : public shell::CSkinDialog<IDD_OVERVIEW, IDR_OVERVIEW_BAR, shell::SkinVariant::Plain> {
public:
    // The display period of a running stopwatch.
    static constexpr UINT kRefreshPeriod = 40;

    explicit COverviewDialog(OverviewHost& host);

    // The athlete chosen by Enter or a tap, -1 before.
    int Chosen() const { return chosen_; }
    // The overview being shown, or null; and its list, for the simulator and tests.
    static COverviewDialog* Open();
    const CAthleteList& List() const { return list_; }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    static constexpr UINT_PTR kRefreshTimer = 1;

    void Initialise();
    void PlaceList();
    // Reads every athlete again; the list repaints what changed.
    void Refresh();
    void UpdateRefreshTimer(bool anyRunning);
    void UpdateStartAllKey();
    void OnListNotify(const NMATHLETELIST& notification);
    void OnKey(UINT key);
    void Choose(int row);
    void Close(INT_PTR result);

    OverviewHost& host_;
    CAthleteList list_;
    bool refreshing_ = false;
    int chosen_ = -1;
};
