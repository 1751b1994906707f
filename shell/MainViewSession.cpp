// The timer page and the session store: what the page tells the store (its profile, its runs,
// its splits, its state), and how a page takes up what the store kept of it.
#include "shell/MainView.h"

#include "runtime/Exceptions.h"
#include "runtime/TypeRegistry.h"
#include "shell/MainFrame.h"
#include "system/session/SessionStore.h"
#include "timing/CountDown.h"

#include <algorithm>
#include <utility>

namespace {

// The stopwatch's states and the store's names for them.
constexpr std::pair<ChronoState, PageState> kStates[] = {
    {ChronoState::Cleared, PageState::Idle},
    {ChronoState::Running, PageState::Running},
    {ChronoState::Paused, PageState::Paused},
    {ChronoState::Stopped, PageState::Stopped},
};

PageState ToPageState(ChronoState state) {
    for (const auto& [chrono, page] : kStates) {
        if (chrono == state) {
            return page;
        }
    }
    return PageState::Idle;
}

ChronoState ToChronoState(PageState state) {
    for (const auto& [chrono, page] : kStates) {
        if (page == state) {
            return chrono;
        }
    }
    return ChronoState::Cleared;
}

// The profile's numbers and where the store keeps each.
struct ProfileField {
    LONG AthleteProfile::*athlete;
    LONG ProfileRecord::*stored;
};

constexpr ProfileField kProfileFields[] = {
    {&AthleteProfile::age, &ProfileRecord::age},
    {&AthleteProfile::height, &ProfileRecord::height},
    {&AthleteProfile::heightUnit, &ProfileRecord::heightUnit},
    {&AthleteProfile::weight, &ProfileRecord::weight},
    {&AthleteProfile::weightUnit, &ProfileRecord::weightUnit},
    {&AthleteProfile::restingHeartRate, &ProfileRecord::restRate},
    {&AthleteProfile::workingHeartRate, &ProfileRecord::workRate},
};

// What a stored page shows now: a running stopwatch has gone on since its last change, but a
// wall clock set back takes nothing away.
Time ElapsedNow(const PageRecord& stored, const WallTime& now) {
    LONGLONG elapsed = std::max<LONGLONG>(stored.elapsedAtChange, 0);
    if (stored.state == PageState::Running) {
        elapsed += std::max<LONGLONG>(now.utcMs - stored.changedAt.utcMs, 0);
    }
    return Time(elapsed);
}

// The time of the current run's last split, which the next split measures its delta from; a
// stopped or idle stopwatch has no current run.
Time LastSplitOfRun(const PageRecord& stored) {
    bool inRun = stored.state == PageState::Running || stored.state == PageState::Paused;
    if (!inRun || stored.runs.empty() || stored.runs.back().splits.empty()) {
        return Time();
    }
    return Time(stored.runs.back().splits.back().elapsedMs);
}

} // namespace

InterfacePtr<CMainView> CMainView::Create(CMainFrame* frame, const ProfileRecord& stored,
                                          TimerKind kind) {
    InterfacePtr<CMainView> page(new CMainView(frame, stored.name));
    page->kind_ = kind;
    AthleteProfile& profile = page->profile_;
    profile.man = stored.isMan;
    for (const ProfileField& field : kProfileFields) {
        profile.*field.athlete = stored.*field.stored;
    }
    profile.energyRate = AthleteProfile::EstimateRate(profile);
    page->counter_.SetShowMode(stored.showMode);
    return page;
}

ProfileRecord CMainView::StoredProfile() const {
    ProfileRecord stored;
    stored.name = profile_.name;
    stored.isMan = profile_.man;
    for (const ProfileField& field : kProfileFields) {
        stored.*field.stored = profile_.*field.athlete;
    }
    stored.showMode = counter_.GetShowMode();
    return stored;
}

void CMainView::BeginRecording(SessionStore& store, LONGLONG pageId, LONGLONG runId,
                               LONG runCount) {
    store_ = &store;
    pageId_ = pageId;
    runId_ = runId;
    runCount_ = runCount;
}

void CMainView::RecordProfile() {
    if (store_ != nullptr) {
        store_->UpdateProfile(pageId_, StoredProfile());
    }
}

void CMainView::RecordSplit(LONG number, Time time, Time delta) {
    if (store_ != nullptr) {
        store_->AddSplit(runId_, SplitRecord{number, time.GetTotalMilliseconds(),
                                             delta.GetTotalMilliseconds(), WallTime::Now()});
    }
}

// Every start after a stop or a reset is a new run; the series its splits open in the list
// is numbered apart, so the run keeps its own count.
void CMainView::RecordState(ChronoState before) {
    InterfacePtr<ChronoBase> timer = OwnTimer();
    if (store_ == nullptr || !timer || timer->GetState() == before) {
        return;
    }
    ChronoState after = timer->GetState();
    if (after == ChronoState::Running &&
        (before == ChronoState::Cleared || before == ChronoState::Stopped)) {
        runId_ = store_->StartRun(pageId_, ++runCount_, WallTime::Now());
    }
    RecordTimer(*timer);
}

void CMainView::RecordDuration() {
    if (InterfacePtr<ChronoBase> timer = OwnTimer(); timer && store_ != nullptr) {
        RecordTimer(*timer);
    }
}

void CMainView::RecordTimer(ChronoBase& timer) {
    store_->SetState(pageId_, ToPageState(timer.GetState()), Elapsed(timer).GetTotalMilliseconds(),
                     WallTime::Now(), Extra(timer));
}

LONGLONG CMainView::Extra(ChronoBase& timer) const {
    InterfacePtr<CountDown> countDown = TryClassCast<CountDown>(&timer);
    return countDown ? countDown->GetDuration().GetTotalMilliseconds() : 0;
}

// The list is built through the same calls the timer makes while it runs: each run's first
// split opens its series, and each run folds the series before it. Only the newest series
// can be open here, so that one alone is folded: folding every series at every run would
// make a long session take time in the square of its runs.
void CMainView::TakeUp(SessionStore& store, const PageRecord& stored, const WallTime& now) {
    // A clock's splits show whole seconds.
    bool withHundredths = kind_ != TimerKind::Clock;
    bool seriesOpen = false;
    for (const RunRecord& run : stored.runs) {
        if (seriesOpen) {
            CollapseSeries();
        }
        lastSplit_.reset(); // a run's last split is its own, as when it runs
        for (std::size_t i = 0; i < run.splits.size(); ++i) {
            const SplitRecord& split = run.splits[i];
            if (i == 0) {
                StartSeries(Time(split.elapsedMs));
            } else {
                AddSplit(Time(split.elapsedMs), Time(split.deltaMs), withHundredths);
            }
        }
        seriesOpen = !run.splits.empty();
    }
    InterfacePtr<ChronoEngine> engine = frame_->GetEngine();
    // A count-down closed before any duration was given opens in the editor again.
    InterfacePtr<CountDown> countDown = TryClassCast<CountDown>(engine->Get(timerId_).Get());
    if (countDown && (stored.extra != 0 || stored.state != PageState::Idle)) {
        countDown->SetDuration(Time(stored.extra));
    }
    // A clock goes on showing the time of day, as it did from its first display.
    if (kind_ != TimerKind::Clock) {
        engine->StartFrom(timerId_, ToChronoState(stored.state), ElapsedNow(stored, now),
                          LastSplitOfRun(stored));
    }
    LONGLONG runId = stored.runs.empty() ? 0 : stored.runs.back().runId;
    BeginRecording(store, stored.pageId, runId, static_cast<LONG>(stored.runs.size()));
}
